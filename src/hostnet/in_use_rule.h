// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "hostnet/ping_result.h"

namespace tolvane {

// The kernel's neighbour entry for one address on one interface, as read at one moment.
struct NeighbourEntry {
    enum class State { Incomplete, Reachable, Stale, Delay, Probe, Failed, NoArp, Permanent };
    State state = State::Incomplete;
    bool hasLinkAddress = false;
    // How long ago the link-layer address was last confirmed, and the entry last changed.
    std::chrono::milliseconds confirmedAge{0};
    std::chrono::milliseconds updatedAge{0};
};

// One look at the neighbour table for an address.
struct NeighbourRead {
    // False when the table could not be read: then nothing is known, not even that there is no
    // entry.
    bool readable = false;
    std::optional<NeighbourEntry> entry;
};

// What the neighbour table says about an address during a check.
enum class NeighbourFact {
    // Not looked at: the address lies outside the PC's directly connected subnets.
    NotWatched,
    // A host answered the PC's neighbour resolution after the check began.
    ConfirmedSinceStart,
    // Resolution gave up after the check began: nobody answered.
    FailedSinceStart,
    // No entry, an entry still being resolved, or one whose last confirmation predates the check
    // (a STALE entry from an hour ago proves nothing).
    NoAnswerYet
};

// The fact an entry read `sinceStart` after the check began stands for. Only a confirmation or
// a failure that happened after the start counts.
NeighbourFact ClassifyNeighbour(const std::optional<NeighbourEntry>& entry,
                                std::chrono::milliseconds sinceStart);

// What the entry found as a check begins says on its own.
enum class StartingEntry {
    // REACHABLE with a link-layer address: a host confirmed the address within the interface's
    // reachable time, so it holds it now.
    HeldNow,
    // STALE, DELAY or PROBE: a host held the address once; only the kernel's re-probe tells
    // whether it still does.
    Unconfirmed,
    // No entry, INCOMPLETE, FAILED, or an entry written by hand: the ping's resolution decides.
    Unknown
};
StartingEntry ClassifyStartingEntry(const std::optional<NeighbourEntry>& entry);

// What the kernel's re-probe of an unconfirmed entry has shown, read `sinceStart` after the
// check began.
enum class ReprobeOutcome {
    // Confirmed after the start: the holder answered.
    Confirmed,
    // FAILED after the start, or the entry is gone: nobody answered.
    Failed,
    // Still under way, or the table could not be read.
    Pending
};
ReprobeOutcome ClassifyReprobe(const NeighbourRead& read, std::chrono::milliseconds sinceStart);

// The kernel's timers for re-confirming a neighbour entry on one interface, as
// /proc/sys/net/ipv4/neigh/<interface>/ gives them; the defaults are the kernel's.
struct NeighbourProbeTimes {
    std::chrono::milliseconds delayFirstProbe{5000};  // delay_first_probe_time
    int unicastProbes = 3;                            // ucast_solicit
    int applicationProbes = 0;                        // app_solicit
    int multicastReprobes = 0;                        // mcast_resolicit
    std::chrono::milliseconds retransmit{1000};       // retrans_time_ms
};

// The longest the kernel takes from the first packet to a STALE entry until the entry is
// REACHABLE again or FAILED: the delay, then one retransmit time per probe.
std::chrono::milliseconds ReprobeDuration(const NeighbourProbeTimes& times);

// The state as the kernel names it ("REACHABLE", "STALE", ...), for the debug log.
const char* StateName(NeighbourEntry::State state);

// An address is in use when anything shows a host there: an echo reply (or an answer line, or
// a ping that was impossible to make, which must not give an address away), an ICMP error sent
// by the target itself, or a neighbour confirmation after the check began. Silence, an error
// from this PC's own stack or a router, and a failed resolution mean free.
bool ShowsInUse(const PingOutcome& ping, NeighbourFact neighbour);

}  // namespace tolvane
