// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QByteArray>

namespace tolvane::e2e {

// Seconds between the first progress line of a command-line set-up that contains `from` and the
// next one after it that contains `to`, read from the lines' times ("[   0.8 s] MAC ...").
std::optional<double> secondsBetween(const QByteArray& standardError, const char* from,
                                     const char* to);

// From the start of the address check to its verdict.
inline std::optional<double> checkSeconds(const QByteArray& standardError, const char* verdict) {
    return secondsBetween(standardError, "checking that no other device answers", verdict);
}

}  // namespace tolvane::e2e
