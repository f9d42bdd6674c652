// A line of the clock shaped once and then measured and drawn as often as needed. The time
// changes once a second; shaping it anew for every measurement and every drawing (its shadow
// too) was most of the work of a tick.
#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

class QColor;
class QPainter;

namespace qv::clocklib {

class ShapedLine
{
public:
    // hideSeparators: the separators keep their room but are not drawn, so the digits do not
    // jump while a separator blinks.
    ShapedLine(const QString& text, const QFont& font, bool hideSeparators);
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
    QString m_text;
    bool m_hideSeparators;
    QTextLayout m_layout;
    int m_width = 0;
    int m_ascent = 0;
};

} // namespace qv::clocklib
