// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tolvane {

// The longest listening window the helper accepts.
inline constexpr long kLongestProbeWindowMs = 10000;

// A listening window in milliseconds written as digits only (no sign, blank or suffix), from 1
// to kLongestProbeWindowMs.
std::optional<long> ParseProbeWindow(std::string_view text);

// An IPv4 address in dotted decimal, exactly four numbers 0 to 255 without leading zeros or
// blanks, in host order.
std::optional<std::uint32_t> ParseProbeTarget(std::string_view text);

// True for an address that one host may hold: not 0.0.0.0/8, loopback, multicast, the reserved
// block or the broadcast address.
bool IsUnicastAddress(std::uint32_t address);

// True when `address` is the network or broadcast address of a subnet (address and mask) with
// room for hosts beside them, so that no host holds it.
bool IsSubnetEdge(std::uint32_t address, std::uint32_t subnetAddress, std::uint32_t mask);

}  // namespace tolvane
