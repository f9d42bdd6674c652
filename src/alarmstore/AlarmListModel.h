// The list of alarms as the alarms page shows it: three columns (the alarm with its check box
// and picture, its date and time, its type) over one compact row per alarm. Its rows are
// replaced or reordered as a whole: a view then rebuilds once, instead of once per row, which
// with thousands of alarms is the difference between a moment and many seconds.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qv {

struct TAlarmListRow
{
    int id = 0;
    int icon = -1; // index into the alarm pictures; -1: none
    bool enabled = false;
    QString caption;
    // The due time the date column sorts by; minus infinity for a row without a date, which
    // sorts before every dated one.
    double due = 0;
    QString dateText;
    // The date column's tip: the full due time where the text gives it short (a skipped alarm).
    QString dateTip;
    QString type;
    // Its next times are skipped (the date column says so).
    bool skipped = false;
};

class TAlarmListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        ColumnAlarm = 0,
        ColumnDateTime = 1,
        ColumnFrequency = 2,
        ColumnCount
    };
    // Roles besides display text and check state.
    enum Role
    {
        IdRole = Qt::UserRole + 1, // column 0: the alarm's id
        IconIndexRole,             // column 0: index into the alarm pictures, -1 = none
        SortRole,                  // per column: the value the list sorts by
    };

    using QAbstractTableModel::QAbstractTableModel;

    void SetHeaders(const QStringList& headers);
    // Puts these rows in place of all rows there are.
    void ReplaceRows(std::vector<TAlarmListRow> rows);
    // Orders the rows by less, keeping the order of rows that compare equal.
    void SortRows(const std::function<bool(const TAlarmListRow&, const TAlarmListRow&)>& less);
    // The row's alarm; row must be in range.
    const TAlarmListRow& Row(int row) const { return m_rows[size_t(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Only the alarm's check box changes here, as the user clicks it.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<TAlarmListRow> m_rows;
    QStringList m_headers;
};

} // namespace qv
