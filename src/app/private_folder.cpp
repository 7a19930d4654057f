// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/private_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QFile>

namespace tolvane {

namespace {

constexpr mode_t kOwnerOnly = S_IRWXU;
constexpr mode_t kGroupAndOthers = S_IRWXG | S_IRWXO;

// lstat: a symbolic link is reported as itself, never as the folder it points to.
bool ownFolder(const QByteArray& path, struct stat& status) {
    return ::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid();
}

}  // namespace

bool isPrivateFolder(const QString& path) {
    struct stat status {};
    return !path.isEmpty() && ownFolder(QFile::encodeName(path), status) &&
           (status.st_mode & kGroupAndOthers) == 0;
}

bool makePrivateFolder(const QString& path) {
    if (path.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), kOwnerOnly) != 0 && errno != EEXIST)
        return false;
    struct stat status {};
    if (!ownFolder(name, status))
        return false;
    if ((status.st_mode & kGroupAndOthers) != 0 && ::chmod(name.constData(), kOwnerOnly) != 0)
        return false;
    return isPrivateFolder(path);
}

}  // namespace tolvane
