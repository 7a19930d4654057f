// SPDX-License-Identifier: GPL-3.0-or-later
// The camera list's refresh of a whole site, as the window runs it every 5 s: the address
// conflicts, the rows taken from the table (all statuses changed, or every row new), and the
// event loop's turn that lays the view out and paints it. Each iteration is one stall of the
// window's event loop; "worst_ms" is the longest of them. Runs on the offscreen platform.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include <QApplication>
#include <QHeaderView>

#include "camera/camera_codes.h"
#include "camera/camera_table.h"
#include "rules/address_conflicts.h"
#include "ui/main/camera_list.h"

namespace {

using tolvane::AddressConflicts;
using tolvane::CameraList;
using tolvane::CameraTable;

CameraTable siteOf(int count) {
    CameraTable cameras;
    for (int i = 0; i < count; ++i) {
        tolvane::CameraRecord& record =
            cameras.cameraTable[static_cast<std::size_t>(cameras.appendCamera())];
        record.mac = {0x02,
                      0x00,
                      0x5E,
                      0x10,
                      static_cast<std::uint8_t>(i >> 8),
                      static_cast<std::uint8_t>(i)};
        // A tenth of them new, at the factory default address.
        record.ipAddress =
            i % 10 == 0 ? tolvane::kFallbackAddress : 0x0A4D0101u + static_cast<std::uint32_t>(i);
        record.webPort = 80;
        record.networkMode = i % 10 == 0 ? tolvane::kFactoryMode : tolvane::kStaticAddressing;
        record.statusCode = 0xC100;
    }
    return cameras;
}

std::unique_ptr<CameraList> shownList() {
    auto list = std::make_unique<CameraList>();
    list->setupColumns(tolvane::UiLanguage::English);
    list->resize(list->fittingWidth(), 600);
    list->show();
    QCoreApplication::processEvents();
    return list;
}

// One refresh and the event loop's turn after it, in milliseconds.
double refreshMs(CameraList& list, const CameraTable& cameras) {
    const auto start = std::chrono::steady_clock::now();
    const AddressConflicts conflicts = tolvane::findAddressConflicts(cameras, {0x0A4D000Au});
    list.refresh(cameras, conflicts);
    QCoreApplication::processEvents();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

void report(benchmark::State& state, double worstMs) {
    state.counters["worst_ms"] = worstMs;
    state.counters["rows"] = static_cast<double>(state.range(0));
}

// Every camera answered with another status since the last refresh: every row changes. Arg 1
// sorts by status, so the proxy re-sorts every row; arg 2 also filters.
void BM_RefreshEveryRowChanged(benchmark::State& state) {
    CameraTable cameras = siteOf(static_cast<int>(state.range(0)));
    const std::unique_ptr<CameraList> list = shownList();
    if (state.range(1) >= 1)
        list->sortByColumn(4, Qt::AscendingOrder);
    if (state.range(1) >= 2)
        list->setFilterText(QStringLiteral("10.77"));
    refreshMs(*list, cameras);
    double worst = 0;
    std::uint16_t status = 0x8200;
    for (auto _ : state) {
        status = status == 0x8200 ? 0x8D00 : 0x8200;
        for (int i = 0; i < cameras.cameraCount; ++i)
            cameras.cameraTable[static_cast<std::size_t>(i)].statusCode = status;
        const double ms = refreshMs(*list, cameras);
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1000);
    }
    report(state, worst);
}
BENCHMARK(BM_RefreshEveryRowChanged)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({1000, 2})
    ->Args({250, 0})
    ->Args({20, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The first refresh after a search that a whole site answered: every row is new.
void BM_RefreshEveryRowNew(benchmark::State& state) {
    const CameraTable cameras = siteOf(static_cast<int>(state.range(0)));
    double worst = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CameraList> list = shownList();
        state.ResumeTiming();
        const double ms = refreshMs(*list, cameras);
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1000);
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    report(state, worst);
}
BENCHMARK(BM_RefreshEveryRowNew)
    ->Arg(1000)
    ->Arg(250)
    ->Arg(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
