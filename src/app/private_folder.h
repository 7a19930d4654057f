// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvane {

// True when `path` is a folder that no one but this user (and root) can change or look into: a
// directory itself, not a symbolic link, owned by the user, without access for group or others.
bool isPrivateFolder(const QString& path);

// Makes `path` such a folder: creates it (mode 0700, its parent must exist) when it is missing,
// and narrows its mode when the user owns it. False when something else is in the way: another
// user's folder, a symbolic link, a file.
bool makePrivateFolder(const QString& path);

}  // namespace tolvane
