// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostnet/in_use_rule.h"

namespace tolvane {

namespace {

bool HoldsConfirmableAddress(NeighbourEntry::State state) {
    using State = NeighbourEntry::State;
    // NOARP and PERMANENT entries were written by hand or by the driver, not by an answer.
    return state == State::Reachable || state == State::Stale || state == State::Delay ||
           state == State::Probe;
}

}  // namespace

NeighbourFact ClassifyNeighbour(const std::optional<NeighbourEntry>& entry,
                                std::chrono::milliseconds sinceStart) {
    if (!entry)
        return NeighbourFact::NoAnswerYet;
    if (entry->hasLinkAddress && HoldsConfirmableAddress(entry->state) &&
        entry->confirmedAge < sinceStart) {
        return NeighbourFact::ConfirmedSinceStart;
    }
    if (entry->state == NeighbourEntry::State::Failed && entry->updatedAge < sinceStart)
        return NeighbourFact::FailedSinceStart;
    return NeighbourFact::NoAnswerYet;
}

StartingEntry ClassifyStartingEntry(const std::optional<NeighbourEntry>& entry) {
    using State = NeighbourEntry::State;
    if (!entry || !entry->hasLinkAddress)
        return StartingEntry::Unknown;
    if (entry->state == State::Reachable)
        return StartingEntry::HeldNow;
    if (entry->state == State::Stale || entry->state == State::Delay ||
        entry->state == State::Probe)
        return StartingEntry::Unconfirmed;
    return StartingEntry::Unknown;
}

ReprobeOutcome ClassifyReprobe(const NeighbourRead& read, std::chrono::milliseconds sinceStart) {
    if (!read.readable)
        return ReprobeOutcome::Pending;
    if (!read.entry)
        return ReprobeOutcome::Failed;
    switch (ClassifyNeighbour(read.entry, sinceStart)) {
        case NeighbourFact::ConfirmedSinceStart:
            return ReprobeOutcome::Confirmed;
        case NeighbourFact::FailedSinceStart:
            return ReprobeOutcome::Failed;
        case NeighbourFact::NotWatched:
        case NeighbourFact::NoAnswerYet:
            break;
    }
    return ReprobeOutcome::Pending;
}

std::chrono::milliseconds ReprobeDuration(const NeighbourProbeTimes& times) {
    const int probes = times.unicastProbes + times.applicationProbes + times.multicastReprobes;
    return times.delayFirstProbe + probes * times.retransmit;
}

const char* StateName(NeighbourEntry::State state) {
    using State = NeighbourEntry::State;
    switch (state) {
        case State::Incomplete:
            return "INCOMPLETE";
        case State::Reachable:
            return "REACHABLE";
        case State::Stale:
            return "STALE";
        case State::Delay:
            return "DELAY";
        case State::Probe:
            return "PROBE";
        case State::Failed:
            return "FAILED";
        case State::NoArp:
            return "NOARP";
        case State::Permanent:
            break;
    }
    return "PERMANENT";
}

bool ShowsInUse(const PingOutcome& ping, NeighbourFact neighbour) {
    return ping.echo != PingResult::NoAnswer || ping.error == IcmpErrorOrigin::Target ||
           neighbour == NeighbourFact::ConfirmedSinceStart;
}

}  // namespace tolvane
