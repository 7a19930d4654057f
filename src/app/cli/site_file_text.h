// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <variant>

#include <QByteArray>
#include <QString>

#include "app/cli/input_error.h"

namespace tolvane {

// The most a site file may hold: a site of cameras needs a few kilobytes.
inline constexpr qint64 kSiteFileLimitBytes = 1024 * 1024;

// The text of a site file's bytes, which must be UTF-8; the first byte that is not is refused
// with its line and character. Nothing is replaced or guessed: a name in another encoding would
// reach the camera as something else.
std::variant<QString, InputError> decodeSiteFile(const QByteArray& bytes);

}  // namespace tolvane
