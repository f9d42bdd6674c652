#include "CalendarPlacement.h"

#include <QGuiApplication>
#include <QScreen>

namespace qv {
namespace {

constexpr int kGrip = 20;

int ReachableEdge(int stored, int start, int extent)
{
    // A stored edge left of or above the desktop is as lost as one beyond its far side.
    if (extent - kGrip < stored - start || stored < start) {
        return kCalendarHomeEdge;
    }
    return stored;
}

} // namespace

QPoint ReachableCalendarPosition(QPoint stored, const QRect& desktop)
{
    if (desktop.isEmpty()) {
        return stored;
    }
    return {ReachableEdge(stored.x(), desktop.left(), desktop.width()),
            ReachableEdge(stored.y(), desktop.top(), desktop.height())};
}

QRect DesktopGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect();
}

} // namespace qv
