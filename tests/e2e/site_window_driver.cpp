// SPDX-License-Identifier: GPL-3.0-or-later
// Site window driver for the measurements of a whole site (scripts/measure-site.sh): the real
// MainDialog (offscreen) with its CameraSocket and LinuxHostInfo in the test bed's "pc" host,
// for a given time. It prints one JSON object on standard output:
//
//   {"expected": N, "rows": <rows listed at the end>,
//    "listedMs": <monotonic ms at which the list first showed N rows, or null>,
//    "worstStallMs": <the longest a 1 ms probe timer was kept waiting>}
//
// Monotonic times are those of the emulator's log, so a search's time there and "listedMs"
// give the time from the search to the whole site in the list.
//
//   site_window_driver --seconds S --expect N
#include <chrono>
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTimer>

#include "camera/camera_table.h"
#include "hostnet/address_check_runner.h"
#include "hostnet/linux/linux_host_info.h"
#include "recording_launcher.h"
#include "scripted_prompter.h"
#include "stall_probe.h"
#include "ui/main/camera_list.h"
#include "ui/main/main_dialog.h"

namespace {

using namespace tolvane;

constexpr int kWatchMs = 1;

qint64 monotonicMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int fail(const char* message) {
    std::fprintf(stderr, "site_window_driver: %s\n", message);
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Run time."),
                                     QStringLiteral("n"));
    const QCommandLineOption expect(QStringLiteral("expect"),
                                    QStringLiteral("Cameras of the site."), QStringLiteral("n"));
    parser.addOptions({seconds, expect});
    parser.process(app);
    bool secondsOk = false;
    bool expectOk = false;
    const int runSeconds = parser.value(seconds).toInt(&secondsOk);
    const int expected = parser.value(expect).toInt(&expectOk);
    if (!secondsOk || runSeconds <= 0 || runSeconds > 300)
        return fail("--seconds takes 1 to 300");
    if (!expectOk || expected <= 0 || expected > CameraTable::kCapacity)
        return fail("--expect takes a number of cameras");

    CameraTable cameras;
    test::RecordingLauncher launcher;
    test::ScriptedPrompter prompter;
    MainDialog window(cameras, std::make_unique<LinuxHostInfo>(), SocketEndpoints{}, launcher,
                      prompter, []() -> std::unique_ptr<AddressChecker> {
                          return std::make_unique<AddressCheckRunner>(LinuxAddressCheck());
                      });
    window.show();
    const test::StallProbe probe(1);

    QJsonValue listedMs;
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (listedMs.isNull() && window.cameraList()->rowCount() >= expected)
            listedMs = monotonicMs();
    });
    watch.start(kWatchMs);
    QTimer::singleShot(runSeconds * 1000, &app, &QCoreApplication::quit);
    QApplication::exec();

    QJsonObject result{{QStringLiteral("expected"), expected},
                       {QStringLiteral("rows"), window.cameraList()->rowCount()},
                       {QStringLiteral("listedMs"), listedMs}};
    probe.addTo(result);
    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    return 0;
}
