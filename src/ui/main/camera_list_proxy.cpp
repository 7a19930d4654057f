// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/camera_list_proxy.h"

#include "rules/list_filter.h"
#include "ui/main/camera_list_model.h"

namespace tolvane {

CameraListProxy::CameraListProxy(CameraListModel& model, QObject* parent)
    : QSortFilterProxyModel(parent), model_(model) {
    setSourceModel(&model);
    setSortRole(CameraListModel::kSortRole);
    setDynamicSortFilter(true);
}

void CameraListProxy::setFilterText(const QString& text) {
    if (text == filterText_)
        return;
    filterText_ = text;
    invalidateRowsFilter();
}

bool CameraListProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (sourceParent.isValid())
        return false;
    return rowMatchesFilter(model_.cellTexts(sourceRow), model_.interfaceText(sourceRow),
                            filterText_);
}

}  // namespace tolvane
