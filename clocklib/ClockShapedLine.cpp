/*
 * Lays out one line of text once, by one of two routes, and then answers width, character
 * positions and drawing from that layout. LayOutGlyphs, the fast route, places glyphs from the raw
 * glyph table at their kerned advances and records where each character starts. If any character
 * needs shaping or the table fails, Shape builds a QTextLayout instead. X and Draw use whichever
 * route was taken, telling them apart by whether m_layout is set. Hidden separators keep their
 * advance on both routes: the fast route skips their glyphs, and the layout paints them
 * transparent.
 */
#include "ClockShapedLine.h"

#include "ClockLines.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

namespace qv::clocklib {
namespace {

// Characters that look the same alone as next to their neighbours: no joining, no marks
// combining with them, no reordering.
bool NeedsNoShaping(QChar c)
{
    // Accepts code points from space up to the end of Latin Extended-B, without DEL, the C1
    // controls and combining marks.
    return c.unicode() >= 0x20 && c.unicode() < 0x250 && c.unicode() != 0x7f &&
           !(c.unicode() >= 0x80 && c.unicode() < 0xa0) && !c.isMark();
}

} // namespace

ShapedLine::ShapedLine(const QString& text, const QFont& font, const QRawFont& glyphs,
                       bool hideSeparators)
    : m_text(text), m_hideSeparators(hideSeparators), m_ascent(QFontMetrics(font).ascent())
{
    // Every early return in LayOutGlyphs comes before m_starts is filled, so Shape starts from
    // empty glyph data.
    if (!LayOutGlyphs(glyphs)) {
        Shape(font);
    }
}

bool ShapedLine::LayOutGlyphs(const QRawFont& glyphs)
{
    if (!glyphs.isValid()) {
        return false;
    }
    for (QChar c : m_text) {
        // One unsuited or missing character sends the whole line to full shaping.
        if (!NeedsNoShaping(c) || !glyphs.supportsCharacter(c)) {
            return false;
        }
    }
    const QList<quint32> indexes = glyphs.glyphIndexesForString(m_text);
    // Positions are stored per character, so the glyph count must match the character count
    // exactly.
    if (indexes.size() != m_text.size()) {
        return false;
    }
    const QList<QPointF> advances =
        glyphs.advancesForGlyphIndexes(indexes, QRawFont::KernedAdvances);
    QList<quint32> drawn;
    QList<QPointF> positions;
    // One start per character plus the end, so X(size()) gives the full advance.
    m_starts.reserve(std::size_t(m_text.size()) + 1);
    qreal x = 0;
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        m_starts.push_back(x);
        // A hidden separator's glyph is left out, but x still advances past it, so the following
        // digits stay where they were.
        if (!m_hideSeparators || !IsSeparator(m_text[i])) {
            drawn.append(indexes[i]);
            positions.append(QPointF(x, 0));
        }
        x += advances[i].x();
    }
    m_starts.push_back(x);
    // The width is rounded from the summed fractional advances; X keeps the fractions.
    m_width = qRound(x);
    m_glyphs.setRawFont(glyphs);
    m_glyphs.setGlyphIndexes(drawn);
    m_glyphs.setPositions(positions);
    return true;
}

void ShapedLine::Shape(const QFont& font)
{
    m_layout = std::make_unique<QTextLayout>(m_text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    m_layout->setTextOption(option);
    // The shaped glyphs stay with the layout, so drawing it does not shape it again.
    m_layout->setCacheEnabled(true);
    if (m_hideSeparators) {
        QTextCharFormat unseen;
        unseen.setForeground(Qt::transparent);
        QList<QTextLayout::FormatRange> formats;
        for (qsizetype i = 0; i < m_text.size(); ++i) {
            if (IsSeparator(m_text[i])) {
                // Each separator gets a one-character range with a transparent foreground: laid
                // out but not seen.
                formats.append({int(i), 1, unseen});
            }
        }
        m_layout->setFormats(formats);
    }
    m_layout->beginLayout();
    // NoWrap and no line width put the whole text on this one line.
    QTextLine line = m_layout->createLine();
    line.setPosition(QPointF(0, 0));
    m_layout->endLayout();
    m_width = qRound(line.horizontalAdvance());
}

qreal ShapedLine::X(qsizetype position) const
{
    if (m_layout) {
        return m_layout->lineAt(0).cursorToX(int(position));
    }
    // The position must lie in 0..size(); m_starts holds exactly that many entries.
    return m_starts[std::size_t(position)];
}

void ShapedLine::Draw(QPainter& painter, int left, int top, const QColor& color) const
{
    painter.setPen(color);
    if (!m_layout) {
        // Glyph positions are at y 0, so the baseline lands at top plus the font's ascent.
        painter.drawGlyphRun(QPointF(left, top + m_ascent), m_glyphs);
        return;
    }
    // The line's own ascent may have a fraction; the baseline stays on a whole pixel.
    const qreal y = top + m_ascent - m_layout->lineAt(0).ascent();
    m_layout->draw(&painter, QPointF(left, y));
}

} // namespace qv::clocklib
