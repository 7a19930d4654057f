// SPDX-License-Identifier: GPL-3.0-or-later
#include "probe_arguments.h"

namespace tolvane {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<long> ParseProbeWindow(std::string_view text) {
    if (text.empty() || text.size() > 5)
        return std::nullopt;
    long value = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > kLongestProbeWindowMs)
        return std::nullopt;
    return value;
}

std::optional<std::uint32_t> ParseProbeTarget(std::string_view text) {
    std::uint32_t address = 0;
    int parts = 0;
    std::size_t at = 0;
    while (parts < 4) {
        std::size_t end = at;
        while (end < text.size() && IsDigit(text[end]))
            ++end;
        const std::size_t length = end - at;
        if (length == 0 || length > 3 || (length > 1 && text[at] == '0'))
            return std::nullopt;
        unsigned value = 0;
        for (std::size_t i = at; i < end; ++i)
            value = value * 10 + static_cast<unsigned>(text[i] - '0');
        if (value > 255)
            return std::nullopt;
        address = address << 8 | value;
        ++parts;
        if (parts < 4) {
            if (end >= text.size() || text[end] != '.')
                return std::nullopt;
            at = end + 1;
        } else if (end != text.size()) {
            return std::nullopt;
        }
    }
    return address;
}

bool IsUnicastAddress(std::uint32_t address) {
    const std::uint32_t first = address >> 24;
    return first != 0 && first != 127 && first < 224;
}

bool IsSubnetEdge(std::uint32_t address, std::uint32_t subnetAddress, std::uint32_t mask) {
    // /31 and /32 subnets have no network or broadcast address (RFC 3021).
    if (~mask <= 1 || (address & mask) != (subnetAddress & mask))
        return false;
    const std::uint32_t host = address & ~mask;
    return host == 0 || host == ~mask;
}

}  // namespace tolvane
