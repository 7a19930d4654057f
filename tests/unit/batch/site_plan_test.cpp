// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/site_plan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "../rules/setup_test_support.h"
#include "batch/setup_values.h"
#include "camera/camera_codes.h"

namespace tolvane {
namespace {

std::uint32_t ip(const char* text) {
    return *parseIpv4(QString::fromLatin1(text));
}

MacAddress mac(std::uint8_t last) {
    return {0x02, 0x00, 0x5E, 0x10, 0x00, last};
}

// The PC at 10.77.0.10/24, gateway .1, DNS servers .53 and .54.
PlanNetwork bedNetwork() {
    return {ip("10.77.0.10"), 0xFFFFFF00u, ip("10.77.0.1"), ip("10.77.0.53"), ip("10.77.0.54")};
}

void name(CameraRecord& camera, const char* text) {
    camera.cameraName = {};
    std::memcpy(camera.cameraName.data(), text, std::strlen(text));
}

CameraRecord staticAt(std::uint8_t last, const char* address, const char* cameraName) {
    CameraRecord camera = test::staticCamera();
    camera.mac = mac(last);
    camera.ipAddress = camera.staticIpAddress = ip(address);
    camera.gateway = camera.staticGateway = ip("10.77.0.1");
    camera.dns1 = camera.staticDns1 = ip("10.77.0.53");
    camera.dns2 = camera.staticDns2 = ip("10.77.0.54");
    name(camera, cameraName);
    return camera;
}

// As the emulator plays a new camera: no address, and a name with a blank, which the manual
// set-up refuses.
CameraRecord factoryNew(std::uint8_t last) {
    CameraRecord camera = staticAt(last, "0.0.0.0", "Camera 1");
    camera.networkMode = kFactoryMode;
    camera.subnetMask = camera.gateway = camera.dns1 = camera.dns2 = 0;
    camera.staticIpAddress = camera.staticSubnetMask = 0;
    camera.statusCode = kEasySetupStatus;
    camera.setupFlags = kNeedsAddressFlag;
    return camera;
}

CameraRecord onDhcp(std::uint8_t last, const char* address) {
    CameraRecord camera = staticAt(last, address, "gate");
    camera.networkMode = kDhcpAddressing;
    return camera;
}

// "02:00:5E:10:00:01 10.77.0.12/24 CAM-1" per row; "-" for a name that is kept.
std::vector<std::string> summary(const std::vector<PlanRow>& rows) {
    std::vector<std::string> lines;
    for (const PlanRow& row : rows) {
        const SetupChanges& c = row.job.changes;
        lines.push_back((macText(row.job.mac) + QLatin1Char(' ') + newAddressText(c) +
                         QLatin1Char(' ') + c.name.value_or(QStringLiteral("-")))
                            .toStdString());
    }
    return lines;
}

class SitePlanTest : public ::testing::Test {
protected:
    // Four listed cameras; the third is not chosen.
    std::vector<CameraRecord> listed{factoryNew(1), staticAt(2, "10.77.0.101", "lobby"),
                                     staticAt(3, "10.77.0.11", "yard"), onDhcp(4, "10.77.0.60")};
    std::vector<int> chosen{3, 0, 1};
    PlanNetwork network = bedNetwork();

    std::vector<PlanRow> plan(const PlanChoices& choices) const {
        PlanNetwork servers = network;
        servers.gateway = choices.gateway;
        servers.dns1 = choices.dns1;
        servers.dns2 = choices.dns2;
        const AddressPlan addresses = planAddresses(planCameras(listed, {}, chosen), servers,
                                                    planRange(choices.first, network), true, {});
        return planRows(addresses, listed, choices, network);
    }

    static PlanChoices staticFrom(const char* first, const char* pattern = "") {
        return {PlanAddressing::Static, ip(first),        ip("10.77.0.1"),
                ip("10.77.0.53"),       ip("10.77.0.54"), QString::fromLatin1(pattern)};
    }
};

TEST_F(SitePlanTest, StaticPlanNumbersTheChosenCamerasInMacOrderAroundEveryUsedAddress) {
    // .10 is the PC's, .11 the camera left out.
    EXPECT_EQ(summary(plan(staticFrom("10.77.0.10", "CAM-{n}"))),
              (std::vector<std::string>{"02:00:5E:10:00:01 10.77.0.12/24 CAM-1",
                                        "02:00:5E:10:00:02 10.77.0.13/24 CAM-2",
                                        "02:00:5E:10:00:04 10.77.0.14/24 CAM-3"}));
    const std::vector<PlanRow> rows = plan(staticFrom("10.77.0.100"));
    EXPECT_EQ(summary(rows), (std::vector<std::string>{"02:00:5E:10:00:01 10.77.0.100/24 -",
                                                       "02:00:5E:10:00:02 10.77.0.101/24 -",
                                                       "02:00:5E:10:00:04 10.77.0.102/24 -"}));
    for (const PlanRow& row : rows) {
        EXPECT_EQ(row.job.changes.gateway, ip("10.77.0.1"));
        EXPECT_EQ(row.job.changes.dns2, ip("10.77.0.54"));
        ASSERT_TRUE(row.camera);
        EXPECT_EQ(row.camera->mac, row.job.mac);
    }
}

TEST_F(SitePlanTest, DhcpPlanAsksForDhcpWithoutServers) {
    const std::vector<PlanRow> rows = plan({PlanAddressing::Dhcp, 0, 0, 0, 0, {}});
    EXPECT_EQ(summary(rows),
              (std::vector<std::string>{"02:00:5E:10:00:01 DHCP -", "02:00:5E:10:00:02 DHCP -",
                                        "02:00:5E:10:00:04 DHCP -"}));
    EXPECT_FALSE(rows[0].job.changes.gateway);
}

TEST_F(SitePlanTest, TheSubnetRunningOutLeavesTheLastRowsWithoutAnAddress) {
    const std::vector<PlanRow> rows = plan(staticFrom("10.77.0.253"));
    EXPECT_EQ(summary(rows)[0], "02:00:5E:10:00:01 10.77.0.253/24 -");
    EXPECT_EQ(summary(rows)[1], "02:00:5E:10:00:02 10.77.0.254/24 -");
    EXPECT_TRUE(rows[2].noAddressLeft);
    EXPECT_EQ(checkPlanRow(rows, 2, network).refusal->problem, PlanProblem::NoAddressLeft);
    EXPECT_TRUE(plan(staticFrom("10.78.0.1"))[0].noAddressLeft) << "a first address elsewhere";
}

TEST_F(SitePlanTest, CamerasThatTakeNoNameKeepTheirsUnderAPattern) {
    listed[1].cameraNameEditable = 0;
    EXPECT_EQ(summary(plan(staticFrom("10.77.0.100", "CAM-{n}")))[1],
              "02:00:5E:10:00:02 10.77.0.101/24 -");
}

TEST(NamePatternTest, EveryNameItGivesPassesTheManualSetupsNameRule) {
    EXPECT_EQ(nameFromPattern(QStringLiteral("CAM-{n}"), 7), QStringLiteral("CAM-7"));
    EXPECT_EQ(nameFromPattern(QStringLiteral("{n}-{n}"), 12), QStringLiteral("12-12"));
    EXPECT_EQ(nameFromPattern(QStringLiteral("lobby"), 3), QStringLiteral("lobby"));
    EXPECT_EQ(refusedPatternName(QStringLiteral("CAM-{n}"), 4096), std::nullopt);
    EXPECT_EQ(refusedPatternName(QString(), 10), std::nullopt);
    // 15 bytes at 9 cameras, 16 at the tenth.
    EXPECT_EQ(refusedPatternName(QStringLiteral("ENTRANCE-CAMS-{n}"), 9), std::nullopt);
    EXPECT_EQ(refusedPatternName(QStringLiteral("ENTRANCE-CAMS-{n}"), 10),
              QStringLiteral("ENTRANCE-CAMS-10"));
    EXPECT_EQ(refusedPatternName(QStringLiteral("CAM {n}"), 1), QStringLiteral("CAM 1"));
    EXPECT_EQ(refusedPatternName(QStringLiteral("<{n}>"), 1), QStringLiteral("<1>"));
    // A Japanese character is three bytes.
    EXPECT_EQ(refusedPatternName(QStringLiteral("カメラ{n}"), 99), std::nullopt);
    EXPECT_EQ(refusedPatternName(QStringLiteral("玄関のカメラ{n}"), 1),
              QStringLiteral("玄関のカメラ1"));
}

struct AddressCellCase {
    const char* typed;
    bool taken;
    Addressing addressing;
    std::optional<std::uint32_t> address;
    std::optional<std::uint32_t> mask;
    const char* shown;
    friend void PrintTo(const AddressCellCase& c, std::ostream* os) {
        *os << '"' << c.typed << '"';
    }
};

class NewAddressCellTest : public ::testing::TestWithParam<AddressCellCase> {};

TEST_P(NewAddressCellTest, TakesWhatIsTypedOrRefusesItWholly) {
    const AddressCellCase& c = GetParam();
    SetupChanges changes;
    changes.addressing = Addressing::Static;
    changes.address = ip("10.77.0.150");
    changes.mask = 0xFFFFFF00u;
    const SetupChanges before = changes;
    EXPECT_EQ(setNewAddress(changes, QString::fromUtf8(c.typed), 0xFFFFFF00u), c.taken);
    if (!c.taken) {
        EXPECT_EQ(changes, before);
        return;
    }
    EXPECT_EQ(changes.addressing, c.addressing);
    EXPECT_EQ(changes.address, c.address);
    EXPECT_EQ(changes.mask, c.mask);
    EXPECT_EQ(newAddressText(changes), QString::fromLatin1(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Cells, NewAddressCellTest,
    ::testing::Values(AddressCellCase{"10.77.0.20", true, Addressing::Static, 0x0A4D0014u,
                                      0xFFFFFF00u, "10.77.0.20/24"},
                      AddressCellCase{" 10.77.0.20/16 ", true, Addressing::Static, 0x0A4D0014u,
                                      0xFFFF0000u, "10.77.0.20/16"},
                      AddressCellCase{"dhcp", true, Addressing::Dhcp, std::nullopt, std::nullopt,
                                      "DHCP"},
                      AddressCellCase{"", true, Addressing::Keep, std::nullopt, std::nullopt, ""},
                      AddressCellCase{"10.77.0.300", false, {}, {}, {}, ""},
                      AddressCellCase{"10.77.0.20/33", false, {}, {}, {}, ""},
                      AddressCellCase{"static", false, {}, {}, {}, ""}));

TEST_F(SitePlanTest, RowsAreCheckedAsTheManualSetupSavesNamingTheRefusedCell) {
    std::vector<PlanRow> rows = plan(staticFrom("10.77.0.100"));
    // The new camera's own name has a blank.
    EXPECT_EQ(checkPlanRow(rows, 0, network).refusal,
              (RowRefusal{PlanField::Name, PlanProblem::Invalid, QStringLiteral("Camera 1"), 0}));
    rows[0].job.changes.name = QStringLiteral("yard-1");
    EXPECT_EQ(checkPlanRow(rows, 0, network).refusal, std::nullopt);

    rows[1].job.changes.name = QStringLiteral("lobby&hall");
    EXPECT_EQ(checkPlanRow(rows, 1, network).refusal->field, PlanField::Name);
    rows[1].job.changes.name.reset();

    rows[1].job.changes.gateway = 0xFFFFFFFFu;
    EXPECT_EQ(checkPlanRow(rows, 1, network).refusal,
              (RowRefusal{PlanField::Gateway, PlanProblem::Invalid,
                          QStringLiteral("255.255.255.255"), 0}));
    rows[1].job.changes.gateway = ip("10.77.0.1");

    ASSERT_TRUE(setNewAddress(rows[2].job.changes, QStringLiteral("0.0.0.0"), network.mask));
    EXPECT_EQ(checkPlanRow(rows, 2, network).refusal->field, PlanField::NewAddress);
    ASSERT_TRUE(setNewAddress(rows[2].job.changes, QStringLiteral("10.77.1.5/24"), network.mask));
    EXPECT_EQ(checkPlanRow(rows, 2, network).refusal,
              (RowRefusal{PlanField::NewAddress, PlanProblem::OutsideSubnet,
                          QStringLiteral("10.77.1.5/24"), 0}));
    ASSERT_TRUE(setNewAddress(rows[2].job.changes, QStringLiteral("10.77.0.100"), network.mask));
    EXPECT_EQ(checkPlanRow(rows, 2, network).refusal,
              (RowRefusal{PlanField::NewAddress, PlanProblem::Duplicate,
                          QStringLiteral("10.77.0.100/24"), 0}));
    EXPECT_EQ(checkPlanRow(rows, 0, network).refusal, std::nullopt) << "the earlier row stays";
}

TEST_F(SitePlanTest, ARowTheCameraAlreadyMatchesIsUnchanged) {
    // The lobby camera at .101 is planned at .101 with the servers it has.
    std::vector<PlanRow> rows = plan(staticFrom("10.77.0.100"));
    const RowCheck same = checkPlanRow(rows, 1, network);
    EXPECT_EQ(same.refusal, std::nullopt);
    EXPECT_TRUE(same.unchanged);
    rows[1].job.changes.name = QStringLiteral("lobby2");
    EXPECT_FALSE(checkPlanRow(rows, 1, network).unchanged);
    rows[1].job.changes.name.reset();
    ASSERT_TRUE(setNewAddress(rows[1].job.changes, QStringLiteral("10.77.0.110"), network.mask));
    EXPECT_FALSE(checkPlanRow(rows, 1, network).unchanged);

    // Refused rows and cameras not listed are never unchanged.
    EXPECT_FALSE(checkPlanRow(rows, 0, network).unchanged);
    rows[2].camera.reset();
    EXPECT_FALSE(checkPlanRow(rows, 2, network).unchanged);
    EXPECT_EQ(checkPlanRow(rows, 2, network).refusal, std::nullopt);
}

TEST_F(SitePlanTest, RowsGoToASiteFileAndComeBackWithTheirRecords) {
    std::vector<PlanRow> rows = plan(staticFrom("10.77.0.100", "CAM-{n}"));
    rows[2].job.changes = {};
    ASSERT_TRUE(setNewAddress(rows[2].job.changes, QStringLiteral("DHCP"), network.mask));
    rows[2].job.changes.port = 8080;
    EXPECT_EQ(planRowsSiteFile(rows),
              QStringLiteral("mac,mode,address,gateway,dns1,dns2,port,name\n"
                             "02:00:5E:10:00:01,static,10.77.0.100/24,10.77.0.1,10.77.0.53,"
                             "10.77.0.54,,CAM-1\n"
                             "02:00:5E:10:00:02,static,10.77.0.101/24,10.77.0.1,10.77.0.53,"
                             "10.77.0.54,,CAM-2\n"
                             "02:00:5E:10:00:04,dhcp,,,,,8080,\n"));

    CameraJob unlisted;
    unlisted.mac = mac(9);
    const std::vector<PlanRow> read = rowsOfJobs({rows[1].job, unlisted}, listed);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].job, rows[1].job);
    ASSERT_TRUE(read[0].camera);
    EXPECT_EQ(read[0].camera->mac, mac(2));
    EXPECT_FALSE(read[1].camera);
}

TEST(PlanRangeTest, RunsFromTheFirstAddressToTheLastHostOfTheSubnet) {
    const PlanNetwork network = bedNetwork();
    EXPECT_EQ(planRange(ip("10.77.0.100"), network),
              (AddressRange{ip("10.77.0.100"), ip("10.77.0.254")}));
    EXPECT_GT(planRange(ip("10.78.0.100"), network).first,
              planRange(ip("10.78.0.100"), network).last);
    PlanNetwork pair{ip("10.0.0.2"), 0xFFFFFFFEu, 0, 0, 0};
    EXPECT_EQ(planRange(ip("10.0.0.2"), pair), (AddressRange{ip("10.0.0.2"), ip("10.0.0.3")}));
}

}  // namespace
}  // namespace tolvane
