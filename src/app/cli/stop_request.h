// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>

namespace tolvane {

// A request to stop a command-line set-up, made once (by a signal, or a test) and consulted by
// whatever runs: start no further camera, let a camera that took its set-up get its restart,
// then report what was done. Emitted on the thread the object lives in.
class StopRequest : public QObject {
    Q_OBJECT

public:
    // True from the request on; a source may know of it before request() has run.
    virtual bool requested() const { return requested_; }
    // The exit status a stopped run ends with: 128 and the signal's number.
    virtual int exitStatus() const { return exitStatus_; }
    // The first request counts; later ones change nothing.
    void request(int exitStatus);

    // What to tell the user if the process has to end before the run can report: the cameras
    // that hold settings they have not applied yet. Empty when there are none.
    virtual void setPendingNote(const QByteArray& note) { pendingNote_ = note; }
    const QByteArray& pendingNote() const { return pendingNote_; }

signals:
    void stopRequested();

private:
    bool requested_ = false;
    int exitStatus_ = 0;
    QByteArray pendingNote_;
};

}  // namespace tolvane
