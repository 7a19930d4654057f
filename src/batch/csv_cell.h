// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace tolvane {

// A CSV cell, quoted (RFC 4180) when it holds a separator, a quote, a line break or outer
// blanks, so that the site file's reader gives back exactly `text`; and, when it begins with a
// character that makes a spreadsheet read a formula (= + - @, a tab, a carriage return) or with
// the apostrophe that marks such a cell, with an apostrophe put in front, so that a spreadsheet
// shows it as text.
QString csvCell(const QString& text);
// One CSV line of `cells`, with its line break.
QString csvLine(const QStringList& cells);

// A cell read from a CSV file with the apostrophe that csvCell put in front taken off again, so
// that the reader gives back what was written. Other cells are as they are.
QString unprotectedCsvCell(const QString& cell);

}  // namespace tolvane
