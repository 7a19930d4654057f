// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/terminal_escape.h"

#include <gtest/gtest.h>

#include "qstring_printer.h"

namespace tolvane {
namespace {

TEST(TerminalEscapeTest, EveryControlCharacterIsEscaped) {
    EXPECT_EQ(escapeControls(QStringLiteral("cam\x1B[2J\n\t\x7F") + QChar(0x9B) + QChar(0xE9)),
              QStringLiteral("cam\\u001b[2J\\u000a\\u0009\\u007f\\u009b") + QChar(0xE9));
    EXPECT_EQ(escapeControls(QStringLiteral("lobby")), QStringLiteral("lobby"));
}

// The JSON writer escapes C0 itself; DEL and C1 are left to this, and the layout's own line
// breaks stay.
TEST(TerminalEscapeTest, JsonKeepsItsLayoutAndLosesDelAndC1) {
    const QString json = QStringLiteral("{\n    \"hostName\": \"a\x7F") + QChar(0x9B) +
                         QStringLiteral("b\\u001b\"\n}\n");
    EXPECT_EQ(escapeJsonControls(json.toUtf8()),
              QByteArray("{\n    \"hostName\": \"a\\u007f\\u009bb\\u001b\"\n}\n"));
}

}  // namespace
}  // namespace tolvane
