// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "hostnet/in_use_rule.h"
#include "hostnet/linux/udp_neighbour_reprober.h"

namespace tolvane {
namespace {

using namespace std::chrono_literals;

TEST(ReprobeDurationTest, IsTheDelayThenOneRetransmitTimePerProbe) {
    EXPECT_EQ(ReprobeDuration(NeighbourProbeTimes{}), 8000ms) << "the kernel's defaults";
    EXPECT_EQ(ReprobeDuration({2000ms, 2, 1, 1, 500ms}), 4000ms);
}

// One interface's folder of neighbour settings, as /proc/sys/net/ipv4/neigh/<if>/ holds it.
class NeighbourSettingsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    void Write(const char* name, const char* content) {
        QFile file(dir_.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    NeighbourProbeTimes Read() const { return ReadNeighbourProbeTimes(dir_.path().toStdString()); }

    QTemporaryDir dir_;
};

TEST_F(NeighbourSettingsTest, ReadsTheInterfacesOwnTimers) {
    Write("delay_first_probe_time", "2\n");
    Write("retrans_time_ms", "250\n");
    Write("ucast_solicit", "5\n");
    Write("app_solicit", "0\n");
    Write("mcast_resolicit", "1\n");
    const NeighbourProbeTimes times = Read();
    EXPECT_EQ(times.delayFirstProbe, 2000ms);
    EXPECT_EQ(times.retransmit, 250ms);
    EXPECT_EQ(times.unicastProbes, 5);
    EXPECT_EQ(times.applicationProbes, 0);
    EXPECT_EQ(times.multicastReprobes, 1);
}

TEST_F(NeighbourSettingsTest, KeepsTheKernelsDefaultsForMissingOrMalformedFiles) {
    Write("delay_first_probe_time", "five\n");
    Write("retrans_time_ms", "-1\n");
    Write("ucast_solicit", "3 4\n");
    Write("mcast_resolicit", "99999999999999999999\n");
    const NeighbourProbeTimes times = Read();
    const NeighbourProbeTimes defaults;
    EXPECT_EQ(times.delayFirstProbe, defaults.delayFirstProbe);
    EXPECT_EQ(times.retransmit, defaults.retransmit);
    EXPECT_EQ(times.unicastProbes, defaults.unicastProbes);
    EXPECT_EQ(times.applicationProbes, defaults.applicationProbes);
    EXPECT_EQ(times.multicastReprobes, defaults.multicastReprobes);
}

}  // namespace
}  // namespace tolvane
