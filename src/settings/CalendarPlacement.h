// Keeps the calendar window where the user can reach it.
#pragma once

#include <QPoint>
#include <QRect>

namespace qv {

inline constexpr int kCalendarHomeEdge = 200;

// A stored left or top edge that would put the calendar's 20-pixel grip off the desktop is
// replaced by 200; the other edge stays. The desktop is all screens together.
QPoint ReachableCalendarPosition(QPoint stored, const QRect& desktop);

// The desktop of the running program (all screens), or an empty rectangle without a screen.
QRect DesktopGeometry();

} // namespace qv
