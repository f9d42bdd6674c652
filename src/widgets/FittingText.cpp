/*
 * Shrinks a label's font in small steps until its widest line fits the label's inner width, but
 * never below a floor. The label's starting font is kept in a dynamic property, so every call
 * starts again from that font and not from the last shrunken one.
 */
#include "FittingText.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QVariant>

#include <algorithm>

namespace qv {
namespace {

constexpr char kDesignFont[] = "quorvelDesignFont";
constexpr double kSmallestScale = 0.7;
constexpr double kStep = 0.25; // points

// The width each line of text needs in font.
qreal WidestLine(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString& line : text.split(u'\n')) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

} // namespace

void SetFittingText(QLabel* label, const QString& text)
{
    if (!label) {
        return;
    }
    // The font the design gave the label, kept from the first call on.
    QVariant kept = label->property(kDesignFont);
    if (!kept.isValid()) {
        kept = label->font();
        label->setProperty(kDesignFont, kept);
    }
    const QFont design = kept.value<QFont>();
    const qreal room = label->contentsRect().width() - 2 * label->margin();
    QFont font = design;
    const qreal designSize = design.pointSizeF();
    // A font sized in pixels reports no point size, so it is never shrunk.
    if (designSize > 0) {
        const qreal floor = designSize * kSmallestScale;
        // Example: from 10 pt the floor is 7 pt. The loop tries 9.75, 9.5 and so on, and stops at
        // 7.0, because 6.75 would be below the floor.
        for (qreal size = designSize; WidestLine(font, text) > room && size - kStep >= floor;) {
            size -= kStep;
            font.setPointSizeF(size);
        }
    }
    label->setFont(font);
    label->setToolTip(WidestLine(font, text) > room ? text : QString());
    label->setText(text);
}

} // namespace qv
