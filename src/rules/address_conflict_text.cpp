// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/address_conflict_text.h"

#include <QChar>
#include <QStringList>

#include "text/string_table.h"

namespace tolvane {

namespace {

constexpr std::size_t kConflictsNamed = 3;

QString dottedAddress(std::uint32_t address) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xFFu)
        .arg((address >> 8) & 0xFFu)
        .arg(address & 0xFFu);
}

QString conflictSentence(const AddressConflict& conflict) {
    const QString address = dottedAddress(conflict.address);
    const auto count = static_cast<int>(conflict.cameras.size());
    if (!conflict.thisComputer)
        return uiText(StringId::ConflictCamerasShareAddress).arg(count).arg(address);
    if (count == 1)
        return uiText(StringId::ConflictCameraUsesComputerAddress).arg(address);
    return uiText(StringId::ConflictCamerasUseComputerAddress).arg(count).arg(address);
}

}  // namespace

QString addressConflictText(const AddressConflicts& found) {
    if (found.conflicts.empty())
        return {};
    QStringList sentences;
    for (std::size_t i = 0; i < found.conflicts.size() && i < kConflictsNamed; ++i)
        sentences << conflictSentence(found.conflicts[i]);
    if (found.conflicts.size() > kConflictsNamed)
        sentences << uiText(StringId::ConflictMoreAddresses)
                         .arg(static_cast<int>(found.conflicts.size() - kConflictsNamed));
    sentences << uiText(StringId::ConflictAdvice);
    // Sentences end in a full stop and a blank, or in an ideographic full stop alone.
    QString text;
    for (const QString& sentence : sentences) {
        if (!text.isEmpty() && !text.endsWith(QChar(0x3002)))
            text += QLatin1Char(' ');
        text += sentence;
    }
    return text;
}

}  // namespace tolvane
