// A line of the clock laid out once and then measured and drawn as often as needed. The time
// changes once a second; shaping it anew for every measurement and every drawing (its shadow
// too) was most of the work of a tick.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

class QColor;
class QPainter;

namespace qv::clocklib {

class ShapedLine
{
public:
    // hideSeparators: the separators keep their room but are not drawn, so the digits do not
    // jump while a separator blinks. glyphs is the font's own glyph table (QRawFont::fromFont):
    // text that it covers and that needs no shaping (digits, Latin letters, punctuation) is
    // laid out glyph by glyph from it; anything else is shaped in full.
    ShapedLine(const QString& text, const QFont& font, const QRawFont& glyphs, bool hideSeparators);
    ShapedLine(const ShapedLine&) = delete;
    ShapedLine& operator=(const ShapedLine&) = delete;

    bool Is(const QString& text, bool hideSeparators) const
    {
        return m_hideSeparators == hideSeparators && m_text == text;
    }
    // The advance of the whole line, rounded as font metrics round it.
    int Width() const { return m_width; }
    // From the line's start to the start of the character at position (the end for size()).
    qreal X(qsizetype position) const;
    // With the baseline at top plus the font's ascent.
    void Draw(QPainter& painter, int left, int top, const QColor& color) const;

private:
    bool LayOutGlyphs(const QRawFont& glyphs);
    void Shape(const QFont& font);

    QString m_text;
    bool m_hideSeparators;
    int m_ascent = 0;
    int m_width = 0;
    // Laid out from the glyph table: the glyphs to draw and where each character starts.
    QGlyphRun m_glyphs;
    std::vector<qreal> m_starts;
    // Or shaped in full.
    std::unique_ptr<QTextLayout> m_layout;
};

} // namespace qv::clocklib
