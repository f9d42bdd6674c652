/*
 * Converts between a saved clock place and the clock's top-left corner, and keeps that place in an
 * INI file in the data folder under the "Position" section. PlaceOf records the frame's corner
 * that lies in the same half of the free area as the frame's centre. TopLeftFor puts that same
 * corner back on the anchor for whatever size the clock has now, then clamps the result into the
 * free area. ReadPlace and WritePlace store the anchor and the two corner flags as the keys X, Y,
 * Right and Bottom.
 */
#include "ClockPlace.h"

#include "common/Folders.h"
#include "common/IniFile.h"

#include <algorithm>
#include <limits>

namespace qv::clocklib {
namespace {

const QString kSection = QStringLiteral("Position");

QString PlaceFile()
{
    return DataFolder() + QLatin1String(kPlaceFileName);
}

} // namespace

QPoint TopLeftFor(const QRect& area, const QSize& size, const std::optional<ClockPlace>& place)
{
    QPoint topLeft;
    if (!place) {
        // QRect's right() and bottom() are the last pixel inside, so +1 is the first pixel
        // outside. Example: right 1919, width 100 and margin 4 give x = 1920 - 4 - 100 = 1816, and
        // the clock covers 1816..1915.
        topLeft = QPoint(area.right() + 1 - kDockMargin - size.width(),
                         area.bottom() + 1 - kDockMargin - size.height());
    } else {
        // A right anchor is the clock's last pixel column, so the left edge is anchor + 1 - width.
        // Example: anchor 1915 and width 100 give 1816, which is the docked spot again.
        topLeft = QPoint(place->right ? place->anchor.x() + 1 - size.width() : place->anchor.x(),
                         place->bottom ? place->anchor.y() + 1 - size.height() : place->anchor.y());
    }
    // Back inside the free area; a clock larger than the area keeps its top-left corner in it.
    const int maxX = std::max(area.left(), area.right() + 1 - size.width());
    // Taking the max keeps the upper bound at or above the lower one, which std::clamp requires.
    const int maxY = std::max(area.top(), area.bottom() + 1 - size.height());
    return {std::clamp(topLeft.x(), area.left(), maxX), std::clamp(topLeft.y(), area.top(), maxY)};
}

ClockPlace PlaceOf(const QRect& frame, const QRect& area)
{
    ClockPlace place;
    const QPoint centre = frame.center();
    // A centre exactly on the area's centre counts as right (and, below, as bottom).
    place.right = centre.x() >= area.center().x();
    place.bottom = centre.y() >= area.center().y();
    // Inclusive right() and bottom() match the +1 that TopLeftFor adds back.
    place.anchor = QPoint(place.right ? frame.right() : frame.left(),
                          place.bottom ? frame.bottom() : frame.top());
    return place;
}

std::optional<ClockPlace> ReadPlace()
{
    const auto file = IniFile(PlaceFile()).Read();
    // The minimum int serves as the "absent" marker. It is tested before std::abs, which would
    // overflow on it.
    constexpr int kMissing = std::numeric_limits<int>::min();
    const int x = file->ReadInteger(kSection, QStringLiteral("X"), kMissing);
    const int y = file->ReadInteger(kSection, QStringLiteral("Y"), kMissing);
    // Far beyond any desktop: a damaged value, not a place.
    constexpr int kLimit = 1 << 20;
    if (x == kMissing || y == kMissing || std::abs(x) > kLimit || std::abs(y) > kLimit) {
        return std::nullopt;
    }
    ClockPlace place;
    place.anchor = QPoint(x, y);
    // A place saved without the flags is taken as anchored at the bottom-right corner.
    place.right = file->ReadBool(kSection, QStringLiteral("Right"), true);
    place.bottom = file->ReadBool(kSection, QStringLiteral("Bottom"), true);
    return place;
}

bool WritePlace(const ClockPlace& place)
{
    // Only IniError is turned into false; any other exception passes to the caller.
    try {
        IniFile(PlaceFile()).Update([&](IniDocument& doc) {
            doc.SetInteger(kSection, QStringLiteral("X"), place.anchor.x());
            doc.SetInteger(kSection, QStringLiteral("Y"), place.anchor.y());
            doc.SetBool(kSection, QStringLiteral("Right"), place.right);
            doc.SetBool(kSection, QStringLiteral("Bottom"), place.bottom);
        });
    } catch (const IniError&) {
        return false;
    }
    return true;
}

} // namespace qv::clocklib
