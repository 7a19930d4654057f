// SPDX-License-Identifier: GPL-3.0-or-later
// tolvane-arp-probe INTERFACE ADDRESS WINDOW_MS
//
// Sends three address-resolution probes for ADDRESS on INTERFACE, spread over WINDOW_MS, and
// listens until the window ends or a host shows itself. Prints exactly one line: "in-use",
// "free", "no-permission" (the packet socket needs CAP_NET_RAW) or "failed" (also for an
// ADDRESS that no single host may hold, an INTERFACE that is not an Ethernet link, or a
// WINDOW_MS that is not 1 to 10000 in digits). CAP_NET_RAW serves to open the packet socket
// only: every capability is given up right after.

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/capability.h>
#include <linux/if_ether.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "arp_frame.h"
#include "probe_arguments.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kProbes = 3;

int Verdict(const char* line) {
    std::puts(line);
    return 0;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The Ethernet hardware address of an interface that is neither loopback nor another kind of
// link, read without any privilege.
bool ReadEthernetAddress(const char* interfaceName, tolvane::HardwareAddress& address) {
    const Descriptor query(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    ifreq request{};
    std::strncpy(request.ifr_name, interfaceName, IFNAMSIZ - 1);
    if (query.get() < 0 || ioctl(query.get(), SIOCGIFFLAGS, &request) != 0 ||
        (request.ifr_flags & IFF_LOOPBACK) != 0)
        return false;
    if (ioctl(query.get(), SIOCGIFHWADDR, &request) != 0 ||
        request.ifr_hwaddr.sa_family != ARPHRD_ETHER)
        return false;
    std::memcpy(address.data(), request.ifr_hwaddr.sa_data, address.size());
    return true;
}

// True when `target` is the network or broadcast address of one of the interface's subnets.
bool IsEdgeOfALinkSubnet(const char* interfaceName, std::uint32_t target) {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return true;
    bool edge = false;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr || entry->ifa_netmask == nullptr ||
            entry->ifa_addr->sa_family != AF_INET ||
            std::strcmp(entry->ifa_name, interfaceName) != 0)
            continue;
        const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        const auto* mask = reinterpret_cast<const sockaddr_in*>(entry->ifa_netmask);
        edge = edge || tolvane::IsSubnetEdge(target, ntohl(address->sin_addr.s_addr),
                                             ntohl(mask->sin_addr.s_addr));
    }
    freeifaddrs(list);
    return edge;
}

// Gives up every capability, effective, permitted and inheritable.
bool DropCapabilities() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    return syscall(SYS_capset, &header, data) == 0;
}

// True when a host showed itself before `until`.
bool HeardHolder(int fd, std::uint32_t target, const tolvane::HardwareAddress& self,
                 Clock::time_point until) {
    for (auto now = Clock::now(); now < until; now = Clock::now()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now);
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            continue;
        std::uint8_t message[256];
        sockaddr_ll from{};
        socklen_t fromLength = sizeof from;
        const ssize_t size = recvfrom(fd, message, sizeof message, MSG_DONTWAIT,
                                      reinterpret_cast<sockaddr*>(&from), &fromLength);
        // A packet socket also sees this program's own probes leave.
        if (size > 0 && from.sll_pkttype != PACKET_OUTGOING &&
            tolvane::ShowsAddressHolder({message, static_cast<std::size_t>(size)}, target, self)) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || std::strlen(argv[1]) >= IFNAMSIZ)
        return Verdict("failed");
    const std::optional<std::uint32_t> parsedTarget = tolvane::ParseProbeTarget(argv[2]);
    const std::optional<long> windowMs = tolvane::ParseProbeWindow(argv[3]);
    if (!parsedTarget || !windowMs || !tolvane::IsUnicastAddress(*parsedTarget))
        return Verdict("failed");
    const std::uint32_t target = *parsedTarget;
    const int interfaceIndex = static_cast<int>(if_nametoindex(argv[1]));
    tolvane::HardwareAddress self{};
    if (interfaceIndex == 0 || !ReadEthernetAddress(argv[1], self) ||
        IsEdgeOfALinkSubnet(argv[1], target))
        return Verdict("failed");

    const Descriptor packets(socket(AF_PACKET, SOCK_DGRAM | SOCK_CLOEXEC, htons(ETH_P_ARP)));
    const int openError = errno;
    if (!DropCapabilities())
        return Verdict("failed");
    const int fd = packets.get();
    if (fd < 0)
        return Verdict(openError == EPERM || openError == EACCES ? "no-permission" : "failed");
    sockaddr_ll link{};
    link.sll_family = AF_PACKET;
    link.sll_protocol = htons(ETH_P_ARP);
    link.sll_ifindex = interfaceIndex;
    if (bind(fd, reinterpret_cast<const sockaddr*>(&link), sizeof link) != 0)
        return Verdict("failed");

    const auto probe = tolvane::BuildArpProbe(self, target);
    sockaddr_ll broadcast = link;
    broadcast.sll_halen = ETH_ALEN;
    std::memset(broadcast.sll_addr, 0xFF, ETH_ALEN);
    const auto start = Clock::now();
    const auto window = std::chrono::milliseconds(*windowMs);
    for (int i = 1; i <= kProbes; ++i) {
        if (sendto(fd, probe.data(), probe.size(), 0, reinterpret_cast<const sockaddr*>(&broadcast),
                   sizeof broadcast) < 0) {
            return Verdict("failed");
        }
        if (HeardHolder(fd, target, self, start + window * i / kProbes))
            return Verdict("in-use");
    }
    return Verdict("free");
}
