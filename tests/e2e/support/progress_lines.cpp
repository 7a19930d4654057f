// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_lines.h"

#include <QList>

namespace tolvane::e2e {

std::optional<double> secondsBetween(const QByteArray& standardError, const char* from,
                                     const char* to) {
    std::optional<double> began;
    for (const QByteArray& line : standardError.split('\n')) {
        const qsizetype end = line.indexOf(" s]");
        if (!line.startsWith('[') || end < 0)
            continue;
        const double at = line.mid(1, end - 1).trimmed().toDouble();
        if (!began && line.contains(from))
            began = at;
        else if (began && line.contains(to))
            return at - *began;
    }
    return std::nullopt;
}

}  // namespace tolvane::e2e
