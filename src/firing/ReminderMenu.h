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
    const char* caption;
    int minutes; // 0 for "none", which clears the reminder
};

inline constexpr TReminderItem kReminderItems[] = {
    {"none", 0},      {"1 min", 1},      {"2 min", 2},      {"3 min", 3},      {"4 min", 4},
    {"5 min", 5},     {"10 min", 10},    {"15 min", 15},    {"20 min", 20},    {"30 min", 30},
    {"40 min", 40},   {"50 min", 50},    {"1 hour", 60},    {"2 hours", 120},  {"3 hours", 180},
    {"4 hours", 240}, {"5 hours", 300},  {"6 hours", 360},  {"7 hours", 420},  {"8 hours", 480},
    {"9 hours", 540}, {"10 hours", 600}, {"11 hours", 660}, {"12 hours", 720},
};
// The second column starts with "1 hour".
inline constexpr int kReminderRowsPerColumn = 12;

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
