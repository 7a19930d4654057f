// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvane {

// The single-instance guard "TKW_Ostrel": an exclusive flock on a lock file. The kernel drops
// the lock when the holding process ends, however it ends, so a crashed or killed instance
// never blocks the next start. The descriptor is close-on-exec: programs the tool starts (the
// browser) do not inherit the lock. The lock lives in a folder that only the user can change,
// so that no other user can hold it, replace it or make it fail.
class InstanceGuard {
public:
    enum class Result { Acquired, AlreadyRunning, Failed };

    // TKW_Ostrel.lock in $XDG_RUNTIME_DIR when that is the user's private folder; otherwise in
    // <temporary directory>/tolvane-<uid>, made the user's private folder; and where another
    // user's folder, a link or a file is in the way there, in <cache>/tolvane
    // ($XDG_CACHE_HOME or ~/.cache). The last is returned even when it cannot be made private:
    // acquire() then fails.
    static QString defaultLockPath();

    explicit InstanceGuard(QString lockPath = defaultLockPath());
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    // Fails unless the lock's folder is private (isPrivateFolder) and the lock file is a regular
    // file of the user's with a single link.
    Result acquire();
    void release();
    bool held() const { return descriptor_ >= 0; }
    const QString& lockPath() const { return lockPath_; }

private:
    QString lockPath_;
    int descriptor_ = -1;
};

}  // namespace tolvane
