// The body of the alarms page: the list of alarms with their check marks, the buttons and the
// list's context menu, and the list's sort order. The list shows the alarm store's model.
#pragma once

#include <QWidget>

#include <functional>

class QAction;
class QMenu;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace qv {

class TAlarms;
class TAlarmsHeader;
class TfrmOnAlarm;
class TAlarmListModel;

class TAlarmsPage : public QWidget
{
    Q_OBJECT
public:
    // Images of the column image list that stand for the sort direction.
    static constexpr int kArrowUp = 33;
    static constexpr int kArrowDown = 34;

    explicit TAlarmsPage(QWidget* parent = nullptr);

    // The list, buttons and menu are made on the first call, or by the first command that
    // needs them; until then the page holds only the sort state and the store.
    void EnsureControls();
    void SetAlarmStore(TAlarms* store, TfrmOnAlarm* notificationWindow);

    // The sort state; the settings keep it.
    int AColumn = 0;
    bool IsSortUp1 = true;
    bool IsSortUp2 = true;

    void ApplyAlarmSort(int column, bool toggle);
    // -1, 0 or 1 for the rows' order in mode 1 (due time) or 2 (frequency).
    int CompareAlarms(int row1, int row2, int mode) const;
    void SetSortArrow(int column, bool sorted, int image);
    // The image a column header shows, -1 for none.
    int SortArrow(int column) const;

    // The master switch: the list and the buttons are usable exactly while it is on.
    void SetAlarmsEnabled(bool enabled);
    // Edit, Delete and Test work only on a selected row.
    void UpdateButtons();

    void bNewClick();
    void bEditClick();
    void bDeleteClick();
    void bTestClick();
    // The selected alarm's next time is skipped (once more), or the skip undone.
    void SkipClick();
    void UndoSkipClick();
    // The history window: for all alarms from the button, for the selected one from the menu.
    void bHistoryClick();
    void HistoryItemClick();

    // Opens the alarm editor: (true, 0) for a new alarm, (false, id) for a stored one.
    std::function<void(bool isNew, int alarmId)> ShowAlarmEditor;
    // Opens the history window for one alarm, or all with 0.
    std::function<void(int alarmId)> ShowHistory;

    // The row's check state just before the user changed it.
    bool PrevChecked = false;

    QTreeView* List() const { return m_lvAlarms; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The captions take what the other columns leave of the list's width.
    void FitCaptionColumn();
    void CheckMarkChanged(int id, bool checked);
    void ShowStore();
    int SelectedRow() const;
    int RowId(int row) const;
    // The row that shows alarm id, -1 for none.
    int RowOf(int id) const;
    // Selects the row of alarm id, wherever a refill put it.
    void SelectAlarm(int id);
    void ColumnClicked(int column);
    TAlarmListModel* Model() const;

    TAlarms* m_store = nullptr;
    TfrmOnAlarm* m_frmOnAlarm = nullptr;
    QTreeView* m_lvAlarms = nullptr;
    TAlarmsHeader* m_header = nullptr;
    // What the date column needs for dates, and for a skipped alarm's short text.
    int m_dateWidth = 0;
    int m_skippedWidth = 0;
    QPushButton* m_bNew = nullptr;
    QPushButton* m_bEdit = nullptr;
    QPushButton* m_bDelete = nullptr;
    QPushButton* m_bTest = nullptr;
    QPushButton* m_bHistory = nullptr;
    QMenu* m_pmAlarms = nullptr;
    QAction* m_pmiEdit = nullptr;
    QAction* m_pmiNew = nullptr;
    QAction* m_pmiDelete = nullptr;
    QAction* m_pmiTest = nullptr;
    QAction* m_pmiSkip = nullptr;
    QAction* m_pmiUndoSkip = nullptr;
    QAction* m_pmiHistory = nullptr;
};

} // namespace qv
