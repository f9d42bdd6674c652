#include "AlarmListModel.h"

#include <QSignalBlocker>

#include <algorithm>

namespace qv {

// Between the reset's start and end a view expects no other report; the rows change quietly and
// the reset tells all at once. A selection does not survive a reset: the page selects again by
// the alarm's id.
void TAlarmListModel::ReplaceRows(const QList<Row>& rows)
{
    beginResetModel();
    {
        const QSignalBlocker quiet(this);
        setRowCount(0);
        for (const Row& row : rows) {
            appendRow(row);
        }
    }
    endResetModel();
}

void TAlarmListModel::SortRows(const std::function<bool(const Row&, const Row&)>& less)
{
    beginResetModel();
    {
        const QSignalBlocker quiet(this);
        QList<Row> rows(rowCount());
        // From the end, so no row moves up while the others are taken.
        for (int r = rowCount() - 1; r >= 0; --r) {
            rows[r] = takeRow(r);
        }
        std::stable_sort(rows.begin(), rows.end(), less);
        for (const Row& row : rows) {
            appendRow(row);
        }
    }
    endResetModel();
}

} // namespace qv
