// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace tolvane {

class CameraListModel;

// The camera list as the user arranges it: sorted by the column whose header was clicked (each
// by its CameraListModel::kSortRole value, so the number column gives back the order of
// discovery and ties keep it) and narrowed to the rows that the filter text finds
// (rowMatchesFilter). A refresh of the model re-sorts and re-filters the rows it changed.
class CameraListProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit CameraListProxy(CameraListModel& model, QObject* parent = nullptr);

    void setFilterText(const QString& text);
    const QString& filterText() const { return filterText_; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    CameraListModel& model_;
    QString filterText_;
};

}  // namespace tolvane
