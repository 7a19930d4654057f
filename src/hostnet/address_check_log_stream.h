// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace tolvane {

// Collects written text and hands each whole line to the address check's debug log.
class AddressCheckLogBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override;

private:
    std::string line_;
};

// A stream for the check's diagnostics (an accepted echo reply, say): each line goes to the
// debug log on standard error, so that standard output carries a command's results only.
class AddressCheckLogStream : private AddressCheckLogBuffer, public std::ostream {
public:
    AddressCheckLogStream() : std::ostream(this) {}
};

}  // namespace tolvane
