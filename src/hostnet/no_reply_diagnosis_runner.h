// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QObject>

#include "hostnet/no_reply_diagnosis.h"

namespace tolvane {

// Gathers why no camera answers on a worker thread, so that reading the system (the name of
// every process, for one) never stalls the caller's event loop. One gathering runs at a time:
// a start while one runs only takes the new `done`, and the running one's result goes there.
// Results arrive on the thread the runner lives in; a gathering still running when the runner
// goes ends unobserved.
class NoReplyDiagnosisRunner : public QObject {
    Q_OBJECT

public:
    // Called on a worker thread; it must own what it uses.
    using Diagnose = std::function<NoReplyDiagnosis()>;
    using Done = std::function<void(const NoReplyDiagnosis&)>;

    explicit NoReplyDiagnosisRunner(Diagnose diagnose, QObject* parent = nullptr);
    ~NoReplyDiagnosisRunner() override;

    void start(Done done);
    bool isRunning() const { return run_ != nullptr; }

private:
    struct Run;

    Diagnose diagnose_;
    Done done_;
    std::shared_ptr<Run> run_;
};

}  // namespace tolvane
