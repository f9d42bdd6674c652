/*
 * Shows the alarm history. THistoryModel holds every entry loaded from the history file and a list
 * of entry positions that pass the alarm filter, sorted newest first, which the tree view reads.
 * TfrmHistory loads the file on ShowHistory or Reload, fills the alarm combo box from the loaded
 * entries, and turns the chosen alarm into the model's filter. Entries recorded while the window
 * is open go straight into the model, and a note under the list reports a read error or skipped
 * damaged lines.
 */
#include "HistoryWindow.h"

#include "RingEndNames.h"
#include "common/DateTimeText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace qv {
namespace {

constexpr int kDueWidth = 150;
constexpr int kAlarmWidth = 220;
// The longest message caption the alarm list offers; the rest is left out.
constexpr int kFilterCaptionLength = 40;

QString InstantText(Instant at)
{
    return DateTimeToText(WallOf(at));
}

QString OneLine(QString text)
{
    // Line breaks become spaces so a message fits in one row or one combo box caption.
    text.replace(u'\n', u' ');
    return text;
}

} // namespace

void THistoryModel::SetEntries(std::vector<THistoryEntry> entries)
{
    // Every change resets the whole model instead of inserting rows, since a new entry or filter
    // can reorder every row.
    beginResetModel();
    m_entries = std::move(entries);
    Rebuild();
    endResetModel();
}

void THistoryModel::AddEntry(const THistoryEntry& entry)
{
    beginResetModel();
    m_entries.push_back(entry);
    Rebuild();
    endResetModel();
}

void THistoryModel::SetFilter(int alarmId)
{
    beginResetModel();
    m_filter = alarmId;
    Rebuild();
    endResetModel();
}

void THistoryModel::Rebuild()
{
    m_rows.clear();
    m_rows.reserve(m_entries.size());
    for (size_t i = 0; i < m_entries.size(); ++i) {
        // Filter 0 means all alarms.
        if (m_filter == 0 || m_entries[i].id == m_filter) {
            m_rows.push_back(int(i));
        }
    }
    // Newest first; entries of one moment in the order they were recorded, the last first.
    std::stable_sort(m_rows.begin(), m_rows.end(), [this](int a, int b) {
        const THistoryEntry& x = m_entries[size_t(a)];
        const THistoryEntry& y = m_entries[size_t(b)];
        // Equal due times compare entry positions, so the later-recorded entry comes first:
        // entries 4 and 7 of one moment list as 7 then 4.
        return x.due != y.due ? x.due > y.due : a > b;
    });
}

int THistoryModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: no item has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int THistoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant THistoryModel::data(const QModelIndex& index, int role) const
{
    // Invalid indexes, or ones with a parent, give an empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const THistoryEntry& e = EntryAt(index.row());
    switch (role) {
    case IdRole:
        return e.id;
    case DueRole:
        return e.due;
    case EndRole:
        // EndRole gives the outcome's name, while the display text below is its caption.
        return RingEndName(e.end);
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColumnDue:
            return InstantText(e.due);
        case ColumnAlarm:
            return OneLine(e.message);
        case ColumnEnd:
            return RingEndCaption(RingEndName(e.end), e.minutes, e.missed);
        }
        break;
    case Qt::ToolTipRole: {
        // What the columns leave out: a reminder, and the moments it showed and sounded.
        QStringList lines;
        if (e.reminder) {
            lines << tr("A reminder of alarm %1").arg(e.id);
        }
        // kNeverInstant marks a moment that never came, so its line is left out.
        if (e.shown < kNeverInstant) {
            lines << tr("Shown: %1").arg(InstantText(e.shown));
        }
        if (e.sound < kNeverInstant) {
            lines << tr("Sound started: %1").arg(InstantText(e.sound));
        }
        // No tooltip at all when no line applies.
        return lines.isEmpty() ? QVariant() : QVariant(lines.join(u'\n'));
    }
    }
    return {};
}

QVariant THistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case ColumnDue:
        return tr("Due");
    case ColumnAlarm:
        return tr("Alarm");
    case ColumnEnd:
        return tr("Outcome");
    }
    return {};
}

TfrmHistory::TfrmHistory(THistoryFile* file, QWidget* parent)
    : QWidget(parent, Qt::Window), m_file(file)
{
    setObjectName(QStringLiteral("frmHistory"));
    setWindowTitle(tr("History"));
    setFixedSize(kWidth, kHeight);

    m_cbHistoryAlarm = new QComboBox(this);
    m_cbHistoryAlarm->setObjectName(QStringLiteral("cbHistoryAlarm"));
    // Read out by screen readers, which see no label beside these two.
    m_cbHistoryAlarm->setAccessibleName(THistoryModel::tr("Alarm"));
    m_lvHistory = new QTreeView(this);
    m_lvHistory->setObjectName(QStringLiteral("lvHistory"));
    m_lvHistory->setAccessibleName(windowTitle());
    m_lvHistory->setModel(&m_model);
    m_lvHistory->setRootIsDecorated(false);
    m_lvHistory->setUniformRowHeights(true);
    m_lvHistory->setItemsExpandable(false);
    m_lvHistory->setAllColumnsShowFocus(true);
    m_lvHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lvHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The outcome column takes whatever width the first two leave.
    m_lvHistory->header()->setStretchLastSection(true);
    m_lvHistory->header()->resizeSection(THistoryModel::ColumnDue, kDueWidth);
    m_lvHistory->header()->resizeSection(THistoryModel::ColumnAlarm, kAlarmWidth);
    m_lbHistoryNote = new QLabel(this);
    m_lbHistoryNote->setObjectName(QStringLiteral("lbHistoryNote"));
    m_lbHistoryNote->setWordWrap(true);
    // Hidden until ShowNote has something to say.
    m_lbHistoryNote->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_cbHistoryAlarm);
    layout->addWidget(m_lvHistory, 1);
    layout->addWidget(m_lbHistoryNote);

    // activated comes only from the user's choice, not from the box being refilled in code.
    connect(m_cbHistoryAlarm, &QComboBox::activated, this, &TfrmHistory::AlarmFilterChosen);
}

void TfrmHistory::ShowHistory(int alarmId)
{
    Reload();
    // The filter is set after Reload, which filled the box with the old filter, so the box is
    // filled again to select the new one.
    m_model.SetFilter(alarmId);
    FillAlarmFilter(alarmId);
    show();
    raise();
    activateWindow();
}

void TfrmHistory::Reload()
{
    // Without a file the load is empty: no entries, no error, nothing damaged.
    THistoryLoad load = m_file ? m_file->Load() : THistoryLoad{};
    m_damaged = load.damaged;
    m_error = load.error;
    m_model.SetEntries(std::move(load.entries));
    FillAlarmFilter(m_model.Filter());
    ShowNote();
}

void TfrmHistory::AddEntry(const THistoryEntry& entry)
{
    // Only an open window follows; a hidden one reads the file when it is shown.
    if (!isVisible()) {
        return;
    }
    m_model.AddEntry(entry);
    // The box is refilled only for an alarm it does not list yet; a listed alarm keeps the caption
    // it was given.
    if (m_cbHistoryAlarm->findData(entry.id) < 0) {
        FillAlarmFilter(m_model.Filter());
    }
}

void TfrmHistory::FillAlarmFilter(int selectId)
{
    // Each alarm once, by its id, with the message it last rang with.
    QMap<int, QString> alarms;
    for (const THistoryEntry& e : m_model.Entries()) {
        alarms.insert(e.id, e.message);
    }
    // An alarm asked for but without entries still gets an item, with an empty caption, so the box
    // can show the filter the model uses.
    if (selectId != 0 && !alarms.contains(selectId)) {
        alarms.insert(selectId, QString());
    }
    // No signals from the box while it is emptied and refilled.
    const QSignalBlocker quiet(m_cbHistoryAlarm);
    m_cbHistoryAlarm->clear();
    m_cbHistoryAlarm->addItem(tr("All alarms"), 0);
    for (auto it = alarms.cbegin(); it != alarms.cend(); ++it) {
        QString caption = OneLine(it.value());
        // Example: a 50-character message becomes its first 39 characters plus an ellipsis, 40 in
        // all.
        if (caption.size() > kFilterCaptionLength) {
            caption = caption.left(kFilterCaptionLength - 1) + QChar(0x2026);
        }
        m_cbHistoryAlarm->addItem(QStringLiteral("%1: %2").arg(it.key()).arg(caption), it.key());
    }
    // An id not in the box falls back to index 0, "All alarms".
    m_cbHistoryAlarm->setCurrentIndex(std::max(0, m_cbHistoryAlarm->findData(selectId)));
}

void TfrmHistory::AlarmFilterChosen()
{
    m_model.SetFilter(m_cbHistoryAlarm->currentData().toInt());
}

void TfrmHistory::ShowNote()
{
    QString note;
    // A read error is shown in place of any count of damaged lines.
    if (!m_error.isEmpty()) {
        note = tr("The history cannot be read: %1").arg(m_error);
    } else if (m_damaged > 0) {
        // %n lets the translation pick the plural form for m_damaged.
        note = tr("%n damaged lines of the history file were left out.", nullptr, m_damaged);
    }
    m_lbHistoryNote->setText(note);
    m_lbHistoryNote->setVisible(!note.isEmpty());
}

} // namespace qv
