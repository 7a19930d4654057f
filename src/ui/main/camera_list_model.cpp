// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/camera_list_model.h"

#include <QStringList>

#include "text/string_table.h"

namespace tolvane {

namespace {

constexpr int kNumberColumn = 0;
constexpr int kMacColumn = 1;
constexpr int kAddressColumn = 2;
constexpr int kPortColumn = 3;

quint64 macValue(const MacAddress& mac) {
    quint64 value = 0;
    for (std::uint8_t byte : mac)
        value = (value << 8) | byte;
    return value;
}

// An IPv6 address sorts as its 32 hexadecimal digits.
QString ipv6Key(const std::array<std::uint8_t, 16>& address) {
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(address.data()), 16).toHex());
}

QString conflictTip(const AddressConflict& conflict) {
    QStringList tips;
    if (conflict.cameras.size() >= 2)
        tips << uiText(StringId::ConflictTipAnotherCamera);
    if (conflict.thisComputer)
        tips << uiText(StringId::ConflictTipThisComputer);
    return tips.join(QLatin1Char('\n'));
}

}  // namespace

CameraListModel::CameraListModel(QIcon conflictIcon, QObject* parent)
    : QAbstractTableModel(parent), conflictIcon_(std::move(conflictIcon)) {}

CameraListModel::Row CameraListModel::rowOf(const CameraRecord& record, int index,
                                            const AddressConflict* conflict) const {
    Row row;
    row.texts = rowTexts(record, index, view_);
    if (interfaceShown_)
        row.interface = QString::fromStdString(record.networkInterface.name);
    row.macKey = macValue(record.mac);
    row.addressKey = view_ == ListView::IPv4 ? QVariant(qulonglong{record.ipAddress})
                                             : QVariant(ipv6Key(record.ipv6Address));
    row.portKey = view_ == ListView::IPv4 ? record.webPort : record.ipv6Port;
    if (conflict != nullptr && view_ == ListView::IPv4)
        row.conflictTip = conflictTip(*conflict);
    return row;
}

void CameraListModel::refresh(const CameraTable& cameras, const AddressConflicts& conflicts) {
    const int known = static_cast<int>(rows_.size());
    int firstChanged = -1;
    int lastChanged = -1;
    const auto flushChanged = [&] {
        if (firstChanged >= 0)
            emit dataChanged(index(firstChanged, 0), index(lastChanged, columnCount() - 1));
        firstChanged = -1;
    };
    for (int i = 0; i < known && i < cameras.cameraCount; ++i) {
        Row row = rowOf(cameras.cameraTable[static_cast<std::size_t>(i)], i, conflicts.ofCamera(i));
        Row& shown = rows_[static_cast<std::size_t>(i)];
        if (row == shown) {
            flushChanged();
            continue;
        }
        shown = std::move(row);
        if (firstChanged < 0)
            firstChanged = i;
        lastChanged = i;
    }
    flushChanged();
    if (cameras.cameraCount > known) {
        beginInsertRows({}, known, cameras.cameraCount - 1);
        rows_.reserve(static_cast<std::size_t>(cameras.cameraCount));
        for (int i = known; i < cameras.cameraCount; ++i)
            rows_.push_back(
                rowOf(cameras.cameraTable[static_cast<std::size_t>(i)], i, conflicts.ofCamera(i)));
        endInsertRows();
    }
}

void CameraListModel::setView(ListView view, UiLanguage language) {
    view_ = view;
    language_ = language;
    if (!hasColumns_) {
        beginInsertColumns({}, 0, kListColumnCount - 1);
        hasColumns_ = true;
        endInsertColumns();
        return;
    }
    emit headerDataChanged(Qt::Horizontal, 0, kListColumnCount - 1);
}

void CameraListModel::setInterfaceColumnShown(bool shown) {
    if (shown == interfaceShown_ || !hasColumns_)
        return;
    if (shown) {
        beginInsertColumns({}, kInterfaceColumn, kInterfaceColumn);
        interfaceShown_ = true;
        endInsertColumns();
    } else {
        beginRemoveColumns({}, kInterfaceColumn, kInterfaceColumn);
        interfaceShown_ = false;
        for (Row& row : rows_)
            row.interface.clear();
        endRemoveColumns();
    }
}

RowTexts CameraListModel::cellTexts(int index) const {
    if (index < 0 || index >= rowCount())
        return {};
    return rows_[static_cast<std::size_t>(index)].texts;
}

QString CameraListModel::interfaceText(int index) const {
    if (index < 0 || index >= rowCount())
        return {};
    return rows_[static_cast<std::size_t>(index)].interface;
}

QString CameraListModel::title(int column) const {
    if (column == kInterfaceColumn)
        return tr("Interface");
    return uiText(listColumn(column, view_, language_).titleStringId);
}

int CameraListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int CameraListModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid() || !hasColumns_)
        return 0;
    return interfaceShown_ ? kListColumnCount + 1 : kListColumnCount;
}

QVariant CameraListModel::sortKey(const Row& row, int index, int column) const {
    switch (column) {
        case kNumberColumn:
            return index;
        case kMacColumn:
            return row.macKey;
        case kAddressColumn:
            return row.addressKey;
        case kPortColumn:
            return row.portKey;
        case kInterfaceColumn:
            return row.interface;
        default:
            return row.texts[static_cast<std::size_t>(column)];
    }
}

QVariant CameraListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
            return column == kInterfaceColumn ? row.interface : row.texts[static_cast<std::size_t>(column)];
        case kSortRole:
            return sortKey(row, index.row(), column);
        case Qt::DecorationRole:
            if (column == kAddressColumn && !row.conflictTip.isEmpty())
                return conflictIcon_;
            return {};
        case Qt::ToolTipRole:
            if (column == kAddressColumn && !row.conflictTip.isEmpty())
                return row.conflictTip;
            return {};
        default:
            return {};
    }
}

QVariant CameraListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    return title(section);
}

}  // namespace tolvane
