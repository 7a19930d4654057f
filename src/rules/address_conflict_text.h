// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "rules/address_conflicts.h"

namespace tolvane {

// The line under the camera list, and the warning of the listing, in the interface language:
// how many cameras use each address in conflict (the first three conflicts; a count of the
// others), then what to do. Empty when there is no conflict.
QString addressConflictText(const AddressConflicts& found);

}  // namespace tolvane
