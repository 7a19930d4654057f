// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QTreeView>

#include "camera/camera_table.h"
#include "rules/address_conflicts.h"
#include "rules/list_rows.h"
#include "text/ui_language.h"

namespace tolvane {

class CameraListModel;
class CameraListProxy;

// The camera list (control 1001): a report view with five columns and one row per camera
// record, full-row selection, several rows selectable. A sixth column, the interface each camera
// was found on, is shown while several interfaces are searched.
//
// A view over CameraListModel through CameraListProxy: a click on a column header sorts by it
// (the number column gives back the order of discovery), the filter text narrows the rows, and
// a refresh changes rows in place, so the selection, the scroll position and the sort stay.
// Rows are named by their table index, whatever order the view shows them in.
class CameraList : public QTreeView {
    Q_OBJECT
public:
    explicit CameraList(QWidget* parent = nullptr);
    ~CameraList() override;

    // Inserts the five columns of the IPv4 view.
    void setupColumns(UiLanguage language);
    // Re-creates columns 2 to 4 for `view`; the rows follow at the next refresh.
    void switchView(ListView view, UiLanguage language);
    // Takes the rows from the table: the new cameras' rows are added, changed cells updated.
    void refresh(const CameraTable& cameras, const AddressConflicts& conflicts);
    // Adds or removes the interface column after the status; rows follow at the next refresh.
    void showInterfaceColumn(bool shown);
    bool interfaceColumnShown() const;

    // The width at which every column of the current view shows in full beside the vertical
    // scroll bar that a full list has.
    int fittingWidth() const;

    ListView view() const;
    // Rows of the table listed, and those of them the filter leaves in view.
    int rowCount() const;
    int shownRowCount() const;
    int columnCount() const;
    QString headerText(int column) const;
    void setFilterText(const QString& text);

    // Table index of the first selected row in the order shown, -1 when none is.
    int firstSelectedRow() const;
    // Adds the row of table index `index` to the selection, while the filter shows it.
    void selectRow(int index);
    // Brings the row of table index `index` into view, while the filter shows it.
    void scrollToRow(int index);
    // Where the row of table index `index` is drawn, in viewport coordinates.
    QRect rowRect(int index) const;
    // Cell texts of the row of table index `index`.
    RowTexts cellTexts(int index) const;
    // Text of that row in the interface column; empty while it is not shown.
    QString interfaceText(int index) const;
    // The row's tooltip on its address: why it is marked as an address conflict, or empty.
    QString conflictTip(int index) const;

signals:
    // A double click anywhere in the list, on a row or not.
    void listDoubleClicked();
    void rowSelectionChanged();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void setColumn(int column);
    QModelIndex shownIndex(int index, int column = 0) const;

    CameraListModel* model_;
    CameraListProxy* proxy_;
    UiLanguage language_ = UiLanguage::English;
    std::array<int, kListColumnCount> columnWidths_{};
};

}  // namespace tolvane
