// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "hostnet/address_check.h"

namespace tolvane {

// Re-probes with one empty UDP datagram to the discard port, which any process may send; the
// re-probe time comes from the interface's neighbour settings.
class UdpNeighbourReprober : public NeighbourReprober {
public:
    // `settings` holds a folder of neighbour settings per interface; tests point it elsewhere.
    explicit UdpNeighbourReprober(std::string settings = "/proc/sys/net/ipv4/neigh");

    std::chrono::milliseconds Reprobe(const std::string& interfaceName,
                                      std::uint32_t address) override;

private:
    std::string settings_;
};

// The re-probe timers in one interface's folder of neighbour settings (delay_first_probe_time in
// seconds, retrans_time_ms, ucast_solicit, app_solicit, mcast_resolicit); the kernel's defaults
// for a file that is missing or unreadable.
NeighbourProbeTimes ReadNeighbourProbeTimes(const std::string& folder);

}  // namespace tolvane
