// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/terminal_escape.h"

#include <unistd.h>

namespace tolvane {

namespace {

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

QString escaped(char32_t c) {
    return QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
}

}  // namespace

bool standardOutputIsTerminal() {
    return ::isatty(STDOUT_FILENO) == 1;
}

QString escapeControls(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text)
        result += isControl(c.unicode()) ? escaped(c.unicode()) : QString(c);
    return result;
}

QByteArray escapeJsonControls(const QByteArray& json) {
    const QString text = QString::fromUtf8(json);
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        result += u >= 0x7F && u <= 0x9F ? escaped(u) : QString(c);
    }
    return result.toUtf8();
}

}  // namespace tolvane
