/*
 * Builds the reminder menu: one action per entry of kReminderItems, each carrying its minutes,
 * plus one grid widget placed in the menu through a QWidgetAction that draws and drives all of
 * them. The grid lays items out column by column, kReminderRowsPerColumn to a column, draws each
 * with the style's menu-item look, and tracks one hot item for the mouse and the arrow keys.
 * Choosing closes the menu and then triggers the action, whose triggered signal becomes
 * ReminderChosen with the minutes and the button caption built from the item's text.
 */
#include "ReminderMenu.h"

#include "common/DateTimeText.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QWidgetAction>

#include <algorithm>

namespace qv {

// A menu cannot break into columns by itself, so the items are drawn as menu items in a grid,
// column by column, and answer the mouse and the keyboard the way a menu does.
class TReminderGrid : public QWidget
{
public:
    TReminderGrid(const QList<QAction*>& items, QWidget* parent) : QWidget(parent), m_items(items)
    {
        setObjectName(QStringLiteral("pmReminderItems"));
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }

    QRect ItemRect(int index) const
    {
        const QSize cell = CellSize();
        // Items fill a column top to bottom before the next: with 12 rows, index 13 is column 1,
        // row 1, at x = cell width + 9.
        const int column = index / kReminderRowsPerColumn;
        const int row = index % kReminderRowsPerColumn;
        return {column * (cell.width() + kColumnGap), row * cell.height(), cell.width(),
                cell.height()};
    }

    QSize sizeHint() const override
    {
        const QSize cell = CellSize();
        // Columns are rounded up: 24 items give 2 columns, and 13 would also give 2.
        const int columns =
            (int(m_items.size()) + kReminderRowsPerColumn - 1) / kReminderRowsPerColumn;
        // The height is always the full row count, even when the last column is shorter.
        return {columns * cell.width() + (columns - 1) * kColumnGap,
                kReminderRowsPerColumn * cell.height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        for (int i = 0; i < m_items.size(); ++i) {
            QStyleOptionMenuItem option = ItemOption(i);
            option.rect = ItemRect(i);
            style()->drawControl(QStyle::CE_MenuItem, &option, &p, this);
        }
        // The bar between the columns, as a menu column break draws it.
        p.setPen(palette().color(QPalette::Mid));
        // One bar, in the middle of the gap after the first column.
        const int x = CellSize().width() + kColumnGap / 2;
        p.drawLine(x, 2, x, height() - 3);
    }

    void showEvent(QShowEvent*) override
    {
        // Each opening starts with nothing hot and no press pending, and takes focus so the arrow
        // keys reach the grid.
        m_hot = -1;
        m_pressed = false;
        setFocus(Qt::PopupFocusReason);
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // Over the gap between columns ItemAt gives -1, so nothing is hot.
        SetHot(ItemAt(event->position().toPoint()));
    }
    void leaveEvent(QEvent*) override { SetHot(-1); }

    void mousePressEvent(QMouseEvent* event) override
    {
        m_pressed = true;
        SetHot(ItemAt(event->position().toPoint()));
    }

    // Only a release that follows a press here chooses: the release of the right button that
    // opened the menu as a context menu must not pick the item it lands on.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const int index = ItemAt(event->position().toPoint());
        if (m_pressed && index >= 0) {
            Choose(index);
        }
        m_pressed = false;
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const int count = int(m_items.size());
        const int current = m_hot;
        switch (event->key()) {
        case Qt::Key_Down:
            // Down and Up wrap from the last item to the first and back; with nothing hot they
            // start at the first or the last item.
            SetHot(current < 0 ? 0 : (current + 1) % count);
            break;
        case Qt::Key_Up:
            SetHot(current < 0 ? count - 1 : (current + count - 1) % count);
            break;
        case Qt::Key_Right:
        case Qt::Key_Left:
            // Left and Right do the same thing: they switch to the other column.
            SetHot(current < 0 ? 0 : SideStep(current));
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Enter or Space with nothing hot chooses nothing but is still accepted.
            if (current >= 0) {
                Choose(current);
            }
            break;
        default:
            // Escape and the rest go to the menu itself.
            event->ignore();
            return;
        }
        event->accept();
    }

private:
    static constexpr int kColumnGap = 9;

    QStyleOptionMenuItem ItemOption(int index) const
    {
        QStyleOptionMenuItem option;
        option.initFrom(this);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.checkType = QStyleOptionMenuItem::NotCheckable;
        option.text = m_items[index]->text();
        option.maxIconWidth = 0;
        option.reservedShortcutWidth = 0;
        option.menuRect = rect();
        option.state = QStyle::State_Enabled;
        if (index == m_hot) {
            option.state |= QStyle::State_Selected;
        }
        QFont font = this->font();
        // The default item, as menus mark it.
        if (index == 0) {
            font.setBold(true);
        }
        option.font = font;
        option.fontMetrics = QFontMetrics(font);
        return option;
    }

    QSize CellSize() const
    {
        // Every cell takes the size of the largest item, so rows and columns are even; all items
        // are measured again on each call.
        QSize cell;
        for (int i = 0; i < m_items.size(); ++i) {
            const QStyleOptionMenuItem option = ItemOption(i);
            const QSize text(option.fontMetrics.horizontalAdvance(option.text),
                             option.fontMetrics.height());
            cell = cell.expandedTo(
                style()->sizeFromContents(QStyle::CT_MenuItem, &option, text, this));
        }
        return cell;
    }

    int ItemAt(QPoint pos) const
    {
        for (int i = 0; i < m_items.size(); ++i) {
            if (ItemRect(i).contains(pos)) {
                return i;
            }
        }
        return -1;
    }

    // Same row in the other column, or the last row of a shorter column.
    int SideStep(int index) const
    {
        // Example: index 3 goes to 15 and 15 back to 3; with only 14 items, index 5 would go to 17
        // and is clamped to 13.
        const int row = index % kReminderRowsPerColumn;
        const int other = index < kReminderRowsPerColumn ? kReminderRowsPerColumn + row : row;
        return std::min(other, int(m_items.size()) - 1);
    }

    void SetHot(int index)
    {
        if (index != m_hot) {
            m_hot = index;
            update();
        }
    }

    void Choose(int index)
    {
        // The parent the grid sits in is closed first, so whatever handles the triggered signal
        // runs with the menu already gone.
        if (QWidget* menu = parentWidget()) {
            menu->close();
        }
        m_items[index]->trigger();
    }

    QList<QAction*> m_items;
    int m_hot = -1;
    bool m_pressed = false;
};

QString ReminderItemCaption(int minutes)
{
    // Zero minutes is the "none" item; every other value is written by DurationCaption.
    if (minutes == 0) {
        return TReminderMenu::tr("none");
    }
    return DurationCaption(minutes);
}

QString ReminderButtonCaption(const QString& itemCaption)
{
    return TReminderMenu::tr("Remind again in %1").arg(itemCaption);
}

TReminderMenu::TReminderMenu(QWidget* parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("pmReminder"));
    for (const TReminderItem& entry : kReminderItems) {
        const QString caption = ReminderItemCaption(entry.minutes);
        auto* item = new QAction(caption, this);
        item->setObjectName(entry.minutes == 0 ? QStringLiteral("pmiRemindNone")
                                               : QStringLiteral("pmiRemind%1").arg(entry.minutes));
        item->setData(entry.minutes);
        const int minutes = entry.minutes;
        // The lambda keeps the item's caption as made here, so the button caption repeats the
        // item's text.
        connect(item, &QAction::triggered, this, [this, minutes, caption] {
            emit ReminderChosen(minutes, ReminderButtonCaption(caption));
        });
        m_items.append(item);
    }
    // The first item, "none", is the default, which is why the grid draws index 0 in bold.
    setDefaultAction(m_items.front());

    // The grid shares the action list; the actions themselves are never added to the menu, only
    // the one widget action holding the grid, so QMenu's own item layout and keys do not apply to
    // them.
    m_grid = new TReminderGrid(m_items, this);
    auto* holder = new QWidgetAction(this);
    holder->setDefaultWidget(m_grid);
    addAction(holder);
}

QRect TReminderMenu::ItemRect(const QAction* item) const
{
    // An action that is not one of the items yields an empty rectangle.
    const int index = int(m_items.indexOf(item));
    if (index < 0) {
        return {};
    }
    // Grid coordinates become the menu's by adding the grid's position in the menu.
    return m_grid->ItemRect(index).translated(m_grid->pos());
}

} // namespace qv
