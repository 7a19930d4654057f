// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostnet/no_reply_diagnosis_runner.h"

#include <mutex>
#include <thread>
#include <utility>

#include <QPointer>

namespace tolvane {

// Shared by the runner and its worker: the worker posts its result only under the lock and only
// while the run is not abandoned, which the runner's destructor marks under the same lock.
struct NoReplyDiagnosisRunner::Run {
    std::mutex mutex;
    bool abandoned = false;
};

NoReplyDiagnosisRunner::NoReplyDiagnosisRunner(Diagnose diagnose, QObject* parent)
    : QObject(parent), diagnose_(std::move(diagnose)) {}

NoReplyDiagnosisRunner::~NoReplyDiagnosisRunner() {
    if (!run_)
        return;
    const std::lock_guard lock(run_->mutex);
    run_->abandoned = true;
}

void NoReplyDiagnosisRunner::start(Done done) {
    done_ = std::move(done);
    if (run_)
        return;
    auto run = std::make_shared<Run>();
    run_ = run;
    std::thread([this, run, diagnose = diagnose_] {
        const NoReplyDiagnosis diagnosis = diagnose();
        const std::lock_guard lock(run->mutex);
        if (run->abandoned)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, run, diagnosis] {
                if (run_ != run)
                    return;
                run_.reset();
                if (const Done done = std::exchange(done_, nullptr))
                    done(diagnosis);
            },
            Qt::QueuedConnection);
    }).detach();
}

}  // namespace tolvane
