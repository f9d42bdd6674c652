// The "Remind again in" menu of the ringing window: the delays in two columns, the short
// delays on the left and the hours on the right.
#pragma once

#include <QList>
#include <QMenu>
#include <QString>

class QAction;

namespace qv {

class TReminderGrid;

struct TReminderItem
{
    int minutes; // 0 for "none", which clears the reminder
};

inline constexpr TReminderItem kReminderItems[] = {
    {0},  {1},   {2},   {3},   {4},   {5},   {10},  {15},  {20},  {30},  {40},  {50},
    {60}, {120}, {180}, {240}, {300}, {360}, {420}, {480}, {540}, {600}, {660}, {720},
};
// The second column starts with "1 hour".
inline constexpr int kReminderRowsPerColumn = 12;

// An item's text in the user's language: "none", "5 min", "1 hour", "2 hours".
QString ReminderItemCaption(int minutes);
// What the remind button says after an item was chosen.
QString ReminderButtonCaption(const QString& itemCaption);

class TReminderMenu : public QMenu
{
    Q_OBJECT
public:
    explicit TReminderMenu(QWidget* parent = nullptr);

    // The items in menu order; each carries its minutes as data. Named "pmiRemindNone" and
    // "pmiRemind<minutes>".
    const QList<QAction*>& Items() const { return m_items; }
    // Where the item is drawn, in the menu's coordinates.
    QRect ItemRect(const QAction* item) const;

signals:
    // Minutes 0 means "none".
    void ReminderChosen(int minutes, const QString& buttonCaption);

private:
    QList<QAction*> m_items;
    TReminderGrid* m_grid = nullptr;
};

} // namespace qv
