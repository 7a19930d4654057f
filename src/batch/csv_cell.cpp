// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/csv_cell.h"

namespace tolvane {

namespace {

constexpr QChar kProtection = QLatin1Char('\'');

bool startsAsFormula(const QString& text) {
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    return first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-') ||
           first == QLatin1Char('@') || first == QLatin1Char('\t') || first == QLatin1Char('\r') ||
           first == kProtection;
}

}  // namespace

QString csvCell(const QString& text) {
    const QString cell = startsAsFormula(text) ? kProtection + text : text;
    if (!cell.contains(QLatin1Char(',')) && !cell.contains(QLatin1Char('"')) &&
        !cell.contains(QLatin1Char('\n')) && !cell.contains(QLatin1Char('\r')) &&
        cell.trimmed() == cell)
        return cell;
    return QLatin1Char('"') + QString(cell).replace(QLatin1String("\""), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

QString csvLine(const QStringList& cells) {
    QStringList quoted;
    for (const QString& cell : cells)
        quoted << csvCell(cell);
    return quoted.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QString unprotectedCsvCell(const QString& cell) {
    if (cell.startsWith(kProtection) && startsAsFormula(cell.mid(1)))
        return cell.mid(1);
    return cell;
}

}  // namespace tolvane
