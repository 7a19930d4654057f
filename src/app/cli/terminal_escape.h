// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace tolvane {

// Whether standard output is a terminal, where text a camera supplies must not reach as control
// characters (a name holding an escape sequence could rewrite the screen).
bool standardOutputIsTerminal();

// Every control character (C0, DEL, C1) of `text` written as \u00XX.
QString escapeControls(const QString& text);

// JSON for a terminal: the JSON writer escapes C0 control characters itself but leaves DEL and
// C1 ones as they are; these become \u00XX too. They occur only inside strings, where the
// escape means the same character.
QByteArray escapeJsonControls(const QByteArray& json);

}  // namespace tolvane
