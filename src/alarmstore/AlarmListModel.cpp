/*
 * The table model behind the alarms page. Its rows sit in one vector that is replaced or stably
 * sorted as a whole inside a model reset, and views read them by column and role. Column 0 gives
 * the caption, check box, id and picture index. Column 1 gives the date text, its tip and a
 * numeric sort value, and column 2 gives the type. Only column 0's check state can be written.
 */
#include "AlarmListModel.h"

#include <algorithm>

namespace qv {

void TAlarmListModel::SetHeaders(const QStringList& headers)
{
    m_headers = headers;
    // The change is reported across every column, however many headers were given. headerData
    // falls back to the base class for sections past the list.
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

// A selection does not survive a reset: the page selects again by the alarm's id.
void TAlarmListModel::ReplaceRows(std::vector<TAlarmListRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void TAlarmListModel::SortRows(
    const std::function<bool(const TAlarmListRow&, const TAlarmListRow&)>& less)
{
    beginResetModel();
    // The stable sort keeps tied rows in their earlier order, so sorting by one column after
    // another keeps the first order within ties.
    std::stable_sort(m_rows.begin(), m_rows.end(), less);
    endResetModel();
}

int TAlarmListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TAlarmListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TAlarmListModel::data(const QModelIndex& index, int role) const
{
    // This turns away indexes of another model, child indexes and rows out of range, so the vector
    // lookup below stays in bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const TAlarmListRow& row = m_rows[size_t(index.row())];
    switch (index.column()) {
    case ColumnAlarm:
        switch (role) {
        case Qt::DisplayRole:
        case SortRole:
            return row.caption;
        case Qt::CheckStateRole:
            return row.enabled ? Qt::Checked : Qt::Unchecked;
        case IdRole:
            return row.id;
        case IconIndexRole:
            return row.icon;
        }
        break;
    case ColumnDateTime:
        if (role == Qt::DisplayRole) {
            return row.dateText;
        }
        if (role == Qt::ToolTipRole && !row.dateTip.isEmpty()) {
            return row.dateTip;
        }
        if (role == SortRole) {
            // The double is returned rather than the text, so rows without a date (minus infinity)
            // sort before all dated ones.
            return row.due;
        }
        break;
    case ColumnFrequency:
        if (role == Qt::DisplayRole || role == SortRole) {
            return row.type;
        }
        break;
    }
    return {};
}

bool TAlarmListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || index.column() != ColumnAlarm ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return false;
    }
    TAlarmListRow& row = m_rows[size_t(index.row())];
    // Any value other than Qt::Checked, a partial check included, switches the alarm off.
    const bool enabled = value.toInt() == Qt::Checked;
    if (row.enabled != enabled) {
        row.enabled = enabled;
        // This is sent only on a real change, yet true is returned either way, since the click was
        // taken.
        emit dataChanged(index, index, {Qt::CheckStateRole});
    }
    return true;
}

Qt::ItemFlags TAlarmListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == ColumnAlarm ? flags | Qt::ItemIsUserCheckable : flags;
}

QVariant TAlarmListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_headers.size()) {
        return m_headers[section];
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace qv
