// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

namespace tolvane {

// How each address check decided: the method (ARP probe, neighbour table, ping) and what it saw.
// Off unless asked for, e.g. QT_LOGGING_RULES="tolvane.hostnet.debug=true"; it goes to standard
// error, never among a command's results.
Q_DECLARE_LOGGING_CATEGORY(lcAddressCheck)

}  // namespace tolvane
