// The history window: the rings of the history file, newest first, for all alarms or one.
// A small window of its own, reached from the alarms page; it follows new entries as they are
// recorded while it is open.
#pragma once

#include "RingHistory.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QTreeView;

namespace qv {

class THistoryModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        ColumnDue = 0,
        ColumnAlarm,
        ColumnEnd,
        ColumnCount
    };
    enum Role
    {
        IdRole = Qt::UserRole + 1, // the alarm's id
        DueRole,                   // the due instant (ms since the epoch)
        EndRole,                   // the ending's name, as the file has it
    };

    using QAbstractTableModel::QAbstractTableModel;

    // All entries, in any order; they are shown newest first.
    void SetEntries(std::vector<THistoryEntry> entries);
    void AddEntry(const THistoryEntry& entry);
    // Only the entries of this alarm; 0 for all.
    void SetFilter(int alarmId);
    int Filter() const { return m_filter; }
    const std::vector<THistoryEntry>& Entries() const { return m_entries; }
    const THistoryEntry& EntryAt(int row) const { return m_entries[size_t(m_rows[size_t(row)])]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void Rebuild();
    std::vector<THistoryEntry> m_entries;
    std::vector<int> m_rows; // indexes into m_entries, newest first, filtered
    int m_filter = 0;
};

class TfrmHistory : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 560;
    static constexpr int kHeight = 360;

    explicit TfrmHistory(THistoryFile* file, QWidget* parent = nullptr);

    // Reads the file afresh and shows the window for one alarm (0: all), in front.
    void ShowHistory(int alarmId = 0);
    // Reads the file afresh.
    void Reload();
    // A new entry was recorded.
    void AddEntry(const THistoryEntry& entry);

    THistoryModel* Model() { return &m_model; }
    QTreeView* List() const { return m_lvHistory; }
    QComboBox* AlarmFilter() const { return m_cbHistoryAlarm; }
    QLabel* Note() const { return m_lbHistoryNote; }

private:
    void FillAlarmFilter(int selectId);
    void AlarmFilterChosen();

    THistoryFile* m_file;
    THistoryModel m_model;
    QComboBox* m_cbHistoryAlarm = nullptr;
    QTreeView* m_lvHistory = nullptr;
    QLabel* m_lbHistoryNote = nullptr;
    int m_damaged = 0;
    QString m_error;
    void ShowNote();
};

} // namespace qv
