// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/site_file_text.h"

#include <optional>

#include "text/string_table.h"

namespace tolvane {

namespace {

// The length of the well-formed UTF-8 sequence at `at` (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF), or none.
std::optional<qsizetype> sequenceLength(const QByteArray& bytes, qsizetype at) {
    const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return std::nullopt;
    }
    if (at + length > bytes.size())
        return std::nullopt;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return std::nullopt;
    for (qsizetype i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return std::nullopt;
    }
    return length;
}

}  // namespace

std::variant<QString, InputError> decodeSiteFile(const QByteArray& bytes) {
    int line = 1;
    int character = 1;
    for (qsizetype at = 0; at < bytes.size();) {
        const std::optional<qsizetype> length = sequenceLength(bytes, at);
        if (!length)
            return InputError{uiText(StringId::CliWhereLineCharacter).arg(line).arg(character),
                              uiText(StringId::CliNotUtf8)};
        if (bytes[at] == '\n') {
            ++line;
            character = 1;
        } else {
            ++character;
        }
        at += *length;
    }
    return QString::fromUtf8(bytes);
}

}  // namespace tolvane
