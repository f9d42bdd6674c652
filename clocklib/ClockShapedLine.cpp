#include "ClockShapedLine.h"

#include "ClockLines.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextOption>

namespace qv::clocklib {

ShapedLine::ShapedLine(const QString& text, const QFont& font, bool hideSeparators)
    : m_text(text), m_hideSeparators(hideSeparators), m_layout(text, font),
      m_ascent(QFontMetrics(font).ascent())
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    m_layout.setTextOption(option);
    // The shaped glyphs stay with the layout, so drawing it does not shape it again.
    m_layout.setCacheEnabled(true);
    if (hideSeparators) {
        QTextCharFormat unseen;
        unseen.setForeground(Qt::transparent);
        QList<QTextLayout::FormatRange> formats;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (IsSeparator(text[i])) {
                formats.append({int(i), 1, unseen});
            }
        }
        m_layout.setFormats(formats);
    }
    m_layout.beginLayout();
    QTextLine line = m_layout.createLine();
    line.setPosition(QPointF(0, 0));
    m_layout.endLayout();
    m_width = qRound(line.horizontalAdvance());
}

qreal ShapedLine::X(qsizetype position) const
{
    return m_layout.lineAt(0).cursorToX(int(position));
}

void ShapedLine::Draw(QPainter& painter, int left, int top, const QColor& color) const
{
    painter.setPen(color);
    // The line's own ascent may have a fraction; the baseline stays on a whole pixel.
    const qreal y = top + m_ascent - m_layout.lineAt(0).ascent();
    m_layout.draw(&painter, QPointF(left, y));
}

} // namespace qv::clocklib
