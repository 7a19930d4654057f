// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/stop_request.h"

namespace tolvane {

void StopRequest::request(int exitStatus) {
    if (requested_)
        return;
    requested_ = true;
    exitStatus_ = exitStatus;
    emit stopRequested();
}

}  // namespace tolvane
