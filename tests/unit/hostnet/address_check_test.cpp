// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostnet/address_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

namespace tolvane {
namespace {

using namespace std::chrono_literals;
using Log = std::vector<std::string>;

// Every part of the check scripted, writing one shared log so the order of steps shows. A
// ping with a watch asks it every 50 ms of a fake clock, at most ten times; a pause moves the
// clock on. The reads of the table while a re-probe ends are counted, not logged.
struct ScriptedSteps : Pinger,
                       NeighbourCache,
                       Pauser,
                       ArpProber,
                       NeighbourTable,
                       NeighbourReprober {
    std::deque<PingOutcome> pings;
    ArpVerdict arpVerdict = ArpVerdict::NoPermission;
    // The neighbour entry as the table shows it: each from its time after the first read on.
    std::vector<std::pair<std::chrono::milliseconds, NeighbourRead>> timeline;
    std::chrono::milliseconds reprobeDuration{8000};
    std::chrono::milliseconds now{100000};
    std::optional<std::chrono::milliseconds> firstRead;
    int reprobeReads = 0;
    Log log;

    PingOutcome PingOnce(const std::string& addressText, const PingWatch& watch) override {
        log.push_back("ping " + addressText);
        for (int asked = 0; watch && asked < 10; ++asked) {
            now += 50ms;
            if (watch()) {
                log.push_back("watch ends the ping");
                break;
            }
        }
        if (pings.empty()) {
            ADD_FAILURE() << "unscripted ping";
            return {};
        }
        const PingOutcome outcome = pings.front();
        pings.pop_front();
        return outcome;
    }
    void Forget(const std::string& addressText) override { log.push_back("forget " + addressText); }
    void Pause(std::chrono::milliseconds duration) override {
        now += duration;
        if (duration == kReprobeReadInterval)
            ++reprobeReads;
        else
            log.push_back("pause " + std::to_string(duration.count()));
    }
    ArpVerdict Probe(const std::string& interfaceName, std::uint32_t address,
                     std::chrono::milliseconds window) override {
        log.push_back("arp " + interfaceName + ' ' + DottedAddress(address) + ' ' +
                      std::to_string(window.count()));
        return arpVerdict;
    }
    NeighbourRead Read(const std::string& interfaceName, std::uint32_t address) override {
        EXPECT_EQ(interfaceName, "eth0");
        EXPECT_EQ(address, 0xC0A8010Fu);
        if (!firstRead)
            firstRead = now;
        NeighbourRead shown;
        for (const auto& [from, read] : timeline) {
            if (now - *firstRead >= from)
                shown = read;
        }
        return shown;
    }
    std::chrono::milliseconds Reprobe(const std::string& interfaceName,
                                      std::uint32_t address) override {
        log.push_back("reprobe " + interfaceName + ' ' + DottedAddress(address));
        return reprobeDuration;
    }
    // How long the check ran from its first look at the table.
    std::chrono::milliseconds sinceFirstRead() const { return firstRead ? now - *firstRead : 0ms; }
};

constexpr std::uint32_t kOnLink = 0xC0A8010Fu;   // 192.168.1.15
constexpr std::uint32_t kOffLink = 0x0A09000Fu;  // 10.9.0.15
constexpr std::uint32_t kOther = 0xC0A80120u;    // 192.168.1.32

const std::vector<AddressRow> kPcAddresses{{"lo", 0x7F000001u, 0xFF000000u},
                                           {"eth0", 0xC0A8010Au, 0xFFFFFF00u}};

const PingOutcome kSilent{PingResult::NoAnswer};
const PingOutcome kReply{PingResult::EchoReplyOrImpossible};
const PingOutcome kLine{PingResult::AnswerLine};
const PingOutcome kTargetError{PingResult::NoAnswer, IcmpErrorOrigin::Target};
const PingOutcome kOwnStackError{PingResult::NoAnswer, IcmpErrorOrigin::Elsewhere};

const NeighbourEntry kConfirmedNow{NeighbourEntry::State::Reachable, true, 20ms, 20ms};
const NeighbourEntry kStaleFromAnHourAgo{NeighbourEntry::State::Stale, true, 3600s, 3600s};
const NeighbourEntry kFailedNow{NeighbourEntry::State::Failed, false, 3600s, 10ms};

struct CheckCase {
    const char* name;
    std::uint32_t address;
    std::uint32_t ownAddress;
    ArpVerdict arp;
    std::optional<NeighbourEntry> entry;
    std::vector<PingOutcome> pings;
    bool expectedFree;
    Log expectedLog;
    friend void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }
};

AddressCheckSteps StepsOf(ScriptedSteps& scripted) {
    return {scripted,
            scripted,
            scripted,
            scripted,
            scripted,
            scripted,
            [&scripted] { return scripted.now; }};
}

class CheckAddressFreeTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckAddressFreeTest, GathersTheEvidenceAndDecides) {
    const CheckCase& c = GetParam();
    ScriptedSteps scripted;
    scripted.arpVerdict = c.arp;
    scripted.timeline = {{0ms, {true, c.entry}}};
    scripted.pings.assign(c.pings.begin(), c.pings.end());
    AddressCheckSteps steps = StepsOf(scripted);

    EXPECT_EQ(CheckAddressFree(c.address, c.ownAddress, kPcAddresses, steps), c.expectedFree);
    EXPECT_EQ(scripted.log, c.expectedLog);
    EXPECT_TRUE(scripted.pings.empty()) << "scripted pings left";
}

using A = ArpVerdict;
const Log kOwnAddressSteps{"forget 192.168.1.15", "pause 1000", "ping 192.168.1.15",
                           "forget 192.168.1.15", "ping 192.168.1.15"};
const std::string kArp = "arp eth0 192.168.1.15 1000";

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckAddressFreeTest,
    testing::Values(CheckCase{"OwnAddressIsFreeAfterItsPingsEvenWhenItAnswers",
                              kOnLink,
                              kOnLink,
                              A::InUse,
                              kConfirmedNow,
                              {kReply, kReply},
                              true,
                              kOwnAddressSteps},
                    CheckCase{"ArpAnswerMeansInUse", kOnLink, 0, A::InUse, {}, {}, false, {kArp}},
                    CheckCase{"NoArpAnswerMeansFree", kOnLink, 0, A::Free, {}, {}, true, {kArp}},
                    CheckCase{"ArpAnswerCountsWhenTheExceptionIsAnotherAddress",
                              kOnLink,
                              kOther,
                              A::InUse,
                              {},
                              {},
                              false,
                              {kArp}},
                    CheckCase{"WithoutArpAReachableEntryMeansInUseWithoutAPing",
                              kOnLink,
                              0,
                              A::NoPermission,
                              kConfirmedNow,
                              {},
                              false,
                              {kArp}},
                    CheckCase{"WithoutArpAFailedResolutionMeansFree",
                              kOnLink,
                              0,
                              A::Failed,
                              kFailedNow,
                              {kOwnStackError},
                              true,
                              {kArp, "ping 192.168.1.15", "watch ends the ping"}},
                    CheckCase{"WithoutArpAStaleEntryIsReprobedBesideThePing",
                              kOnLink,
                              0,
                              A::NoPermission,
                              kStaleFromAnHourAgo,
                              {kReply},
                              false,
                              {kArp, "reprobe eth0 192.168.1.15", "ping 192.168.1.15"}},
                    CheckCase{"WithoutArpAnEchoReplyMeansInUse",
                              kOnLink,
                              0,
                              A::NoPermission,
                              std::nullopt,
                              {kReply},
                              false,
                              {kArp, "ping 192.168.1.15"}},
                    CheckCase{"WithoutArpAnErrorFromTheTargetMeansInUse",
                              kOnLink,
                              0,
                              A::NoPermission,
                              std::nullopt,
                              {kTargetError},
                              false,
                              {kArp, "ping 192.168.1.15"}},
                    CheckCase{"OffLinkSilentAddressIsFreeAfterTwoPings",
                              kOffLink,
                              0,
                              A::InUse,
                              {},
                              {kSilent, kOwnStackError},
                              true,
                              {"ping 10.9.0.15", "ping 10.9.0.15"}},
                    CheckCase{"OffLinkAnswerToTheSecondPingMeansInUse",
                              kOffLink,
                              0,
                              A::InUse,
                              {},
                              {kSilent, kLine},
                              false,
                              {"ping 10.9.0.15", "ping 10.9.0.15"}},
                    CheckCase{"OffLinkErrorFromTheTargetMeansInUseAfterOnePing",
                              kOffLink,
                              0,
                              A::InUse,
                              {},
                              {kTargetError},
                              false,
                              {"ping 10.9.0.15"}}),
    [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// Without the ARP probe, over the entry the check begins with, how old its confirmation is, and
// what the kernel's re-probe makes of it. The ping is silent throughout (a host that ignores
// echo, or nobody) and its watch ends it at the answer; the kernel's re-probe takes 8 s.
struct EvidenceCase {
    const char* name;
    std::optional<NeighbourEntry> starting;
    // What the table shows from this time after the check's first read on, if it changes.
    std::chrono::milliseconds changesAfter;
    std::optional<NeighbourEntry> changed;
    bool expectedFree;
    bool expectedReprobe;
    // When the verdict falls, on the fake clock from the first read, within 100 ms.
    std::chrono::milliseconds expectedAfter;
    // Whether the table can be read once it changes.
    bool readableAfterTheChange = true;
    friend void PrintTo(const EvidenceCase& c, std::ostream* os) { *os << c.name; }
};

class NeighbourEvidenceTest : public testing::TestWithParam<EvidenceCase> {};

TEST_P(NeighbourEvidenceTest, DecidesByTheKernelsOwnEvidence) {
    const EvidenceCase& c = GetParam();
    ScriptedSteps scripted;
    scripted.timeline = {{0ms, {true, c.starting}},
                         {c.changesAfter, {c.readableAfterTheChange, c.changed}}};
    scripted.pings = {kSilent};
    AddressCheckSteps steps = StepsOf(scripted);

    EXPECT_EQ(CheckAddressFree(kOnLink, 0, kPcAddresses, steps), c.expectedFree);
    const bool reprobed = std::find(scripted.log.begin(), scripted.log.end(),
                                    "reprobe eth0 192.168.1.15") != scripted.log.end();
    EXPECT_EQ(reprobed, c.expectedReprobe);
    EXPECT_GE(scripted.sinceFirstRead(), c.expectedAfter);
    EXPECT_LE(scripted.sinceFirstRead(), c.expectedAfter + 100ms);
}

using S = NeighbourEntry::State;

NeighbourEntry Entry(S state, std::chrono::milliseconds confirmedAge,
                     std::chrono::milliseconds updatedAge, bool linkAddress = true) {
    return {state, linkAddress, confirmedAge, updatedAge};
}

constexpr auto kNever = std::chrono::milliseconds::max() / 2;

INSTANTIATE_TEST_SUITE_P(
    Table, NeighbourEvidenceTest,
    testing::Values(
        // Confirmed 20 s before the check, within the reachable time: a host holds it now.
        EvidenceCase{"ReachableConfirmedBeforeTheCheckIsInUseAtOnce", Entry(S::Reachable, 20s, 20s),
                     kNever, std::nullopt, false, false, 0ms},
        EvidenceCase{"ReachableWithoutLinkAddressLeavesItToThePing",
                     Entry(S::Reachable, 20s, 20s, false), kNever, std::nullopt, true, false,
                     500ms},
        EvidenceCase{"StaleConfirmedByTheReprobeIsInUse", Entry(S::Stale, 60s, 60s), 5200ms,
                     Entry(S::Reachable, 10ms, 10ms), false, true, 5200ms},
        EvidenceCase{"DelayConfirmedDuringThePingIsInUse", Entry(S::Delay, 40s, 1s), 200ms,
                     Entry(S::Reachable, 10ms, 10ms), false, true, 200ms},
        EvidenceCase{"ProbeThatFailsIsFree", Entry(S::Probe, 50s, 1s), 2000ms,
                     Entry(S::Failed, 50s, 10ms, false), true, true, 2000ms},
        EvidenceCase{"StaleThatFailsIsFree", Entry(S::Stale, 3600s, 3600s), 8000ms,
                     Entry(S::Failed, 3600s, 10ms, false), true, true, 8000ms},
        EvidenceCase{"StaleThatGoesIsFree", Entry(S::Stale, 3600s, 3600s), 8000ms, std::nullopt,
                     true, true, 8000ms},
        // Re-probe time and margin: 8 s + 1 s.
        EvidenceCase{"StaleNeverReprobedIsInUseOnceTheTimeIsUp", Entry(S::Stale, 3600s, 3600s),
                     kNever, std::nullopt, false, true, 9000ms},
        // A host's own request refreshes the entry without confirming it.
        EvidenceCase{"StaleUpdatedButNotConfirmedIsStillPending", Entry(S::Stale, 3600s, 3600s),
                     3000ms, Entry(S::Stale, 3600s, 10ms), false, true, 9000ms},
        // A table that cannot be read tells nothing, not that the entry has gone.
        EvidenceCase{"StaleWhoseTableCannotBeReadIsInUseOnceTheTimeIsUp",
                     Entry(S::Stale, 3600s, 3600s), 600ms, std::nullopt, false, true, 9000ms,
                     false},
        EvidenceCase{"NoEntryResolvedDuringThePingIsInUse", std::nullopt, 100ms,
                     Entry(S::Reachable, 10ms, 10ms), false, false, 100ms},
        EvidenceCase{"NoEntryAndNoResolutionIsFreeAfterThePing", std::nullopt, kNever, std::nullopt,
                     true, false, 500ms},
        EvidenceCase{"IncompleteThatFailsIsFree", Entry(S::Incomplete, 0ms, 0ms, false), 300ms,
                     Entry(S::Failed, 0ms, 10ms, false), true, false, 300ms},
        EvidenceCase{"FailedBeforeTheCheckLeavesItToThePing", Entry(S::Failed, 60s, 30s, false),
                     kNever, std::nullopt, true, false, 500ms},
        EvidenceCase{"PermanentLeavesItToThePing", Entry(S::Permanent, 0ms, 0ms), kNever,
                     std::nullopt, true, false, 500ms}),
    [](const testing::TestParamInfo<EvidenceCase>& info) { return std::string(info.param.name); });

TEST(DottedAddressTest, WritesFirstOctetFirst) {
    EXPECT_EQ(DottedAddress(0xC0A800FDu), "192.168.0.253");
    EXPECT_EQ(DottedAddress(0), "0.0.0.0");
    EXPECT_EQ(DottedAddress(0xFFFFFFFFu), "255.255.255.255");
}

}  // namespace
}  // namespace tolvane
