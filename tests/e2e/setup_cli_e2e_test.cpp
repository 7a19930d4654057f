// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line set-up end to end: the built program (tolvane --setup, --apply) in the bed's
// "pc" host against emulated cameras, with the emulators' logs as the record of what went over
// the wire.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iomanip>
#include <iostream>
#include <optional>

#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include "emulator_process.h"
#include "progress_lines.h"
#include "test_bed.h"

namespace tolvane::e2e {
namespace {

// Commands of the requests in the emulator's log.
constexpr int kSetupCommand = 15;
constexpr int kRestartCommand = 17;
// A set-up takes the flow's 20 s restart wait plus a search period or two; the emulated
// cameras come back after 2 s.
constexpr int kOneSetupTimeoutMs = 90000;
const QStringList kQuickRestart{"--restart-silence", "2", "--run-seconds", "200"};

class SetupCliE2e : public testing::Test {
protected:
    // Runs tolvane in "pc" with a runtime directory of its own (its single-instance lock meets
    // no other test's), in English.
    ProcessResult tolvane(const TestBed& bed, const QStringList& arguments,
                          int timeoutMs = kOneSetupTimeoutMs) {
        const QStringList command =
            QStringList{QStringLiteral("env"), QStringLiteral("XDG_RUNTIME_DIR=") + runtime_.path(),
                        QStringLiteral("LANGUAGE="), QStringLiteral("LC_ALL=C"),
                        QStringLiteral(TOLVANE_EXECUTABLE)} +
            arguments;
        return bed.run(QStringLiteral("pc"), command, timeoutMs);
    }

    QString siteFile(const QByteArray& content) {
        const QString path = files_.filePath(QStringLiteral("site.csv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    QTemporaryDir runtime_;
    QTemporaryDir files_;
};

void expectListening(EmulatorProcess& emulator) {
    ASSERT_TRUE(emulator.waitUntilListening()) << emulator.problem().toStdString();
}

// The datagrams of one command that reached the emulator, addressed to `mac` (12 hex digits)
// when one is given.
int datagrams(const EmulatorProcess& emulator, int command, const QString& mac = {}) {
    int count = 0;
    for (const QJsonObject& datagram : emulator.events(QStringLiteral("datagram"))) {
        // The camera MAC sits at bytes 6 to 11 of the header.
        const QString target = datagram.value(QStringLiteral("hex")).toString().mid(12, 12);
        if (datagram.value(QStringLiteral("command")).toInt() == command &&
            (mac.isEmpty() || target.compare(mac, Qt::CaseInsensitive) == 0))
            ++count;
    }
    return count;
}

std::string details(const ProcessResult& result) {
    return "exit " + std::to_string(result.exitCode) + "\nout:\n" + result.out.toStdString() +
           "\nerr:\n" + result.err.toStdString();
}

TEST_F(SetupCliE2e, StaticCameraGetsANewAddressAndIsVerified) {
    TestBed bed(1);
    TOLVANE_REQUIRE_BED(bed);
    EmulatorProcess camera(
        bed, QStringLiteral("cam1"),
        QStringList{"--profile", "static", "--mac", "02:77:10:00:00:01", "--ip", "10.77.0.101"} +
            kQuickRestart);
    expectListening(camera);

    const ProcessResult result =
        tolvane(bed, {"--setup", "02:77:10:00:00:01", "--static", "10.77.0.150/24", "--gateway",
                      "10.77.0.1", "--name", "lobby", "--json"});

    ASSERT_TRUE(result.finished) << details(result);
    EXPECT_EQ(result.exitCode, 0) << details(result);
    const QJsonObject json = QJsonDocument::fromJson(result.out).object();
    EXPECT_EQ(json.value("result").toString(), "verified");
    const QJsonObject record = json.value("record").toObject();
    EXPECT_EQ(record.value("ipAddress").toInteger(), 0x0A4D0096);
    EXPECT_EQ(record.value("gateway").toInteger(), 0x0A4D0001);
    // As the set-up flow sends them: three copies of the set-up, then three of the restart.
    EXPECT_EQ(datagrams(camera, kSetupCommand), 3);
    EXPECT_EQ(datagrams(camera, kRestartCommand), 3);
    EXPECT_EQ(camera.events(QStringLiteral("online")).size(), 1);
    for (const char* step : {"searching for the camera", "is free", "acknowledged",
                             "the camera is back at 10.77.0.150, port 80", "verified"})
        EXPECT_TRUE(result.err.contains(step)) << step << "\n" << details(result);
}

TEST_F(SetupCliE2e, AddressInUseSendsNothing) {
    TestBed bed(1);
    TOLVANE_REQUIRE_BED(bed);
    EmulatorProcess camera(
        bed, QStringLiteral("cam1"),
        QStringList{"--profile", "static", "--mac", "02:77:10:00:00:01", "--ip", "10.77.0.101"} +
            kQuickRestart);
    expectListening(camera);

    const QString inUse = bed.value(QStringLiteral("TESTBED_OTHER_IP"));
    const ProcessResult result = tolvane(
        bed, {"--setup", "02:77:10:00:00:01", "--static", inUse + "/24", "--name", "lobby"});

    ASSERT_TRUE(result.finished) << details(result);
    EXPECT_EQ(result.exitCode, 4) << details(result);
    EXPECT_TRUE(result.err.contains("another device answers at " + inUse.toUtf8()))
        << details(result);
    EXPECT_GE(datagrams(camera, 13), 1) << "the search that found the camera";
    EXPECT_EQ(datagrams(camera, kSetupCommand), 0);
    EXPECT_EQ(datagrams(camera, kRestartCommand), 0);
}

TEST_F(SetupCliE2e, CameraThatNeverAcknowledgesIsNotRestarted) {
    TestBed bed(1);
    TOLVANE_REQUIRE_BED(bed);
    EmulatorProcess camera(bed, QStringLiteral("cam1"),
                           QStringList{"--profile", "static", "--mac", "02:77:10:00:00:01", "--ip",
                                       "10.77.0.101", "--ignore-setup"} +
                               kQuickRestart);
    expectListening(camera);

    const ProcessResult result =
        tolvane(bed, {"--setup", "02:77:10:00:00:01", "--port", "8080", "--name", "lobby"});

    ASSERT_TRUE(result.finished) << details(result);
    EXPECT_EQ(result.exitCode, 1) << details(result);
    EXPECT_TRUE(result.err.contains("did not acknowledge")) << details(result);
    EXPECT_EQ(datagrams(camera, kSetupCommand), 3);
    EXPECT_EQ(datagrams(camera, kRestartCommand), 0);
}

TEST_F(SetupCliE2e, ApplySetsUpTheGoodLinesAndReportsTheBadOne) {
    TestBed bed(1);
    TOLVANE_REQUIRE_BED(bed);
    EmulatorProcess cameras(bed, QStringLiteral("cam1"),
                            QStringList{"--profile", "static", "--count", "3", "--mac",
                                        "02:77:10:00:00:01", "--ip", "10.77.0.101"} +
                                kQuickRestart);
    expectListening(cameras);
    const QString file = siteFile(
        "mac,mode,address,gateway,dns1,dns2,port,name\n"
        "02:77:10:00:00:01,static,10.77.0.150/24,10.77.0.1,,,,lobby\n"
        "02:77:10:00:00:02,static,10.77.0.300/24,10.77.0.1,,,,gate\n"
        "02:77:10:00:00:03,,10.77.0.152/24,,,,8080,yard\n");

    const ProcessResult result = tolvane(bed, {"--apply", file}, 3 * kOneSetupTimeoutMs);

    ASSERT_TRUE(result.finished) << details(result);
    EXPECT_EQ(result.exitCode, 1) << details(result);
    EXPECT_TRUE(result.err.contains("line 3, column 3 (address): '10.77.0.300/24'"))
        << details(result);
    const QStringList lines = QString::fromUtf8(result.out).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 5) << details(result);
    EXPECT_TRUE(lines[0].startsWith(QLatin1String("MAC Address"))) << details(result);
    EXPECT_TRUE(lines[1].startsWith(QLatin1String("02:77:10:00:00:01  verified")));
    EXPECT_TRUE(lines[2].startsWith(QLatin1String("02:77:10:00:00:02  invalid input")));
    EXPECT_TRUE(lines[3].startsWith(QLatin1String("02:77:10:00:00:03  verified")));
    EXPECT_EQ(lines[4], "2 of 3 cameras succeeded.");
    EXPECT_EQ(datagrams(cameras, kSetupCommand, "027710000001"), 3);
    EXPECT_EQ(datagrams(cameras, kSetupCommand, "027710000002"), 0);
    EXPECT_EQ(datagrams(cameras, kRestartCommand, "027710000002"), 0);
    EXPECT_EQ(datagrams(cameras, kSetupCommand, "027710000003"), 3);
}

TEST_F(SetupCliE2e, DryRunChecksTheFileAndSendsNoSetup) {
    TestBed bed(2);
    TOLVANE_REQUIRE_BED(bed);
    EmulatorProcess first(
        bed, QStringLiteral("cam1"),
        QStringList{"--profile", "static", "--mac", "02:77:10:00:00:01", "--ip", "10.77.0.101"} +
            kQuickRestart);
    EmulatorProcess second(
        bed, QStringLiteral("cam2"),
        QStringList{"--profile", "dhcp", "--mac", "02:77:10:00:00:02", "--ip", "10.77.0.102"} +
            kQuickRestart);
    expectListening(first);
    expectListening(second);
    const QString file = siteFile(
        "mac,address,name\n"
        "02:77:10:00:00:01,10.77.0.150/24,lobby\n"
        "02:77:10:00:00:02,,gate\n"
        "02:77:10:00:00:09,,yard\n"
        "02:77:10:00:00:01,10.77.0.151/24,again\n"
        "02-77-10-00-00-0a,192.168.5.5/24,far\n");

    const ProcessResult result =
        tolvane(bed, {"--apply", file, "--dry-run", "--seconds", "2"}, kOneSetupTimeoutMs);

    ASSERT_TRUE(result.finished) << details(result);
    EXPECT_EQ(result.exitCode, 1) << details(result);
    const QString out = QString::fromUtf8(result.out);
    EXPECT_TRUE(out.contains(QLatin1String("02:77:10:00:00:01  checked"))) << details(result);
    EXPECT_TRUE(out.contains(QLatin1String("02:77:10:00:00:02  checked"))) << details(result);
    EXPECT_TRUE(out.contains(QLatin1String("02:77:10:00:00:09  not found"))) << details(result);
    EXPECT_TRUE(out.contains(QLatin1String("2 of 5 cameras succeeded."))) << details(result);
    EXPECT_TRUE(
        result.err.contains("line 5, column 1 (mac): the camera 02:77:10:00:00:01 is "
                            "also on line 2."))
        << details(result);
    EXPECT_TRUE(
        result.err.contains("line 6, column 2 (address): the address 192.168.5.5 is "
                            "outside this computer's subnet 10.77.0.0/24."))
        << details(result);
    for (const EmulatorProcess* camera : {&first, &second}) {
        EXPECT_EQ(datagrams(*camera, kSetupCommand), 0);
        EXPECT_EQ(datagrams(*camera, kRestartCommand), 0);
    }
}

// The program started in "pc" with a runtime directory of its own, in English; stopped at the
// end of the test when it still runs.
class InterruptE2e : public SetupCliE2e {
protected:
    void TearDown() override {
        if (process_)
            stopProcess(*process_);
    }

    void start(const TestBed& bed, const QStringList& arguments) {
        process_ = bed.start(
            QStringLiteral("pc"),
            QStringList{QStringLiteral("env"), QStringLiteral("XDG_RUNTIME_DIR=") + runtime_.path(),
                        QStringLiteral("LANGUAGE="), QStringLiteral("LC_ALL=C"),
                        QStringLiteral(TOLVANE_EXECUTABLE)} +
                arguments);
    }

    // Waits, at most `timeoutMs`, until standard error holds `text`.
    bool waitForError(const QByteArray& text, int timeoutMs) {
        QDeadlineTimer deadline(timeoutMs);
        while (!err_.contains(text)) {
            if (deadline.hasExpired() || process_->state() == QProcess::NotRunning)
                return false;
            process_->waitForReadyRead(100);
            err_ += process_->readAllStandardError();
        }
        return true;
    }

    void interrupt() const { ::kill(static_cast<pid_t>(process_->processId()), SIGINT); }

    // Waits, at most `timeoutMs`, for the end; its exit status, -1 if it did not end.
    int waitForEnd(int timeoutMs) {
        if (!process_->waitForFinished(timeoutMs))
            return -1;
        err_ += process_->readAllStandardError();
        out_ = process_->readAllStandardOutput();
        return process_->exitStatus() == QProcess::NormalExit ? process_->exitCode() : -1;
    }

    std::string streams() const {
        return "out:\n" + out_.toStdString() + "\nerr:\n" + err_.toStdString();
    }

    std::unique_ptr<QProcess> process_;
    QByteArray err_;
    QByteArray out_;
};

// Ctrl-C just after the first camera's set-up went out: that camera still gets its restart, the
// next line is not started, and the summary so far is printed before the program ends with 130.
TEST_F(InterruptE2e, FirstSignalRestartsTheCameraThatTookItsSetupAndReports) {
    TestBed bed(1);
    TOLVANE_REQUIRE_BED(bed);
    EmulatorProcess cameras(bed, QStringLiteral("cam1"),
                            QStringList{"--profile", "static", "--count", "2", "--mac",
                                        "02:77:10:00:00:01", "--ip", "10.77.0.101"} +
                                kQuickRestart);
    expectListening(cameras);
    const QString file = siteFile(
        "mac,port,name\n"
        "02:77:10:00:00:01,8080,lobby\n"
        "02:77:10:00:00:02,8081,gate\n");

    start(bed, {QStringLiteral("--apply"), file});
    ASSERT_TRUE(waitForError("sending the set-up", 60000)) << streams();
    QThread::msleep(350);
    interrupt();
    const int status = waitForEnd(30000);

    EXPECT_EQ(status, 130) << streams();
    EXPECT_TRUE(err_.contains("stopping:")) << streams();
    EXPECT_EQ(datagrams(cameras, kSetupCommand, "027710000001"), 3);
    EXPECT_EQ(datagrams(cameras, kRestartCommand, "027710000001"), 3);
    EXPECT_EQ(datagrams(cameras, kSetupCommand, "027710000002"), 0);
    const QStringList lines = QString::fromUtf8(out_).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4) << streams();
    EXPECT_TRUE(lines[1].startsWith(QLatin1String("02:77:10:00:00:01  interrupted"))) << streams();
    EXPECT_TRUE(lines[2].startsWith(QLatin1String("02:77:10:00:00:02  not run"))) << streams();
    EXPECT_EQ(lines[3], "0 of 2 cameras succeeded.") << streams();
}

// A second Ctrl-C while the first waits for a camera's acknowledgement ends the program at once,
// naming the camera that may hold settings it has not applied.
TEST_F(InterruptE2e, SecondSignalEndsAtOnceAndNamesThePendingCamera) {
    TestBed bed(1);
    TOLVANE_REQUIRE_BED(bed);
    EmulatorProcess camera(bed, QStringLiteral("cam1"),
                           QStringList{"--profile", "static", "--mac", "02:77:10:00:00:01", "--ip",
                                       "10.77.0.101", "--ignore-setup"} +
                               kQuickRestart);
    expectListening(camera);

    start(bed,
          {QStringLiteral("--setup"), QStringLiteral("02:77:10:00:00:01"), QStringLiteral("--port"),
           QStringLiteral("8080"), QStringLiteral("--name"), QStringLiteral("lobby")});
    ASSERT_TRUE(waitForError("sending the set-up", 60000)) << streams();
    QThread::msleep(350);
    interrupt();
    ASSERT_TRUE(waitForError("stopping:", 5000)) << streams();
    QElapsedTimer sinceSecond;
    sinceSecond.start();
    interrupt();
    const int status = waitForEnd(5000);

    EXPECT_EQ(status, 130) << streams();
    std::cout << std::fixed << std::setprecision(1)
              << "[ measured ] end after the second signal: " << sinceSecond.elapsed() << " ms\n";
    EXPECT_TRUE(
        err_.contains("the camera 02:77:10:00:00:01 holds new settings that take effect "
                      "only at its next restart."))
        << streams();
}

// The built program and its ARP helper as copies that any user may run (the build tree may sit in
// a private folder), the helper without its capability: as on a system that keeps no file
// capabilities, or a program run from a build folder.
QString stagedProgram() {
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tolvane-cli-XXXXXX"));
    static const QString path = [] {
        const QString copy = folder.filePath(QStringLiteral("tolvane"));
        const QString helper = folder.filePath(QStringLiteral("tolvane-arp-probe"));
        if (!folder.isValid() || !QFile::copy(QStringLiteral(TOLVANE_EXECUTABLE), copy) ||
            !QFile::copy(QStringLiteral(TOLVANE_ARP_PROBE), helper) ||
            ::chmod(QFile::encodeName(folder.path()).constData(), 0755) != 0 ||
            ::chmod(QFile::encodeName(copy).constData(), 0755) != 0 ||
            ::chmod(QFile::encodeName(helper).constData(), 0755) != 0) {
            ADD_FAILURE() << "the program could not be staged";
            return QString();
        }
        return copy;
    }();
    return path;
}

// The address check as "nobody", without the ARP helper's capability: the neighbour table
// decides, beside a ping.
class NeighbourTableE2e : public SetupCliE2e {
protected:
    void SetUp() override {
        constexpr uid_t kNobody = 65534;
        ASSERT_EQ(::chown(QFile::encodeName(runtime_.path()).constData(), kNobody, kNobody), 0);
    }

    bool canBecomeNobody(const TestBed& bed) const {
        return bed.run(QStringLiteral("pc"),
                       {QStringLiteral("setpriv"), QStringLiteral("--reuid=nobody"),
                        QStringLiteral("true")},
                       10000)
                   .exitCode == 0;
    }

    ProcessResult dryRunAsNobody(const TestBed& bed, const QString& address) {
        const QStringList command{QStringLiteral("setpriv"),
                                  QStringLiteral("--reuid=nobody"),
                                  QStringLiteral("--regid=nogroup"),
                                  QStringLiteral("--clear-groups"),
                                  QStringLiteral("env"),
                                  QStringLiteral("XDG_RUNTIME_DIR=") + runtime_.path(),
                                  QStringLiteral("LANGUAGE="),
                                  QStringLiteral("LC_ALL=C"),
                                  QStringLiteral("QT_LOGGING_RULES=tolvane.hostnet.debug=true"),
                                  stagedProgram(),
                                  QStringLiteral("--setup"),
                                  QStringLiteral("02:77:10:00:00:01"),
                                  QStringLiteral("--static"),
                                  address + QStringLiteral("/24"),
                                  QStringLiteral("--name"),
                                  QStringLiteral("lobby"),
                                  QStringLiteral("--dry-run")};
        return bed.run(QStringLiteral("pc"), command, kOneSetupTimeoutMs);
    }

    void inHost(const TestBed& bed, const QString& host, const QStringList& command) const {
        const ProcessResult result = bed.run(host, command, 15000);
        ASSERT_EQ(result.exitCode, 0) << command.join(' ').toStdString() << ": " << details(result);
    }
};

void expectListeningCamera(EmulatorProcess& camera) {
    ASSERT_TRUE(camera.waitUntilListening()) << camera.problem().toStdString();
}

// A neighbour that answers ARP but ignores echo, checked three times in a row: the first check
// resolves it during its ping, the next ones find its entry REACHABLE. Every one says in use.
TEST_F(NeighbourTableE2e, EchoIgnoringNeighbourIsInUseThreeTimesInARow) {
    TestBed bed(1);
    TOLVANE_REQUIRE_BED(bed);
    if (!canBecomeNobody(bed))
        GTEST_SKIP() << "no unprivileged user in this bed";
    EmulatorProcess camera(bed, QStringLiteral("cam1"),
                           {"--profile", "static", "--mac", "02:77:10:00:00:01", "--ip",
                            "10.77.0.101", "--run-seconds", "200"});
    expectListeningCamera(camera);
    inHost(bed, QStringLiteral("other"),
           {QStringLiteral("sysctl"), QStringLiteral("-qw"),
            QStringLiteral("net.ipv4.icmp_echo_ignore_all=1")});
    const QString neighbour = bed.value(QStringLiteral("TESTBED_OTHER_IP"));

    for (int run = 1; run <= 3; ++run) {
        const ProcessResult result = dryRunAsNobody(bed, neighbour);
        ASSERT_TRUE(result.finished) << details(result);
        EXPECT_EQ(result.exitCode, 4) << "run " << run << "\n" << details(result);
        const std::optional<double> seconds = checkSeconds(result.err, "another device answers");
        ASSERT_TRUE(seconds) << details(result);
        std::cout << std::fixed << std::setprecision(1) << "[ measured ] run " << run
                  << ": in use after " << *seconds << " s\n";
        if (run > 1) {
            EXPECT_TRUE(result.err.contains("the neighbour entry is REACHABLE")) << details(result);
        }
    }
}

// A neighbour that has gone (its address removed) while the pc's entry for it is STALE: the
// kernel's re-probe fails and the address is free; an address that never had an entry is free
// once the resolution during the ping fails.
TEST_F(NeighbourTableE2e, GoneNeighbourAndFreshAddressAreFree) {
    TestBed bed(1);
    TOLVANE_REQUIRE_BED(bed);
    if (!canBecomeNobody(bed))
        GTEST_SKIP() << "no unprivileged user in this bed";
    EmulatorProcess camera(bed, QStringLiteral("cam1"),
                           {"--profile", "static", "--mac", "02:77:10:00:00:01", "--ip",
                            "10.77.0.101", "--run-seconds", "200"});
    expectListeningCamera(camera);
    const QString gone = bed.value(QStringLiteral("TESTBED_OTHER_IP"));
    inHost(bed, QStringLiteral("pc"),
           {QStringLiteral("ping"), QStringLiteral("-n"), QStringLiteral("-c"), QStringLiteral("1"),
            QStringLiteral("-W"), QStringLiteral("2"), gone});
    inHost(bed, QStringLiteral("other"),
           {ipTool(), QStringLiteral("addr"), QStringLiteral("del"), gone + QStringLiteral("/24"),
            QStringLiteral("dev"), QStringLiteral("eth0")});
    inHost(bed, QStringLiteral("pc"),
           {ipTool(), QStringLiteral("neigh"), QStringLiteral("replace"), gone,
            QStringLiteral("lladdr"), bed.value(QStringLiteral("TESTBED_OTHER_MAC")),
            QStringLiteral("dev"), QStringLiteral("eth0"), QStringLiteral("nud"),
            QStringLiteral("stale")});

    const ProcessResult goneResult = dryRunAsNobody(bed, gone);
    ASSERT_TRUE(goneResult.finished) << details(goneResult);
    EXPECT_EQ(goneResult.exitCode, 0) << details(goneResult);
    EXPECT_TRUE(goneResult.err.contains("neighbour table: STALE")) << details(goneResult);
    const std::optional<double> goneSeconds = checkSeconds(goneResult.err, " is free");
    ASSERT_TRUE(goneSeconds) << details(goneResult);

    const QString fresh = bed.value(QStringLiteral("TESTBED_FREE_IP"));
    const ProcessResult freshResult = dryRunAsNobody(bed, fresh);
    ASSERT_TRUE(freshResult.finished) << details(freshResult);
    EXPECT_EQ(freshResult.exitCode, 0) << details(freshResult);
    const std::optional<double> freshSeconds = checkSeconds(freshResult.err, " is free");
    ASSERT_TRUE(freshSeconds) << details(freshResult);
    std::cout << std::fixed << std::setprecision(1) << "[ measured ] gone neighbour: free after "
              << *goneSeconds << " s; fresh address: free after " << *freshSeconds << " s\n";
}

}  // namespace
}  // namespace tolvane::e2e
