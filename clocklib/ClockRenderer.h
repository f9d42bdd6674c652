// Draws the clock: the background (skin picture, gradient, layered backdrop or the built-in
// panel, with the chosen edge and glass look) and the lines of text with their shadow. The
// background is kept as a picture for the size it was made for, so a tick draws only text.
#pragma once

#include "ClockLines.h"
#include "ClockSettings.h"
#include "ClockShapedLine.h"
#include "ClockSkin.h"

#include <QFont>
#include <QImage>
#include <QRawFont>
#include <QRect>
#include <QSize>

#include <array>
#include <memory>

class QPainter;

namespace qv::clocklib {

class ClockRenderer
{
public:
    void SetLook(const ClockSkin& skin, const ClockSettings& settings);
    const ClockSkin& Skin() const { return m_skin; }

    // The size for these lines. Digits count as the widest digit, so the clock keeps its size
    // while the time runs on.
    QSize SizeFor(const ClockLines& lines) const;
    void Paint(QPainter& painter, const QSize& size, const ClockLines& lines);
    QImage Render(const ClockLines& lines);
    // Whether anything of the background is drawn (transparent: text and shadow only).
    bool HasBackground() const { return !m_settings.transparent; }
    // What a change from before to after alters of a clock of this size: only the changed
    // glyphs of the time when nothing else changed, so a tick repaints the seconds and not the
    // whole clock. Empty when nothing changed.
    QRect ChangedArea(const QSize& size, const ClockLines& before, const ClockLines& after) const;

private:
    // The background with the lines under the time drawn on it: they change once a minute at
    // most, so only the time is drawn anew each second.
    const QImage& Backdrop(const QSize& size, const ClockLines& lines, int width, int top);
    QImage MakeBackground(const QSize& size) const;
    // Draws the date and zone lines from top down.
    void DrawLowerLines(QPainter& painter, const ClockLines& lines, int width, int top) const;
    void DrawLine(QPainter& painter, const QFont& font, const QColor& color, int top, int width,
                  const QString& text) const;
    // The time line shaped for these lines; the last two are kept, as a tick compares the time
    // before with the time after and then draws the latter.
    const ShapedLine& TimeLine(const ClockLines& lines) const;

    QSize MeasureSize(const ClockLines& lines) const;
    int ShadowOffset() const;
    // Where the time line starts: the lines are centred in the clock.
    int TimeTop(const QSize& size, const ClockLines& lines) const;

    ClockSkin m_skin;
    ClockSettings m_settings;
    QFont m_timeFont;
    QFont m_smallFont;
    QRawFont m_timeGlyphs;
    QImage m_backdrop;
    ClockLines m_backdropLines; // its date and zone lines; the time is not on it
    // The size only changes with the shape of the lines (their digits all count the same), so
    // the last one is kept: measuring text is most of the work of a tick.
    struct SizeCache
    {
        ClockLines shape;
        QSize size;
        bool valid = false;
    };
    mutable SizeCache m_sizeCache;
    mutable std::array<std::unique_ptr<ShapedLine>, 2> m_timeLines;
    mutable std::size_t m_lastTimeLine = 0;
};

} // namespace qv::clocklib
