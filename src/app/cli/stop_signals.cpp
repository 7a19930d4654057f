// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/stop_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace tolvane {

namespace {

constexpr std::array<int, 2> kStopSignals{SIGINT, SIGTERM};
constexpr std::size_t kNoteCapacity = 4096;

// What the handler reads. The note is double-buffered: the event loop fills the buffer not in
// use and then publishes it, so a handler never sees half a note.
struct HandlerState {
    std::atomic<int> pipeWrite{-1};
    std::atomic<int> signalsSeen{0};
    std::atomic<int> firstSignal{0};
    std::array<std::array<char, kNoteCapacity>, 2> notes{};
    std::array<std::atomic<std::size_t>, 2> noteLengths{};
    std::atomic<int> currentNote{0};
};

HandlerState handlerState;
struct sigaction previousActions[kStopSignals.size()];

static_assert(std::atomic<int>::is_always_lock_free &&
                  std::atomic<std::size_t>::is_always_lock_free,
              "the signal handler reads these");

void writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0)
            return;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

extern "C" void onStopSignal(int number) {
    const int savedErrno = errno;
    if (handlerState.signalsSeen.fetch_add(1) == 0) {
        handlerState.firstSignal = number;
        const unsigned char byte = static_cast<unsigned char>(number);
        const int fd = handlerState.pipeWrite.load();
        if (fd >= 0)
            (void)::write(fd, &byte, 1);
        errno = savedErrno;
        return;
    }
    const int note = handlerState.currentNote.load();
    writeAll(STDERR_FILENO, handlerState.notes[static_cast<std::size_t>(note)].data(),
             handlerState.noteLengths[static_cast<std::size_t>(note)].load());
    ::_exit(128 + number);
}

}  // namespace

StopSignals::StopSignals() {
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    handlerState.signalsSeen = 0;
    handlerState.firstSignal = 0;
    handlerState.noteLengths[0] = 0;
    handlerState.noteLengths[1] = 0;
    handlerState.pipeWrite = pipe_[1];
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &StopSignals::readSignal);
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (int number : kStopSignals)
        sigaddset(&action.sa_mask, number);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kStopSignals.size(); ++i)
        ::sigaction(kStopSignals[i], &action, &previousActions[i]);
}

StopSignals::~StopSignals() {
    if (pipe_[0] < 0)
        return;
    for (std::size_t i = 0; i < kStopSignals.size(); ++i)
        ::sigaction(kStopSignals[i], &previousActions[i], nullptr);
    handlerState.pipeWrite = -1;
    notifier_.reset();
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

bool StopSignals::requested() const {
    return StopRequest::requested() || handlerState.signalsSeen.load() > 0;
}

int StopSignals::exitStatus() const {
    const int number = handlerState.firstSignal.load();
    return number > 0 ? 128 + number : StopRequest::exitStatus();
}

void StopSignals::setPendingNote(const QByteArray& note) {
    StopRequest::setPendingNote(note);
    const std::size_t next = handlerState.currentNote.load() == 0 ? 1 : 0;
    const std::size_t length =
        std::min<std::size_t>(static_cast<std::size_t>(note.size()), kNoteCapacity);
    std::memcpy(handlerState.notes[next].data(), note.constData(), length);
    handlerState.noteLengths[next] = length;
    handlerState.currentNote = static_cast<int>(next);
}

void StopSignals::readSignal() {
    unsigned char number = 0;
    while (::read(pipe_[0], &number, 1) == 1)
        request(128 + number);
}

}  // namespace tolvane
