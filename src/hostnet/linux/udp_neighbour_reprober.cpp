// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostnet/linux/udp_neighbour_reprober.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>

namespace tolvane {

namespace {

constexpr std::uint16_t kDiscardPort = 9;
// Far beyond any sensible setting; a larger number in a file is taken as unreadable.
constexpr long kLongestSetting = 600000;

std::optional<long> ReadNumber(const std::string& path) {
    std::ifstream file(path);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || rest == text.data() || value < 0 || value > kLongestSetting)
        return std::nullopt;
    for (const char* c = rest; c != end; ++c) {
        if (*c != '\n')
            return std::nullopt;
    }
    return value;
}

// An interface name as a single path component.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

NeighbourProbeTimes ReadNeighbourProbeTimes(const std::string& folder) {
    NeighbourProbeTimes times;
    if (const auto seconds = ReadNumber(folder + "/delay_first_probe_time"))
        times.delayFirstProbe = std::chrono::seconds(*seconds);
    if (const auto ms = ReadNumber(folder + "/retrans_time_ms"))
        times.retransmit = std::chrono::milliseconds(*ms);
    if (const auto count = ReadNumber(folder + "/ucast_solicit"))
        times.unicastProbes = static_cast<int>(*count);
    if (const auto count = ReadNumber(folder + "/app_solicit"))
        times.applicationProbes = static_cast<int>(*count);
    if (const auto count = ReadNumber(folder + "/mcast_resolicit"))
        times.multicastReprobes = static_cast<int>(*count);
    return times;
}

UdpNeighbourReprober::UdpNeighbourReprober(std::string settings) : settings_(std::move(settings)) {}

std::chrono::milliseconds UdpNeighbourReprober::Reprobe(const std::string& interfaceName,
                                                        std::uint32_t address) {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd >= 0) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(kDiscardPort);
        to.sin_addr.s_addr = htonl(address);
        // A failed send leaves the entry as it was; the check then waits out the time in vain
        // and counts the address in use.
        sendto(fd, nullptr, 0, MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&to), sizeof to);
        close(fd);
    }
    const NeighbourProbeTimes times = IsPlainName(interfaceName)
                                          ? ReadNeighbourProbeTimes(settings_ + '/' + interfaceName)
                                          : NeighbourProbeTimes{};
    return ReprobeDuration(times);
}

}  // namespace tolvane
