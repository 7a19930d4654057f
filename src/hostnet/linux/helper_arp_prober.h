// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "hostnet/address_check.h"

namespace tolvane {

// Probes by running tolvane-arp-probe, which alone may hold CAP_NET_RAW, from an argument
// vector and reading its one verdict line.
class HelperArpProber : public ArpProber {
public:
    // The helper where the running program's own installation keeps it, as the install layout
    // places it beside the program folder (<program folder>/../libexec/tolvane/, for any prefix
    // and a package unpacked anywhere), else
    // beside the program (the build tree). Only a file that no one but root or this user can
    // change counts. Empty when there is none.
    static QString LocateHelper();

    ArpVerdict Probe(const std::string& interfaceName, std::uint32_t address,
                     std::chrono::milliseconds window) override;
};

// The verdict a line of the helper's output stands for; Failed for anything unknown.
ArpVerdict ArpVerdictOf(const QByteArray& line);

}  // namespace tolvane
