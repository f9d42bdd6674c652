#include "AlarmsPage.h"

#include "alarmstore/AlarmTypeNames.h"
#include "alarmstore/Alarms.h"
#include "common/DateTime.h"
#include "common/DateTimeText.h"
#include "common/Now.h"
#include "editor/AlarmSound.h"
#include "firing/AlarmActions.h"
#include "firing/OnAlarmWindow.h"
#include "platform/MessageBox.h"
#include "widgets/AlarmIcons.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace qv {
namespace {

constexpr int kColumnCount = 3;
constexpr std::array<int, kColumnCount> kColumnWidths = {125, 125, 90};
// The captions keep this much beside a skipped alarm's date text: a word or two.
constexpr int kReadableCaptionWidth = 96;

// The column image list: the alarm icons at 16 x 16, then the two sort arrows.
QPixmap ColumnImage(int index)
{
    if (index == TAlarmsPage::kArrowUp || index == TAlarmsPage::kArrowDown) {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath arrow;
        if (index == TAlarmsPage::kArrowUp) {
            arrow.moveTo(8, 4);
            arrow.lineTo(13, 11);
            arrow.lineTo(3, 11);
        } else {
            arrow.moveTo(3, 5);
            arrow.lineTo(13, 5);
            arrow.lineTo(8, 12);
        }
        arrow.closeSubpath();
        p.fillPath(arrow, QColor(0x51, 0x4D, 0x4D));
        return pixmap;
    }
    const QPixmap icon = AlarmIconPixmap(index);
    if (icon.isNull()) {
        return {};
    }
    return icon.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The width a column needs for texts, with the view's margins.
int ColumnWidthFor(const QTreeView* view, int textWidth)
{
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return std::max(kColumnWidths[1], textWidth + 2 * margin + 6);
}

// Wide enough for the longest date-time text of the year in the user's locale: month names
// differ in length, and a late evening time has the widest digits.
int DateTimeColumnWidth(const QTreeView* view)
{
    const QFontMetrics metrics(view->font());
    int widest = 0;
    for (int month = 1; month <= 12; ++month) {
        const QString text = DateTimeToText(EncodeDateTime(2028, month, 28, 23, 58, 58));
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    return ColumnWidthFor(view, widest);
}

// What a skipped alarm's short text takes in its usual forms, over the week ahead. Rarer, longer
// ones (a next time further off) may be cut, and their tip has them in full.
int SkippedColumnWidth(const QTreeView* view)
{
    const QFontMetrics metrics(view->font());
    int widest = 0;
    const TDateTime today = DateOf(Now());
    for (int day = 0; day < 5; ++day) {
        const Instant first = InstantOf(today + day + EncodeTime(23, 58));
        for (const TSkip& skip :
             {TSkip{1, first, first + 86400000}, TSkip{2, first, first + 2 * 86400000}}) {
            widest = std::max(widest, metrics.horizontalAdvance(TAlarms::SkippedDateText(skip)));
        }
    }
    return ColumnWidthFor(view, widest);
}

template <typename T> int Compare(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

double DueOf(const TAlarmListRow& row)
{
    return !std::isnan(row.due) ? row.due : -std::numeric_limits<double>::infinity();
}

int CompareRows(const TAlarmListRow& a, const TAlarmListRow& b, int mode, bool sortUp1,
                bool sortUp2)
{
    if (mode == 1) {
        const double x = DueOf(a);
        const double y = DueOf(b);
        return sortUp1 ? Compare(x, y) : Compare(y, x);
    }
    const int x = AlarmTypeRank(a.type);
    const int y = AlarmTypeRank(b.type);
    return sortUp2 ? Compare(x, y) : Compare(y, x);
}

} // namespace

// Header sections carry an image of the column image list on the right of their text.
class TAlarmsHeader : public QHeaderView
{
public:
    explicit TAlarmsHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
    {
        m_images.fill(-1);
        setSectionsClickable(true);
        setSortIndicatorShown(false);
        setHighlightSections(false);
    }
    void SetImage(int section, int image)
    {
        if (section >= 0 && section < kColumnCount) {
            m_images[size_t(section)] = image;
            viewport()->update();
        }
    }
    int Image(int section) const
    {
        return section >= 0 && section < kColumnCount ? m_images[size_t(section)] : -1;
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override
    {
        painter->save();
        QHeaderView::paintSection(painter, rect, section);
        painter->restore();
        const QPixmap image = ColumnImage(Image(section));
        if (!image.isNull()) {
            painter->drawPixmap(rect.right() - image.width() - 4,
                                rect.top() + (rect.height() - image.height()) / 2, image);
        }
    }

private:
    std::array<int, kColumnCount> m_images{};
};

// Draws the grid and the alarm's small icon, and tells the page when the user changed a
// row's check mark (a refill of the list is no user change).
class TAlarmsDelegate : public QStyledItemDelegate
{
public:
    TAlarmsDelegate(TAlarmsPage* page, std::function<void(int, bool)> checkChanged)
        : QStyledItemDelegate(page), m_page(page), m_checkChanged(std::move(checkChanged))
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() == TAlarms::ColumnFrequency) {
            option->text = AlarmTypeCaption(option->text);
        }
        if (index.column() != TAlarms::ColumnAlarm) {
            return;
        }
        const QPixmap icon = ColumnImage(index.data(TAlarms::IconIndexRole).toInt());
        if (!icon.isNull()) {
            option->icon = QIcon(icon);
            option->features |= QStyleOptionViewItem::HasDecoration;
            option->decorationSize = QSize(16, 16);
        }
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(QColor(0xD8, 0xD8, 0xD8));
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (index.column() != TAlarms::ColumnAlarm) {
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        }
        const int row = index.row();
        m_page->PrevChecked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        const bool handled = QStyledItemDelegate::editorEvent(event, model, option, index);
        const bool now = model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        if (now != m_page->PrevChecked) {
            m_checkChanged(row, now);
        }
        return handled;
    }

private:
    TAlarmsPage* m_page;
    std::function<void(int, bool)> m_checkChanged;
};

TAlarmsPage::TAlarmsPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnAlarmsBody"));
}

void TAlarmsPage::EnsureControls()
{
    if (m_lvAlarms) {
        return;
    }
    m_lvAlarms = new QTreeView(this);
    m_lvAlarms->setObjectName(QStringLiteral("lvAlarms"));
    m_header = new TAlarmsHeader(m_lvAlarms);
    m_lvAlarms->setHeader(m_header);
    m_lvAlarms->setRootIsDecorated(false);
    m_lvAlarms->setUniformRowHeights(true);
    m_lvAlarms->setItemsExpandable(false);
    m_lvAlarms->setAllColumnsShowFocus(true);
    m_lvAlarms->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lvAlarms->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lvAlarms->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lvAlarms->setIconSize(QSize(16, 16));
    // The selected alarm stays marked while the buttons have the focus.
    QPalette colours = m_lvAlarms->palette();
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    }
    m_lvAlarms->setPalette(colours);
    m_lvAlarms->setItemDelegate(new TAlarmsDelegate(this, [this](int row, bool checked) {
        // The store refills the list; that must not happen inside the view's own event. The
        // id is taken now, as a refill in between may move the row.
        const int id = RowId(row);
        QMetaObject::invokeMethod(
            this, [this, id, checked] { CheckMarkChanged(id, checked); }, Qt::QueuedConnection);
    }));
    m_lvAlarms->setContextMenuPolicy(Qt::CustomContextMenu);

    auto makeButton = [this](const QString& caption, const char* name) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    m_bNew = makeButton(tr("New"), "bNew");
    m_bEdit = makeButton(tr("Edit"), "bEdit");
    m_bDelete = makeButton(tr("Delete"), "bDelete");
    m_bTest = makeButton(tr("Test"), "bTest");
    connect(m_bNew, &QPushButton::clicked, this, &TAlarmsPage::bNewClick);
    connect(m_bEdit, &QPushButton::clicked, this, &TAlarmsPage::bEditClick);
    connect(m_bDelete, &QPushButton::clicked, this, &TAlarmsPage::bDeleteClick);
    connect(m_bTest, &QPushButton::clicked, this, &TAlarmsPage::bTestClick);
    m_bHistory = makeButton(tr("History"), "bHistory");
    connect(m_bHistory, &QPushButton::clicked, this, &TAlarmsPage::bHistoryClick);

    m_pmAlarms = new QMenu(this);
    m_pmAlarms->setObjectName(QStringLiteral("pmAlarms"));
    auto makeItem = [this](const QString& caption, const char* name, const QKeySequence& key,
                           void (TAlarmsPage::*slot)()) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        // The keys act while the list has the focus.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, slot);
        m_lvAlarms->addAction(action);
        return action;
    };
    m_pmiEdit = makeItem(tr("Edit"), "pmiEdit", QKeySequence(Qt::Key_F2), &TAlarmsPage::bEditClick);
    m_pmiNew = makeItem(tr("New"), "pmiNew", QKeySequence(Qt::Key_Insert), &TAlarmsPage::bNewClick);
    m_pmiDelete = makeItem(tr("Delete"), "pmiDelete", QKeySequence(Qt::Key_Delete),
                           &TAlarmsPage::bDeleteClick);
    m_pmiTest = makeItem(tr("Test"), "pmiTest", QKeySequence(Qt::Key_T), &TAlarmsPage::bTestClick);
    m_pmiSkip =
        makeItem(tr("Skip next time"), "pmiSkip", QKeySequence(Qt::Key_S), &TAlarmsPage::SkipClick);
    m_pmiUndoSkip = makeItem(tr("Undo skip"), "pmiUndoSkip", QKeySequence(Qt::SHIFT | Qt::Key_S),
                             &TAlarmsPage::UndoSkipClick);
    m_pmiHistory = makeItem(tr("History"), "pmiHistory", QKeySequence(Qt::Key_H),
                            &TAlarmsPage::HistoryItemClick);
    m_pmAlarms->addAction(m_pmiEdit);
    m_pmAlarms->setDefaultAction(m_pmiEdit);
    m_pmAlarms->addAction(m_pmiNew);
    m_pmAlarms->addAction(m_pmiDelete);
    m_pmAlarms->addSeparator();
    m_pmAlarms->addAction(m_pmiTest);
    m_pmAlarms->addSeparator();
    m_pmAlarms->addAction(m_pmiSkip);
    m_pmAlarms->addAction(m_pmiUndoSkip);
    m_pmAlarms->addAction(m_pmiHistory);
    connect(m_lvAlarms, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        m_pmAlarms->popup(m_lvAlarms->viewport()->mapToGlobal(at));
    });
    connect(m_lvAlarms, &QTreeView::doubleClicked, this, [this] { bEditClick(); });
    connect(m_header, &QHeaderView::sectionClicked, this, &TAlarmsPage::ColumnClicked);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_lvAlarms, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {m_bNew, m_bEdit, m_bDelete, m_bTest}) {
        button->setFixedWidth(75);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    m_bHistory->setFixedWidth(75);
    buttons->addWidget(m_bHistory);
    layout->addLayout(buttons);
    UpdateButtons();
    if (m_store) {
        ShowStore();
    }
}

void TAlarmsPage::SetAlarmStore(TAlarms* store, TfrmOnAlarm* notificationWindow)
{
    m_store = store;
    m_frmOnAlarm = notificationWindow;
    // The list shows the store once it is made.
    if (m_lvAlarms) {
        ShowStore();
    }
}

void TAlarmsPage::ShowStore()
{
    TAlarms* const store = m_store;
    m_lvAlarms->setModel(store->ListModel());
    // Setting a model resets the header's clickability to the view's sorting, which is ours.
    m_header->setSectionsClickable(true);
    for (int i = 0; i < kColumnCount; ++i) {
        m_header->resizeSection(i, kColumnWidths[size_t(i)]);
    }
    // The captions give up what the due time needs, so the columns still fit the list.
    m_dateWidth = DateTimeColumnWidth(m_lvAlarms);
    m_skippedWidth = SkippedColumnWidth(m_lvAlarms);
    m_header->resizeSection(
        0, std::max(kColumnWidths[0] / 2, kColumnWidths[0] - (m_dateWidth - kColumnWidths[1])));
    m_header->resizeSection(1, m_dateWidth);
    FitCaptionColumn();
    m_lvAlarms->viewport()->installEventFilter(this);
    connect(m_lvAlarms->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TAlarmsPage::UpdateButtons);
    connect(store, &TAlarms::ListRefreshed, this, [this] {
        ApplyAlarmSort(AColumn, false);
        UpdateButtons();
    });
    ApplyAlarmSort(AColumn, false);
    UpdateButtons();
}

void TAlarmsPage::FitCaptionColumn()
{
    // Before the list is laid out its width says nothing.
    if (!m_lvAlarms->isVisible()) {
        return;
    }
    // The date column takes what a skipped alarm's text needs only as far as the captions keep
    // a readable width; the captions take the rest.
    const int width = m_lvAlarms->viewport()->width() - m_header->sectionSize(2);
    const int date = std::max(m_dateWidth, std::min(m_skippedWidth, width - kReadableCaptionWidth));
    const int caption = width - date;
    if (caption >= kColumnWidths[0] / 2) {
        m_header->resizeSection(1, date);
        m_header->resizeSection(0, caption);
    }
}

bool TAlarmsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (m_lvAlarms && watched == m_lvAlarms->viewport() && event->type() == QEvent::Resize) {
        FitCaptionColumn();
    }
    return QWidget::eventFilter(watched, event);
}

TAlarmListModel* TAlarmsPage::Model() const
{
    return m_store ? m_store->ListModel() : nullptr;
}

int TAlarmsPage::SelectedRow() const
{
    if (!Model() || !m_lvAlarms || !m_lvAlarms->selectionModel()) {
        return -1;
    }
    const QModelIndexList rows = m_lvAlarms->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

int TAlarmsPage::RowId(int row) const
{
    const TAlarmListModel* model = Model();
    return model && row >= 0 && row < model->rowCount() ? model->Row(row).id : 0;
}

int TAlarmsPage::RowOf(int id) const
{
    for (int row = 0; Model() && row < Model()->rowCount(); ++row) {
        if (RowId(row) == id) {
            return row;
        }
    }
    return -1;
}

void TAlarmsPage::SetAlarmsEnabled(bool enabled)
{
    EnsureControls();
    m_lvAlarms->setEnabled(enabled);
    // The history button is left alone: what rang is there to look at whatever the switch.
    for (QPushButton* button : {m_bNew, m_bEdit, m_bDelete, m_bTest}) {
        button->setEnabled(enabled);
    }
    if (enabled) {
        UpdateButtons();
    }
}

void TAlarmsPage::UpdateButtons()
{
    if (!m_lvAlarms) {
        return;
    }
    // While the master switch is off the page stays grey, whatever is selected.
    const bool selected = SelectedRow() >= 0 && m_lvAlarms->isEnabled();
    for (QPushButton* button : {m_bEdit, m_bDelete, m_bTest}) {
        button->setEnabled(selected);
    }
    for (QAction* item : {m_pmiEdit, m_pmiDelete, m_pmiTest, m_pmiHistory}) {
        item->setEnabled(selected);
    }
    // Only a repeating alarm has a next time to skip, and only a skipped one a skip to undo.
    const int row = SelectedRow();
    const bool repeating = selected && Model()->Row(row).type != QLatin1String("Once");
    m_pmiSkip->setEnabled(repeating);
    m_pmiUndoSkip->setEnabled(repeating && Model()->Row(row).skipped);
}

void TAlarmsPage::CheckMarkChanged(int id, bool checked)
{
    if (m_store) {
        m_store->SetAlarmEnabled(id, checked);
    }
}

void TAlarmsPage::bNewClick()
{
    if (ShowAlarmEditor) {
        ShowAlarmEditor(true, 0);
    }
}

void TAlarmsPage::bEditClick()
{
    const int row = SelectedRow();
    if (row < 0 || !ShowAlarmEditor) {
        return;
    }
    try {
        ShowAlarmEditor(false, RowId(row));
    } catch (...) {
        // An alarm that cannot be opened in the editor is simply not opened.
    }
}

void TAlarmsPage::bDeleteClick()
{
    const int row = SelectedRow();
    if (row < 0 || !m_store) {
        return;
    }
    // The list may be refilled and sorted anew while the question is open (an alarm rings, a
    // one-off alarm deletes itself, a change comes over the session bus), so the row says
    // nothing afterwards: the answer is about the alarm the question named.
    const int id = RowId(row);
    const QString caption = Model()->Row(row).caption;
    const auto answer =
        ShowMessage(window(), tr("Delete Alarm \"%1\" ?").arg(caption), tr("Delete"),
                    QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        return;
    }
    // Gone meanwhile, nothing is deleted. A new alarm takes the lowest free id, so the id alone
    // may name another alarm by now; the caption the user saw must still match.
    const int rowNow = RowOf(id);
    if (rowNow < 0 || Model()->Row(rowNow).caption != caption || m_store->ReadAlarm(id).id != id) {
        return;
    }
    m_store->DeleteAlarm(id);
    m_store->RefreshList();
    if (rowNow > 0 && rowNow - 1 < Model()->rowCount()) {
        const QModelIndex above = Model()->index(rowNow - 1, 0);
        m_lvAlarms->setCurrentIndex(above);
        m_lvAlarms->selectionModel()->select(above, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    }
    UpdateButtons();
}

void TAlarmsPage::bTestClick()
{
    const int row = SelectedRow();
    if (row < 0 || !m_store) {
        return;
    }
    const TAlRecord r = m_store->ReadAlarm(RowId(row));
    if (r.MessageEn && m_frmOnAlarm) {
        TfrmOnAlarm& window = *m_frmOnAlarm;
        window.ShowAlarmIcon(r.Icon);
        window.SetCaptionText(tr("Alarm message"));
        window.SetMessageText(TAlarms::DecodeMessage(r.Message));
        // A trial run belongs to no alarm: nothing on the window may change the file.
        window.SetTag(0);
        window.HideRemindButton();
        window.DeleteCheckBox()->setChecked(false);
        window.DeleteCheckBox()->setEnabled(false);
        window.show();
        window.AdjustScrollBars();
    }
    AlarmSound().SavedVolume = kNoSavedVolume;
    if (r.SoundEn) {
        AlarmSound().PlayAlarmSound(r);
    }
    if (r.OpenfileEn) {
        AlarmActions().OpenAlarmFile(r.OpenFile, r.ParamFile, r.WindowStyle);
    }
}

void TAlarmsPage::SkipClick()
{
    const int row = SelectedRow();
    if (row < 0 || !m_store) {
        return;
    }
    const TAlarmListRow alarm = Model()->Row(row);
    const TAlarms::SkipResult result = m_store->SkipOccurrences(alarm.id, 1);
    if (result == TAlarms::SkipResult::OneOff) {
        ShowMessage(
            window(),
            tr("\"%1\" rings only once: there is no later time to skip to.").arg(alarm.caption),
            tr("Skip next time"), QMessageBox::Information);
    } else if (result == TAlarms::SkipResult::NoNextTime) {
        ShowMessage(window(), tr("\"%1\" has no next time to skip.").arg(alarm.caption),
                    tr("Skip next time"), QMessageBox::Information);
    }
    SelectAlarm(alarm.id);
}

void TAlarmsPage::UndoSkipClick()
{
    const int row = SelectedRow();
    if (row < 0 || !m_store) {
        return;
    }
    const int id = RowId(row);
    m_store->UndoSkip(id);
    SelectAlarm(id);
}

void TAlarmsPage::SelectAlarm(int id)
{
    const int row = RowOf(id);
    if (row < 0 || !m_lvAlarms) {
        return;
    }
    const QModelIndex index = Model()->index(row, 0);
    m_lvAlarms->setCurrentIndex(index);
    m_lvAlarms->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
    UpdateButtons();
}

void TAlarmsPage::bHistoryClick()
{
    if (ShowHistory) {
        ShowHistory(0);
    }
}

void TAlarmsPage::HistoryItemClick()
{
    const int row = SelectedRow();
    if (row >= 0 && ShowHistory) {
        ShowHistory(RowId(row));
    }
}

void TAlarmsPage::ColumnClicked(int column)
{
    if (column < 0 || column >= kColumnCount) {
        return;
    }
    AColumn = column;
    ApplyAlarmSort(column, true);
}

int TAlarmsPage::CompareAlarms(int row1, int row2, int mode) const
{
    const TAlarmListModel* model = Model();
    if (!model || row1 < 0 || row2 < 0 || row1 >= model->rowCount() || row2 >= model->rowCount()) {
        return 0;
    }
    return CompareRows(model->Row(row1), model->Row(row2), mode, IsSortUp1, IsSortUp2);
}

void TAlarmsPage::ApplyAlarmSort(int column, bool toggle)
{
    EnsureControls();
    int arrow = kArrowUp;
    int mode = 0;
    switch (column) {
    case 0:
        IsSortUp1 = false;
        IsSortUp2 = false;
        break;
    case 1:
        if (toggle) {
            IsSortUp1 = !IsSortUp1;
        }
        mode = 1;
        arrow = IsSortUp1 ? kArrowUp : kArrowDown;
        IsSortUp2 = false;
        break;
    case 2:
        if (toggle) {
            IsSortUp2 = !IsSortUp2;
        }
        mode = 2;
        arrow = IsSortUp2 ? kArrowUp : kArrowDown;
        IsSortUp1 = false;
        break;
    default:
        // A stored column that the list does not have leaves the order as it is.
        return;
    }

    if (TAlarmListModel* model = Model(); model && model->rowCount() > 1) {
        const int selectedId = SelectedRow() >= 0 ? RowId(SelectedRow()) : 0;
        const bool up1 = IsSortUp1;
        const bool up2 = IsSortUp2;
        model->SortRows([&](const TAlarmListRow& a, const TAlarmListRow& b) {
            if (mode == 0) {
                return QString::localeAwareCompare(a.caption, b.caption) < 0;
            }
            return CompareRows(a, b, mode, up1, up2) < 0;
        });
        // The selected alarm stays selected in its new place.
        for (int r = 0; selectedId != 0 && r < model->rowCount(); ++r) {
            if (RowId(r) == selectedId) {
                m_lvAlarms->selectionModel()->select(model->index(r, 0),
                                                     QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
                break;
            }
        }
    }
    for (int i = 0; i < kColumnCount; ++i) {
        SetSortArrow(i, i == column, arrow);
    }
}

void TAlarmsPage::SetSortArrow(int column, bool sorted, int image)
{
    EnsureControls();
    m_header->SetImage(column, sorted ? image : -1);
}

int TAlarmsPage::SortArrow(int column) const
{
    return m_header ? m_header->Image(column) : -1;
}

} // namespace qv
