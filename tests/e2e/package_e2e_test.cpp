// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian package end to end: unpacked into a scratch root with `dpkg -x`, its program runs in
// the bed's "pc" host, as root and as the unprivileged user "nobody", with or without the
// capability that the package's post-install step gives its ARP helper. scripts/package.sh builds
// the package.
#include <sys/stat.h>
#include <unistd.h>

#include <iomanip>
#include <iostream>

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include "emulator_process.h"
#include "progress_lines.h"
#include "test_bed.h"

namespace tolvane::e2e {
namespace {

constexpr int kUnpackTimeoutMs = 60000;
constexpr int kDryRunTimeoutMs = 60000;
constexpr uid_t kNobody = 65534;
const char* const kCameraMac = "02:77:10:00:00:01";

std::string details(const ProcessResult& result) {
    return "exit " + std::to_string(result.exitCode) + "\nout:\n" + result.out.toStdString() +
           "\nerr:\n" + result.err.toStdString();
}

class PackageE2e : public testing::Test {
protected:
    void SetUp() override {
        const QString package = QStringLiteral(TOLVANE_PACKAGE_FILE);
        if (!QFileInfo::exists(package)) {
            GTEST_SKIP() << "no package at " << package.toStdString()
                         << "; build it with scripts/package.sh";
        }
        ASSERT_TRUE(root_.isValid());
        QProcess dpkg;
        dpkg.start(QStringLiteral("dpkg"), {QStringLiteral("-x"), package, root_.path()});
        ASSERT_TRUE(dpkg.waitForFinished(kUnpackTimeoutMs));
        ASSERT_EQ(dpkg.exitCode(), 0) << dpkg.readAllStandardError().toStdString();
        program_ = root_.path() + QStringLiteral("/usr/bin/tolvane");
        helper_ = root_.path() + QStringLiteral("/usr/libexec/tolvane/tolvane-arp-probe");
        ASSERT_TRUE(QFileInfo(program_).isExecutable()) << program_.toStdString();
        ASSERT_TRUE(QFileInfo(helper_).isExecutable()) << helper_.toStdString();
        // Others may enter the scratch root, as they may enter /usr.
        ASSERT_EQ(::chmod(QFile::encodeName(root_.path()).constData(), 0755), 0);
    }

    enum class User { Root, Nobody };

    // The unpacked program in "pc", with a runtime directory of its own (owned by the user it
    // runs as) so that its single-instance lock meets no other test's; its address check's debug
    // log on standard error.
    ProcessResult runInPc(const TestBed& bed, const QStringList& arguments, int timeoutMs,
                          User user = User::Root) {
        QStringList command;
        if (user == User::Nobody) {
            command << QStringLiteral("setpriv") << QStringLiteral("--reuid=nobody")
                    << QStringLiteral("--regid=nogroup") << QStringLiteral("--clear-groups");
        }
        command << QStringLiteral("env") << QStringLiteral("XDG_RUNTIME_DIR=") + runtime_.path()
                << QStringLiteral("LANGUAGE=") << QStringLiteral("LC_ALL=C")
                << QStringLiteral("QT_LOGGING_RULES=tolvane.hostnet.debug=true") << program_;
        return bed.run(QStringLiteral("pc"), command + arguments, timeoutMs);
    }

    // Runs as "nobody" need a user to become and a runtime directory of its own.
    bool prepareNobody(const TestBed& bed) {
        if (bed.run(QStringLiteral("pc"),
                    {QStringLiteral("setpriv"), QStringLiteral("--reuid=nobody"),
                     QStringLiteral("true")},
                    10000)
                .exitCode != 0)
            return false;
        return ::chown(QFile::encodeName(runtime_.path()).constData(), kNobody, kNobody) == 0;
    }

    // What the package's post-install step does to the installed helper.
    ProcessResult grantCapability() const {
        return runBounded(QStringLiteral("setcap"), {QStringLiteral("cap_net_raw+ep"), helper_},
                          10000);
    }

    QTemporaryDir root_;
    QTemporaryDir runtime_;
    QString program_;
    QString helper_;
};

void inHost(const TestBed& bed, const QString& host, const QStringList& command) {
    const ProcessResult result = bed.run(host, command, 15000);
    ASSERT_EQ(result.exitCode, 0) << command.join(' ').toStdString() << ": " << details(result);
}

// The bed's other host answers a ping from "pc", so that the pc's neighbour entry for it is fresh
// (REACHABLE), and from then on ignores echo requests, as a desktop with its firewall on does.
void otherAnsweredAndNowIgnoresEcho(const TestBed& bed) {
    inHost(
        bed, QStringLiteral("pc"),
        {QStringLiteral("ping"), QStringLiteral("-n"), QStringLiteral("-c"), QStringLiteral("1"),
         QStringLiteral("-W"), QStringLiteral("2"), bed.value(QStringLiteral("TESTBED_OTHER_IP"))});
    inHost(bed, QStringLiteral("other"),
           {QStringLiteral("sysctl"), QStringLiteral("-qw"),
            QStringLiteral("net.ipv4.icmp_echo_ignore_all=1")});
}

// How the unpacked program, run as "nobody", checks a static address held by a neighbour that
// ignores echo, and a free one: with the helper's capability the ARP probe decides, without it
// the neighbour table does. The debug log names the method.
struct HelperCase {
    const char* name;
    bool capability;
    const char* inUseMethod;
    const char* freeMethod;
    friend void PrintTo(const HelperCase& c, std::ostream* os) { *os << c.name; }
};

class PackageHelperE2e : public PackageE2e, public testing::WithParamInterface<HelperCase> {};

TEST_P(PackageHelperE2e, EchoIgnoringNeighbourIsInUseAsAnOrdinaryUser) {
    TestBed bed(1);
    TOLVANE_REQUIRE_BED(bed);
    if (!prepareNobody(bed))
        GTEST_SKIP() << "no unprivileged user in this bed";
    if (GetParam().capability) {
        const ProcessResult granted = grantCapability();
        if (!granted.finished || granted.exitCode != 0)
            GTEST_SKIP() << "setcap is not available here: " << granted.err.toStdString();
    }
    EmulatorProcess camera(bed, QStringLiteral("cam1"),
                           {"--profile", "static", "--mac", kCameraMac, "--ip", "10.77.0.101"});
    ASSERT_TRUE(camera.waitUntilListening()) << camera.problem().toStdString();
    otherAnsweredAndNowIgnoresEcho(bed);
    const QString inUse = bed.value(QStringLiteral("TESTBED_OTHER_IP"));

    const auto dryRun = [&](const QString& address) {
        return runInPc(
            bed,
            {QStringLiteral("--setup"), QString::fromLatin1(kCameraMac), QStringLiteral("--static"),
             address + QStringLiteral("/24"), QStringLiteral("--name"), QStringLiteral("lobby"),
             QStringLiteral("--dry-run")},
            kDryRunTimeoutMs, User::Nobody);
    };

    const ProcessResult result = dryRun(inUse);
    ASSERT_TRUE(result.finished) << details(result);
    EXPECT_EQ(result.exitCode, 4) << details(result);
    EXPECT_TRUE(result.err.contains("another device answers at " + inUse.toUtf8()))
        << details(result);
    EXPECT_TRUE(result.err.contains(QByteArray("ARP helper ") + helper_.toUtf8()))
        << details(result);
    EXPECT_TRUE(result.err.contains(GetParam().inUseMethod)) << details(result);

    const QString free = bed.value(QStringLiteral("TESTBED_FREE_IP"));
    const ProcessResult freeResult = dryRun(free);
    ASSERT_TRUE(freeResult.finished) << details(freeResult);
    EXPECT_EQ(freeResult.exitCode, 0) << details(freeResult);
    EXPECT_TRUE(freeResult.err.contains(GetParam().freeMethod)) << details(freeResult);

    const std::optional<double> inUseSeconds = checkSeconds(result.err, "another device answers");
    const std::optional<double> freeSeconds = checkSeconds(freeResult.err, " is free");
    ASSERT_TRUE(inUseSeconds && freeSeconds) << details(result) << details(freeResult);
    std::cout << std::fixed << std::setprecision(1) << "[ measured ] unpacked package as nobody, "
              << GetParam().name << ": in use after " << *inUseSeconds << " s, free after "
              << *freeSeconds << " s\n";
}

INSTANTIATE_TEST_SUITE_P(
    Capability, PackageHelperE2e,
    testing::Values(HelperCase{"WithTheCapabilityTheArpProbeDecides", true,
                               "ARP probe on eth0: in use", "ARP probe on eth0: free"},
                    HelperCase{"WithoutItTheNeighbourTableDecides", false,
                               "the neighbour entry is REACHABLE",
                               "the ping and the resolution it started found nobody"}),
    [](const auto& info) { return std::string(info.param.name); });

// A dry run that keeps the camera's own address pings it twice; the camera's host answers, and
// each answer's diagnostic line goes to the debug log, so standard output is the JSON alone.
TEST_F(PackageE2e, DryRunJsonParsesWhileItsCheckPings) {
    TestBed bed(1);
    TOLVANE_REQUIRE_BED(bed);
    if (!prepareNobody(bed))
        GTEST_SKIP() << "no unprivileged user in this bed";
    // As Debian's default: every group may open ICMP datagram sockets.
    inHost(bed, QStringLiteral("pc"),
           {QStringLiteral("sysctl"), QStringLiteral("-qw"),
            QStringLiteral("net.ipv4.ping_group_range=0 2147483647")});
    const QString cameraHost = bed.value(QStringLiteral("TESTBED_CAM1_IP"));
    EmulatorProcess camera(bed, QStringLiteral("cam1"),
                           {"--profile", "static", "--mac", kCameraMac, "--ip", cameraHost});
    ASSERT_TRUE(camera.waitUntilListening()) << camera.problem().toStdString();

    const ProcessResult result = runInPc(
        bed,
        {QStringLiteral("--setup"), QString::fromLatin1(kCameraMac), QStringLiteral("--name"),
         QStringLiteral("lobby"), QStringLiteral("--dry-run"), QStringLiteral("--json")},
        kDryRunTimeoutMs, User::Nobody);

    ASSERT_TRUE(result.finished) << details(result);
    EXPECT_EQ(result.exitCode, 0) << details(result);
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(result.out, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n"
                                                     << details(result);
    EXPECT_EQ(json.object().value(QStringLiteral("result")).toString(), "checked");
    EXPECT_TRUE(result.err.contains("bytes from " + cameraHost.toUtf8())) << details(result);
}

TEST_F(PackageE2e, UnpackedProgramPrintsItsVersion) {
    TestBed bed(1);
    TOLVANE_REQUIRE_BED(bed);

    const ProcessResult result = runInPc(bed, {QStringLiteral("--version")}, 15000);

    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.startsWith(QLatin1String("Tolvane 1.23R03\n")))
        << result.out.toStdString();
    EXPECT_TRUE(result.out.contains(QLatin1String("GPL-3.0-or-later"))) << result.out.toStdString();
}

TEST_F(PackageE2e, CarriesItsLicenceAsTheDebianCopyrightFile) {
    QFile copyright(root_.path() + QStringLiteral("/usr/share/doc/tolvane/copyright"));
    ASSERT_TRUE(copyright.open(QIODevice::ReadOnly)) << copyright.fileName().toStdString();
    const QString text = QString::fromUtf8(copyright.readAll());

    EXPECT_TRUE(text.startsWith(QLatin1String(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
    EXPECT_TRUE(text.contains(QLatin1String("\nLicense: GPL-3+\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("/usr/share/common-licenses/GPL-3")));
    EXPECT_FALSE(text.contains(QLatin1String("proprietary"), Qt::CaseInsensitive));
}

TEST_F(PackageE2e, UnpackedProgramListsTheCameraOfTheBed) {
    TestBed bed(1);
    TOLVANE_REQUIRE_BED(bed);
    EmulatorProcess camera(
        bed, QStringLiteral("cam1"),
        {"--profile", "static", "--mac", "02:77:10:00:00:01", "--ip", "10.77.0.101"});
    ASSERT_TRUE(camera.waitUntilListening()) << camera.problem().toStdString();

    const ProcessResult result = runInPc(
        bed, {QStringLiteral("--list"), QStringLiteral("--seconds"), QStringLiteral("1")}, 16000);

    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out.toStdString(),
              " 1\t02-77-10-00-00-01\t 10. 77.  0.101\t   80\tLocal setup completed(8200)\n");
}

}  // namespace
}  // namespace tolvane::e2e
