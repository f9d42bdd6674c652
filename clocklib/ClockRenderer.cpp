/*
 * Draws the clock into a QImage or onto any painter, in three steps that run from SetLook. SetLook
 * builds the fonts and glyph table from the skin and drops every cache. SizeFor measures the lines
 * with their digits normalised and keeps the last result. Paint copies a cached backdrop (the
 * background with the date and zone lines on it) and then draws only the time, its shadow first,
 * from one of two cached ShapedLine objects. ChangedArea compares two sets of lines and names the
 * smallest rectangle a tick must repaint, using the same centring arithmetic as Paint.
 */
#include "ClockRenderer.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace qv::clocklib {
namespace {

constexpr int kLayeredAlpha = 215;

QString WithWidestDigits(const QString& text, const QFontMetrics& metrics)
{
    // The comparison is strict, so among digits of equal advance the lowest one is kept.
    QChar widest = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest)) {
            widest = QChar(digit);
        }
    }
    QString sample = text;
    for (QChar& c : sample) {
        // QChar::isDigit also matches non-ASCII decimal digits; they are measured as the widest
        // ASCII digit.
        if (c.isDigit()) {
            c = widest;
        }
    }
    return sample;
}

int LineHeight(const QFont& font)
{
    const QFontMetrics metrics(font);
    // The height leaves out the font's leading; line spacing comes from the skin's lineSpacing
    // instead.
    return metrics.ascent() + metrics.descent();
}

QPainterPath PanelPath(const QSize& size, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    return path;
}

QColor WithAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

} // namespace

void ClockRenderer::SetLook(const ClockSkin& skin, const ClockSettings& settings)
{
    m_skin = skin;
    m_settings = settings;
    m_timeFont = QFont(skin.fontFamily);
    m_timeFont.setPixelSize(skin.timeSize);
    m_timeFont.setWeight(skin.bold ? QFont::Bold : QFont::Normal);
    m_timeFont.setStyleStrategy(QFont::PreferAntialias);
    m_smallFont = m_timeFont;
    m_smallFont.setPixelSize(skin.smallSize);
    m_smallFont.setWeight(skin.bold ? QFont::DemiBold : QFont::Normal);
    // A null backdrop never matches a real size, so the next Paint rebuilds it with the new look.
    m_backdrop = QImage();
    m_sizeCache.valid = false;
    // Both shaped time lines hold the old font's glyphs, so they are destroyed here.
    m_timeLines = {};
    m_timeGlyphs = QRawFont::fromFont(m_timeFont);
}

QSize ClockRenderer::SizeFor(const ClockLines& lines) const
{
    // The cache key is the lines with every digit set to '0' and separators counted as shown.
    // Example: "12:34" and "12:35" give the same key, so a tick does not measure again.
    ClockLines shape = lines;
    shape.separatorsShown = true; // a blank separator keeps its room
    for (QString* text : {&shape.time, &shape.date, &shape.zone}) {
        for (QChar& c : *text) {
            if (c.isDigit()) {
                c = u'0';
            }
        }
    }
    if (!m_sizeCache.valid || !(m_sizeCache.shape == shape)) {
        // MeasureSize gets the real lines; it normalises the digits itself through
        // WithWidestDigits.
        m_sizeCache = {shape, MeasureSize(lines), true};
    }
    return m_sizeCache.size;
}

QSize ClockRenderer::MeasureSize(const ClockLines& lines) const
{
    const QFont& dateFont = lines.dateLarge ? m_timeFont : m_smallFont;
    // The time line always counts, even when empty, while date and zone count only when non-empty.
    int width = QFontMetrics(m_timeFont)
                    .horizontalAdvance(WithWidestDigits(lines.time, QFontMetrics(m_timeFont)));
    int height = LineHeight(m_timeFont);
    const auto addLine = [&](const QString& text, const QFont& font) {
        if (text.isEmpty()) {
            return;
        }
        const QFontMetrics metrics(font);
        width = std::max(width, metrics.horizontalAdvance(WithWidestDigits(text, metrics)));
        height += m_skin.lineSpacing + LineHeight(font);
    };
    addLine(lines.date, dateFont);
    addLine(lines.zone, m_smallFont);
    // The shadow offset is added once to each dimension, so the shadow copy drawn down and right
    // still fits.
    const int shadow = m_skin.shadowColor ? m_skin.shadowOffset : 0;
    return {width + 2 * m_skin.paddingX + shadow, height + 2 * m_skin.paddingY + shadow};
}

const QImage& ClockRenderer::Backdrop(const QSize& size, const ClockLines& lines, int width,
                                      int top)
{
    // Only a change of size, date, dateLarge or zone rebuilds the backdrop. Changes of the time or
    // of separatorsShown reuse it, because the time is drawn over it on every Paint.
    if (m_backdrop.size() != size || m_backdropLines.date != lines.date ||
        m_backdropLines.dateLarge != lines.dateLarge || m_backdropLines.zone != lines.zone) {
        m_backdrop = MakeBackground(size);
        QPainter painter(&m_backdrop);
        painter.setRenderHint(QPainter::TextAntialiasing);
        DrawLowerLines(painter, lines, width, top);
        // The whole lines are kept, but only their lower lines are compared above.
        m_backdropLines = lines;
    }
    return m_backdrop;
}

QImage ClockRenderer::MakeBackground(const QSize& size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // A transparent clock keeps a fully clear background; Backdrop still draws the date and zone
    // lines onto it.
    if (m_settings.transparent || size.isEmpty()) {
        return image;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // Glass style rounds by a third of the height, with at least 8. Example: height 30 gives 10,
    // and height 18 gives 8.
    const qreal radius =
        m_settings.glassStyle ? std::max<qreal>(8.0, size.height() / 3.0) : qreal(m_skin.radius);
    const QPainterPath panel = PanelPath(size, radius);
    const QRectF area(QPointF(0, 0), QSizeF(size));

    // Only the first fill that applies is used, in the order gradient, layered, skin picture,
    // panel colour. When none applies, only the glass and border layers below are drawn.
    if (m_settings.gradient) {
        QLinearGradient gradient(area.topLeft(), m_settings.gradientHorizontal ? area.topRight()
                                                                               : area.bottomLeft());
        gradient.setColorAt(0, m_settings.color1);
        gradient.setColorAt(1, m_settings.color2);
        painter.fillPath(panel, gradient);
    } else if (m_settings.layered) {
        QLinearGradient gradient(area.topLeft(), area.bottomLeft());
        // Both layered colours get the fixed alpha of 215, whatever alpha they were read with.
        gradient.setColorAt(0, WithAlpha(m_settings.beginColor, kLayeredAlpha));
        gradient.setColorAt(1, WithAlpha(m_settings.endColor, kLayeredAlpha));
        painter.fillPath(panel, gradient);
    } else if (!m_skin.background.isNull()) {
        if (m_settings.glassStyle) {
            // Only glass style clips the picture to the rounded panel; otherwise it fills the
            // whole rectangle.
            painter.setClipPath(panel);
        }
        // The slices mark the picture's fixed corners; qDrawBorderPixmap stretches its edges and
        // middle to the clock's size.
        qDrawBorderPixmap(&painter, QRect(QPoint(0, 0), size), m_skin.slices,
                          QPixmap::fromImage(m_skin.background));
        painter.setClipping(false);
    } else if (m_skin.panelColor) {
        painter.fillPath(panel, WithAlpha(*m_skin.panelColor, m_skin.panelAlpha));
        // The faint edge is drawn only without the 3-D border, which would be drawn over the same
        // rim.
        if (m_skin.edgeColor && !m_settings.border) {
            painter.setPen(QPen(WithAlpha(*m_skin.edgeColor, 60), 1.0));
            painter.drawPath(PanelPath(size, radius).translated(0, 0));
        }
    }

    if (m_settings.glassStyle) {
        // A sheen over the upper half and a bright rim: the look of a glass pane.
        QLinearGradient sheen(area.topLeft(), QPointF(0, area.height() * 0.55));
        sheen.setColorAt(0, QColor(255, 255, 255, 120));
        sheen.setColorAt(1, QColor(255, 255, 255, 18));
        QPainterPath upper;
        // The sheen ends at 55% of the height (the bottom is raised by 45%), the same point where
        // its gradient ends, and it is inset 1.5 from the rim.
        upper.addRoundedRect(area.adjusted(1.5, 1.5, -1.5, -area.height() * 0.45), radius - 1,
                             radius - 1);
        painter.fillPath(upper, sheen);
        painter.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
        painter.drawPath(PanelPath(size, radius).translated(0, 0).simplified());
    }

    if (m_settings.border) {
        // A 3-D edge: light from the top left, so a lowered panel is dark at the top left.
        const QColor dark(0, 0, 0, 150);
        const QColor light(255, 255, 255, 140);
        QLinearGradient edge(area.topLeft(), area.bottomRight());
        // A lowered border puts dark at the top left and light at the bottom right; a raised one
        // swaps them.
        edge.setColorAt(0, m_settings.lowBorder ? dark : light);
        edge.setColorAt(1, m_settings.lowBorder ? light : dark);
        painter.setPen(QPen(QBrush(edge), 1.5));
        painter.setBrush(Qt::NoBrush);
        QPainterPath rim;
        // The inset of 0.75 is half of the 1.5 pen width, so the whole stroke stays inside the
        // image.
        rim.addRoundedRect(area.adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);
        painter.drawPath(rim);
    }
    return image;
}

void ClockRenderer::DrawLine(QPainter& painter, const QFont& font, const QColor& color, int top,
                             int width, const QString& text) const
{
    const QFontMetrics metrics(font);
    const int baseline = top + metrics.ascent();
    // Centred in width, which excludes the shadow offset; integer division drops a half pixel.
    const int left = (width - metrics.horizontalAdvance(text)) / 2;
    painter.setFont(font);
    // The shadow is drawn first, so the text covers it where they overlap.
    if (m_skin.shadowColor && m_skin.shadowOffset > 0) {
        painter.setPen(*m_skin.shadowColor);
        painter.drawText(left + m_skin.shadowOffset, baseline + m_skin.shadowOffset, text);
    }
    painter.setPen(color);
    painter.drawText(left, baseline, text);
}

const ShapedLine& ClockRenderer::TimeLine(const ClockLines& lines) const
{
    const bool hide = !lines.separatorsShown;
    for (std::size_t i = 0; i < m_timeLines.size(); ++i) {
        if (m_timeLines[i] && m_timeLines[i]->Is(lines.time, hide)) {
            m_lastTimeLine = i;
            return *m_timeLines[i];
        }
    }
    // The other one goes: a tick asks for the time before and after.
    m_lastTimeLine = (m_lastTimeLine + 1) % m_timeLines.size();
    m_timeLines[m_lastTimeLine] =
        std::make_unique<ShapedLine>(lines.time, m_timeFont, m_timeGlyphs, hide);
    return *m_timeLines[m_lastTimeLine];
}

int ClockRenderer::ShadowOffset() const
{
    return m_skin.shadowColor ? m_skin.shadowOffset : 0;
}

int ClockRenderer::TimeTop(const QSize& size, const ClockLines& lines) const
{
    const QFont& dateFont = lines.dateLarge ? m_timeFont : m_smallFont;
    int contentHeight = LineHeight(m_timeFont);
    if (!lines.date.isEmpty()) {
        contentHeight += m_skin.lineSpacing + LineHeight(dateFont);
    }
    if (!lines.zone.isEmpty()) {
        contentHeight += m_skin.lineSpacing + LineHeight(m_smallFont);
    }
    // The block is centred in the height minus the shadow, with the same line rules as MeasureSize
    // and DrawLowerLines.
    return (size.height() - ShadowOffset() - contentHeight) / 2;
}

QRect ClockRenderer::ChangedArea(const QSize& size, const ClockLines& before,
                                 const ClockLines& after) const
{
    const QRect all(QPoint(0, 0), size);
    ClockLines sameTime = before;
    sameTime.time = after.time;
    // Any change besides the time, a blinking separator included, repaints the whole clock.
    if (!(sameTime == after)) {
        return all;
    }
    const int shadow = ShadowOffset();
    const int top = TimeTop(size, after);
    // The strip spans the full width and the time line's height plus the shadow.
    const QRect line(0, top, size.width(), LineHeight(m_timeFont) + shadow);
    const ShapedLine& was = TimeLine(before);
    // The two slots keep was valid here: if after is not cached, it replaces the slot other than
    // the one was came from.
    const ShapedLine& is = TimeLine(after);
    // Text of another width is centred anew: every glyph moves.
    if (before.time.size() != after.time.size() || was.Width() != is.Width()) {
        return line;
    }
    qsizetype first = 0;
    while (first < after.time.size() && before.time[first] == after.time[first]) {
        ++first;
    }
    // Identical text gives an empty rectangle: nothing to repaint.
    if (first == after.time.size()) {
        return {};
    }
    qsizetype last = after.time.size() - 1;
    // This loop stops because the character at first is known to differ.
    while (before.time[last] == after.time[last]) {
        --last;
    }
    // The same left edge that Paint uses, so the positions match what is on the screen.
    const int left = (size.width() - shadow - is.Width()) / 2;
    const int from = left + int(std::floor(std::min(was.X(first), is.X(first))));
    // The span covers both the old and the new glyphs, widened to whole pixels. Example: starts
    // 20.4 and 21.0 give 20; ends 30.2 and 29.8 give 31.
    const int to = left + int(std::ceil(std::max(was.X(last + 1), is.X(last + 1))));
    // Glyphs may reach a little past their advance (anti-aliasing, italics).
    const int overhang = QFontMetrics(m_timeFont).height() / 4 + 1;
    // The width also covers the shadow copy, and the rectangle is clipped to the clock.
    return QRect(from - overhang, line.top(), to - from + 2 * overhang + shadow, line.height())
        .intersected(all);
}

void ClockRenderer::Paint(QPainter& painter, const QSize& size, const ClockLines& lines)
{
    const int shadow = ShadowOffset();
    const int width = size.width() - shadow;
    const int top = TimeTop(size, lines);
    // The date line starts below the time line plus the skin's spacing, matching TimeTop's layout.
    const int lowerTop = top + LineHeight(m_timeFont) + m_skin.lineSpacing;

    // Source mode replaces the target's pixels, alpha included, so old text on a reused surface is
    // wiped where the backdrop is clear. Text is then blended with SourceOver.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, Backdrop(size, lines, width, lowerTop));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const ShapedLine& time = TimeLine(lines);
    const int left = (width - time.Width()) / 2;
    if (m_skin.shadowColor && m_skin.shadowOffset > 0) {
        time.Draw(painter, left + m_skin.shadowOffset, top + m_skin.shadowOffset,
                  *m_skin.shadowColor);
    }
    time.Draw(painter, left, top, m_skin.timeColor);
}

void ClockRenderer::DrawLowerLines(QPainter& painter, const ClockLines& lines, int width,
                                   int top) const
{
    const QFont& dateFont = lines.dateLarge ? m_timeFont : m_smallFont;
    if (!lines.date.isEmpty()) {
        DrawLine(painter, dateFont, lines.dateLarge ? m_skin.timeColor : m_skin.dateColor, top,
                 width, lines.date);
        // The zone line starts below the date line when there is one, and at top otherwise.
        top += LineHeight(dateFont) + m_skin.lineSpacing;
    }
    if (!lines.zone.isEmpty()) {
        DrawLine(painter, m_smallFont, m_skin.zoneColor, top, width, lines.zone);
    }
}

QImage ClockRenderer::Render(const ClockLines& lines)
{
    const QSize size = SizeFor(lines);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The image must start transparent, because a transparent clock's backdrop leaves pixels
    // clear.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Paint(painter, size, lines);
    return image;
}

} // namespace qv::clocklib
