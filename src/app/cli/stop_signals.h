// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QSocketNotifier>

#include "app/cli/stop_request.h"

namespace tolvane {

// SIGINT and SIGTERM as a StopRequest. The handler does no work of its own: the first signal
// writes its number to a pipe, which the event loop turns into request(); a second signal writes
// the pending note (already made signal-safe) to standard error and ends the process at once
// with 128 and its number. One at a time per process; the previous handlers come back when it
// goes.
class StopSignals : public StopRequest {
    Q_OBJECT

public:
    StopSignals();
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Already true while the first signal's byte waits in the pipe: a run busy on the event
    // loop's thread (an address check) sends nothing more once it returns.
    bool requested() const override;
    int exitStatus() const override;
    void setPendingNote(const QByteArray& note) override;

private:
    void readSignal();

    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace tolvane
