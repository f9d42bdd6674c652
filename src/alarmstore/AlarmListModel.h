// The list of alarms as the alarms page shows it. Its rows are replaced or reordered as a whole:
// a view then rebuilds once, instead of once per row, which with thousands of alarms is the
// difference between a moment and many seconds.
#pragma once

#include <QList>
#include <QStandardItemModel>

#include <functional>

namespace qv {

class TAlarmListModel : public QStandardItemModel
{
    Q_OBJECT
public:
    using Row = QList<QStandardItem*>;
    using QStandardItemModel::QStandardItemModel;

    // Puts rows (taken over) in place of all rows there are.
    void ReplaceRows(const QList<Row>& rows);
    // Orders the rows by less, keeping the order of rows that compare equal.
    void SortRows(const std::function<bool(const Row&, const Row&)>& less);
};

} // namespace qv
