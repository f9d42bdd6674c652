// Where the clock stands. By default it docks in the bottom-right corner of the primary screen's
// free area (never over a panel); once the user drags it, the place is kept in a small file of
// the clock's own in the data folder, as the corner of the clock nearest to the screen's edge,
// so the clock grows away from that edge when its text gets longer.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace qv::clocklib {

struct ClockPlace
{
    QPoint anchor;      // the chosen corner's position on the screen
    bool right = true;  // the anchor is the clock's right edge (else its left)
    bool bottom = true; // ... its bottom edge (else its top)

    bool operator==(const ClockPlace&) const = default;
};

inline constexpr int kDockMargin = 4;
inline constexpr const char* kPlaceFileName = "TrayClock.ini";

// The top-left corner for a clock of this size: at the saved place, moved back inside the free
// area when the screen shrank; docked when nothing is saved.
QPoint TopLeftFor(const QRect& area, const QSize& size, const std::optional<ClockPlace>& place);

// The place of a clock standing at frame on a screen with this free area.
ClockPlace PlaceOf(const QRect& frame, const QRect& area);

// The saved place, or nothing when none is saved or the file is damaged.
std::optional<ClockPlace> ReadPlace();
// False when the file cannot be written; the clock then simply stays where it is.
bool WritePlace(const ClockPlace& place);

} // namespace qv::clocklib
