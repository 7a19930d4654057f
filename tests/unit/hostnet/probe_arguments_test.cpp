// SPDX-License-Identifier: GPL-3.0-or-later
#include "probe_arguments.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(ProbeArgumentsTest, WindowIsDigitsOnlyWithinItsRange) {
    EXPECT_EQ(ParseProbeWindow("1000"), 1000);
    EXPECT_EQ(ParseProbeWindow("1"), 1);
    EXPECT_EQ(ParseProbeWindow("10000"), 10000);
    for (const char* refused :
         {"", "0", "10001", "+50", "-5", " 50", "50 ", "50x", "0x10", "1e3", "999999999999"})
        EXPECT_FALSE(ParseProbeWindow(refused)) << refused;
}

TEST(ProbeArgumentsTest, TargetIsExactlyFourNumbers) {
    EXPECT_EQ(ParseProbeTarget("10.77.0.253"), 0x0A4D00FDu);
    EXPECT_EQ(ParseProbeTarget("192.168.0.1"), 0xC0A80001u);
    for (const char* refused : {"", "10.77.0", "10.77.0.253.1", "10.77.0.256", "10.77.00.1",
                                " 10.77.0.1", "10.77.0.1 ", "10.77.0.+1", "010.77.0.1", "a.b.c.d"})
        EXPECT_FALSE(ParseProbeTarget(refused)) << refused;
}

TEST(ProbeArgumentsTest, OnlyAddressesThatOneHostMayHoldAreUnicast) {
    EXPECT_TRUE(IsUnicastAddress(0x0A4D00FDu));
    EXPECT_TRUE(IsUnicastAddress(0xC0A800FFu)) << "the edge of a subnet depends on its mask";
    EXPECT_FALSE(IsUnicastAddress(0x00000000u));
    EXPECT_FALSE(IsUnicastAddress(0x00010203u));
    EXPECT_FALSE(IsUnicastAddress(0x7F000001u));
    EXPECT_FALSE(IsUnicastAddress(0xE0000001u));
    EXPECT_FALSE(IsUnicastAddress(0xF0000001u));
    EXPECT_FALSE(IsUnicastAddress(0xFFFFFFFFu));
}

TEST(ProbeArgumentsTest, NetworkAndBroadcastAddressesOfASubnetAreItsEdges) {
    constexpr std::uint32_t kPc = 0x0A4D000Au;  // 10.77.0.10
    EXPECT_TRUE(IsSubnetEdge(0x0A4D00FFu, kPc, 0xFFFFFF00u));
    EXPECT_TRUE(IsSubnetEdge(0x0A4D0000u, kPc, 0xFFFFFF00u));
    EXPECT_FALSE(IsSubnetEdge(0x0A4D00FEu, kPc, 0xFFFFFF00u));
    EXPECT_FALSE(IsSubnetEdge(0x0A4E00FFu, kPc, 0xFFFFFF00u)) << "another subnet";
    EXPECT_FALSE(IsSubnetEdge(0x0A4D000Bu, kPc, 0xFFFFFFFEu)) << "a /31 has no edges";
}

}  // namespace
}  // namespace tolvane
