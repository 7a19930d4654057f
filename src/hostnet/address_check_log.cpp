// SPDX-License-Identifier: GPL-3.0-or-later
#include "hostnet/address_check_log.h"

namespace tolvane {

Q_LOGGING_CATEGORY(lcAddressCheck, "tolvane.hostnet", QtInfoMsg)

}  // namespace tolvane
