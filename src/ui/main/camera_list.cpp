// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/camera_list.h"

#include <algorithm>

#include <QHeaderView>
#include <QScrollBar>

#include "ui/main/camera_list_model.h"
#include "ui/main/camera_list_proxy.h"

namespace tolvane {

namespace {

constexpr int kInterfaceColumnWidth = 90;
constexpr int kAddressColumn = 2;

}  // namespace

CameraList::CameraList(QWidget* parent)
    : QTreeView(parent),
      model_(new CameraListModel(style()->standardIcon(QStyle::SP_MessageBoxWarning), this)),
      proxy_(new CameraListProxy(*model_, this)) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    // The conflict icon at the style's small size, which the address column makes room for.
    const int iconSide = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    setIconSize(QSize(iconSide, iconSide));
    setModel(proxy_);
    // Room the window has beyond the columns goes to the status column.
    header()->setStretchLastSection(true);
    header()->setSectionsMovable(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Sorted by number, the order of discovery, until a click on a header sorts by another.
    header()->setSortIndicator(0, Qt::AscendingOrder);
    setSortingEnabled(true);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CameraList::rowSelectionChanged);
}

CameraList::~CameraList() = default;

void CameraList::setupColumns(UiLanguage language) {
    language_ = language;
    model_->setView(ListView::IPv4, language);
    for (int column = 0; column < kListColumnCount; ++column) {
        setColumn(column);
    }
}

void CameraList::switchView(ListView view, UiLanguage language) {
    language_ = language;
    model_->setView(view, language);
    for (int column = 2; column < kListColumnCount; ++column) {
        setColumn(column);
    }
}

// A column is as wide as the table of widths says, and never narrower than its title with the
// sort arrow beside it (the header keeps a section at least as wide as its font needs, too: the
// Japanese font makes that wider than the Japanese number column's 30 px). The address column
// of the IPv4 view has room for the conflict icon before the address.
void CameraList::setColumn(int column) {
    const ListColumn layout = listColumn(column, model_->view(), language_);
    int width =
        std::max({layout.width, header()->minimumSectionSize(), header()->sectionSizeHint(column)});
    if (column == kAddressColumn && model_->view() == ListView::IPv4) {
        width += iconSize().width() + 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    }
    columnWidths_.at(static_cast<std::size_t>(column)) = width;
    setColumnWidth(column, width);
}

int CameraList::fittingWidth() const {
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int columnWidth : columnWidths_) {
        width += columnWidth;
    }
    if (interfaceColumnShown()) {
        width += kInterfaceColumnWidth;
    }
    return width;
}

void CameraList::refresh(const CameraTable& cameras, const AddressConflicts& conflicts) {
    model_->refresh(cameras, conflicts);
}

void CameraList::showInterfaceColumn(bool shown) {
    if (shown == interfaceColumnShown() || !model_->hasColumns()) {
        return;
    }
    model_->setInterfaceColumnShown(shown);
    if (shown) {
        setColumnWidth(CameraListModel::kInterfaceColumn, kInterfaceColumnWidth);
    }
}

bool CameraList::interfaceColumnShown() const {
    return model_->interfaceColumnShown();
}

ListView CameraList::view() const {
    return model_->view();
}

int CameraList::rowCount() const {
    return model_->rowCount();
}

int CameraList::shownRowCount() const {
    return proxy_->rowCount();
}

int CameraList::columnCount() const {
    return model_->columnCount();
}

QString CameraList::headerText(int column) const {
    return model_->title(column);
}

void CameraList::setFilterText(const QString& text) {
    proxy_->setFilterText(text);
}

QModelIndex CameraList::shownIndex(int index, int column) const {
    return proxy_->mapFromSource(model_->index(index, column));
}

int CameraList::firstSelectedRow() const {
    int first = -1;
    for (const QModelIndex& selected : selectionModel()->selectedRows()) {
        if (first < 0 || selected.row() < first) {
            first = selected.row();
        }
    }
    return first < 0 ? -1 : proxy_->mapToSource(proxy_->index(first, 0)).row();
}

void CameraList::selectRow(int index) {
    const QModelIndex shown = shownIndex(index);
    if (shown.isValid()) {
        selectionModel()->select(shown, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void CameraList::scrollToRow(int index) {
    const QModelIndex shown = shownIndex(index);
    if (shown.isValid()) {
        scrollTo(shown);
    }
}

QRect CameraList::rowRect(int index) const {
    return visualRect(shownIndex(index));
}

RowTexts CameraList::cellTexts(int index) const {
    return model_->cellTexts(index);
}

QString CameraList::interfaceText(int index) const {
    return model_->interfaceText(index);
}

QString CameraList::conflictTip(int index) const {
    return model_->data(model_->index(index, kAddressColumn), Qt::ToolTipRole).toString();
}

void CameraList::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    emit listDoubleClicked();
}

}  // namespace tolvane
