// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QAbstractTableModel>
#include <QIcon>
#include <QString>
#include <QVariant>

#include "camera/camera_table.h"
#include "rules/address_conflicts.h"
#include "rules/list_rows.h"
#include "text/ui_language.h"

namespace tolvane {

// The rows of the camera list as the last refresh found them: one per record of the camera
// table, in table order, so a row's number is its table index plus one for the whole run. A
// refresh adds the rows of the cameras that are new and changes only the cells whose texts
// changed, so that a view over it keeps its selection, scroll position and sort. Between two
// refreshes the rows stay as they are, whatever the table does.
//
// Besides the five cells of the view in use, a sixth column holds each camera's interface while
// it is shown. A camera in an address conflict has a warning icon and a tooltip on its address
// (IPv4 view). SortRole gives each cell the value it sorts by: the table index for the number,
// the MAC and address as numbers, the port as a number, the texts of the others.
class CameraListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kSortRole = Qt::UserRole;
    static constexpr int kInterfaceColumn = kListColumnCount;

    // `conflictIcon` marks the address of a camera in an address conflict.
    explicit CameraListModel(QIcon conflictIcon, QObject* parent = nullptr);

    // Takes the rows from the table: the new cameras' rows are appended, changed cells updated.
    void refresh(const CameraTable& cameras, const AddressConflicts& conflicts);
    // The column titles follow at once; the rows at the next refresh.
    void setView(ListView view, UiLanguage language);
    ListView view() const { return view_; }
    // Adds or removes the interface column; its cells follow at the next refresh.
    void setInterfaceColumnShown(bool shown);
    bool interfaceColumnShown() const { return interfaceShown_; }
    // Whether the model has its columns (the window's set-up gives them).
    bool hasColumns() const { return hasColumns_; }

    // The five cell texts and the interface of the row of table index `index`.
    RowTexts cellTexts(int index) const;
    QString interfaceText(int index) const;
    // The column title of `column`.
    QString title(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct Row {
        RowTexts texts;
        QString interface;
        quint64 macKey = 0;
        QVariant addressKey;
        int portKey = 0;
        QString conflictTip;

        bool operator==(const Row&) const = default;
    };

    Row rowOf(const CameraRecord& record, int index, const AddressConflict* conflict) const;
    QVariant sortKey(const Row& row, int index, int column) const;

    std::vector<Row> rows_;
    ListView view_ = ListView::IPv4;
    UiLanguage language_ = UiLanguage::English;
    bool hasColumns_ = false;
    bool interfaceShown_ = false;
    QIcon conflictIcon_;
};

}  // namespace tolvane
