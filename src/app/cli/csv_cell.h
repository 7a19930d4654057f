// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tolvane {

// One cell as --list --csv writes it: quoted (RFC 4180) when it holds a separator, a quote, a
// line break or outer blanks; and, when it begins with a character that makes a spreadsheet
// read a formula (= + - @, a tab, a carriage return) or with the apostrophe that marks such a
// cell, with an apostrophe put in front, so that the spreadsheet shows it as text.
QString csvCell(const QString& text);

// A cell read from a site file with the apostrophe that csvCell put in front taken off again, so
// that --apply reads what --list --csv wrote unchanged. Other cells are as they are.
QString unprotectedCsvCell(const QString& cell);

}  // namespace tolvane
