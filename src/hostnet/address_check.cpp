// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostnet/address_check.h"

#include <QThread>

#include "hostnet/address_check_log.h"
#include "hostnet/host_rules.h"

namespace tolvane {

using namespace std::chrono_literals;

namespace {

void PingOwnAddress(const std::string& text, AddressCheckSteps& steps) {
    steps.cache.Forget(text);
    steps.pauser.Pause(1000ms);
    steps.pinger.PingOnce(text, {});
    steps.cache.Forget(text);
    steps.pinger.PingOnce(text, {});
}

bool PingedFree(const std::string& text, AddressCheckSteps& steps) {
    for (int ping = 0; ping < 2; ++ping) {
        if (ShowsInUse(steps.pinger.PingOnce(text, {}), NeighbourFact::NotWatched)) {
            qCDebug(lcAddressCheck, "%s: off-link, ping %d shows a host: in use", text.c_str(),
                    ping + 1);
            return false;
        }
    }
    qCDebug(lcAddressCheck, "%s: off-link, two pings unanswered: free", text.c_str());
    return true;
}

QByteArray EntryText(const NeighbourRead& read) {
    if (!read.readable)
        return "unreadable";
    if (!read.entry)
        return "no entry";
    const std::optional<NeighbourEntry>& entry = read.entry;
    return QByteArray(StateName(entry->state)) +
           (entry->hasLinkAddress ? "" : " (no link address)") + ", confirmed " +
           QByteArray::number(static_cast<qint64>(entry->confirmedAge.count())) + " ms ago";
}

// The neighbour entry decides, with one ping beside it, when no address-resolution probe can be
// made.
class NeighbourEvidence {
public:
    NeighbourEvidence(const std::string& text, const std::string& interfaceName,
                      std::uint32_t address, AddressCheckSteps& steps)
        : text_(text),
          interfaceName_(interfaceName),
          address_(address),
          steps_(steps),
          start_(steps.clock()) {}

    bool Free() {
        const NeighbourRead read = Read();
        const StartingEntry starting = ClassifyStartingEntry(read.entry);
        qCDebug(lcAddressCheck, "%s: neighbour table: %s", text_.c_str(),
                EntryText(read).constData());
        if (starting == StartingEntry::HeldNow)
            return Verdict(false, "the neighbour entry is REACHABLE");
        if (starting == StartingEntry::Unconfirmed) {
            reprobeUntil_ =
                SinceStart() + steps_.reprober.Reprobe(interfaceName_, address_) + kReprobeMargin;
            qCDebug(lcAddressCheck, "%s: re-probing the entry, at most %lld ms", text_.c_str(),
                    static_cast<long long>(reprobeUntil_->count()));
        }
        const PingOutcome ping = steps_.pinger.PingOnce(text_, [this] { return Known(); });
        const NeighbourFact fact = ClassifyNeighbour(Read().entry, SinceStart());
        if (ShowsInUse(ping, fact))
            return Verdict(false, fact == NeighbourFact::ConfirmedSinceStart
                                      ? "the neighbour entry was confirmed during the ping"
                                      : "the ping shows a host");
        if (!reprobeUntil_)
            return Verdict(true, "the ping and the resolution it started found nobody");
        return AwaitReprobe();
    }

private:
    NeighbourRead Read() { return steps_.neighbours.Read(interfaceName_, address_); }
    std::chrono::milliseconds SinceStart() const { return steps_.clock() - start_; }

    // True once the entry tells the answer, or a re-probe's time is up: the ping may end.
    bool Known() {
        const NeighbourRead read = Read();
        if (!reprobeUntil_)
            return ClassifyNeighbour(read.entry, SinceStart()) != NeighbourFact::NoAnswerYet;
        return ClassifyReprobe(read, SinceStart()) != ReprobeOutcome::Pending ||
               SinceStart() >= *reprobeUntil_;
    }

    bool AwaitReprobe() {
        for (;;) {
            const NeighbourRead read = Read();
            switch (ClassifyReprobe(read, SinceStart())) {
                case ReprobeOutcome::Confirmed:
                    return Verdict(false, "the re-probe confirmed the entry");
                case ReprobeOutcome::Failed:
                    return Verdict(true, read.entry ? "the re-probe failed" : "the entry is gone");
                case ReprobeOutcome::Pending:
                    break;
            }
            if (SinceStart() >= *reprobeUntil_)
                return Verdict(false, "the re-probe did not end in time (" + EntryText(read) + ')');
            steps_.pauser.Pause(kReprobeReadInterval);
        }
    }

    bool Verdict(bool free, const QByteArray& why) const {
        qCDebug(lcAddressCheck, "%s: %s after %lld ms: %s", text_.c_str(), why.constData(),
                static_cast<long long>(SinceStart().count()), free ? "free" : "in use");
        return free;
    }

    const std::string& text_;
    const std::string& interfaceName_;
    std::uint32_t address_;
    AddressCheckSteps& steps_;
    std::chrono::milliseconds start_;
    std::optional<std::chrono::milliseconds> reprobeUntil_;
};

const char* ArpVerdictText(ArpVerdict verdict) {
    switch (verdict) {
        case ArpVerdict::InUse:
            return "in use";
        case ArpVerdict::Free:
            return "free";
        case ArpVerdict::NoPermission:
            return "no permission";
        case ArpVerdict::Failed:
            break;
    }
    return "failed";
}

}  // namespace

void ThreadPauser::Pause(std::chrono::milliseconds duration) {
    QThread::msleep(static_cast<unsigned long>(duration.count()));
}

std::string DottedAddress(std::uint32_t address) {
    return std::to_string(address >> 24) + '.' + std::to_string((address >> 16) & 0xFF) + '.' +
           std::to_string((address >> 8) & 0xFF) + '.' + std::to_string(address & 0xFF);
}

bool CheckAddressFree(std::uint32_t address, std::uint32_t ownAddress,
                      const std::vector<AddressRow>& pcAddresses, AddressCheckSteps& steps) {
    const std::string text = DottedAddress(address);
    if (address == ownAddress) {
        qCDebug(lcAddressCheck, "%s: the camera's own address: pinged, counts as free",
                text.c_str());
        PingOwnAddress(text, steps);
        return true;
    }
    const std::optional<std::string> link = DirectlyConnectedInterface(pcAddresses, address);
    if (!link)
        return PingedFree(text, steps);
    const ArpVerdict arp = steps.arp.Probe(*link, address, kArpProbeWindow);
    qCDebug(lcAddressCheck, "%s: ARP probe on %s: %s", text.c_str(), link->c_str(),
            ArpVerdictText(arp));
    switch (arp) {
        case ArpVerdict::InUse:
            return false;
        case ArpVerdict::Free:
            return true;
        case ArpVerdict::NoPermission:
        case ArpVerdict::Failed:
            break;
    }
    return NeighbourEvidence(text, *link, address, steps).Free();
}

}  // namespace tolvane
