// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance_guard.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/private_folder.h"

namespace tolvane {

namespace {

const QString kLockName = QStringLiteral("TKW_Ostrel.lock");

QString cacheFolder() {
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() || QDir::isRelativePath(cache)) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty())
            return QString();
        cache = home + QStringLiteral("/.cache");
    }
    QDir().mkpath(cache);
    return cache + QStringLiteral("/tolvane");
}

// Only a lock file that this user made and that has no other name can stand for the lock.
bool isOwnLockFile(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_uid == ::getuid() && status.st_nlink == 1;
}

}  // namespace

QString InstanceGuard::defaultLockPath() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime))
        return runtime + QLatin1Char('/') + kLockName;
    const QString temporary = QDir::tempPath() + QStringLiteral("/tolvane-%1").arg(::getuid());
    if (makePrivateFolder(temporary))
        return temporary + QLatin1Char('/') + kLockName;
    const QString cache = cacheFolder();
    makePrivateFolder(cache);
    return cache + QLatin1Char('/') + kLockName;
}

InstanceGuard::InstanceGuard(QString lockPath) : lockPath_(std::move(lockPath)) {}

InstanceGuard::~InstanceGuard() {
    release();
}

InstanceGuard::Result InstanceGuard::acquire() {
    if (held()) {
        return Result::Acquired;
    }
    if (!isPrivateFolder(QFileInfo(lockPath_).path())) {
        return Result::Failed;
    }
    const int descriptor = ::open(QFile::encodeName(lockPath_).constData(),
                                  O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (descriptor < 0) {
        return Result::Failed;
    }
    if (!isOwnLockFile(descriptor)) {
        ::close(descriptor);
        return Result::Failed;
    }
    int status;
    do {
        status = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (status != 0 && errno == EINTR);
    if (status != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(descriptor);
        return busy ? Result::AlreadyRunning : Result::Failed;
    }
    descriptor_ = descriptor;
    return Result::Acquired;
}

void InstanceGuard::release() {
    if (!held()) {
        return;
    }
    // The file stays: removing it could let a starting instance lock a fresh inode while another
    // still holds the old one.
    ::flock(descriptor_, LOCK_UN);
    ::close(descriptor_);
    descriptor_ = -1;
}

}  // namespace tolvane
