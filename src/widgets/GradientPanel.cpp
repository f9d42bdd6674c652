#include "GradientPanel.h"

#include "Mirroring.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>

namespace qv {
namespace {

// $9D9DA1, the grey the section strips of every page start from.
const QColor kStripGrey(0xA1, 0x9D, 0x9D);

} // namespace

TGradientPanel::TGradientPanel(const QString& caption, QWidget* parent)
    : QLabel(caption, parent), m_left(kStripGrey)
{
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

void TGradientPanel::SetColors(const QColor& left, const QColor& right)
{
    m_left = left;
    m_right = right;
    update();
}

void TGradientPanel::SetTextMargins(int left, int right)
{
    m_marginLeft = left;
    m_marginRight = right;
    update();
}

void TGradientPanel::SetCheckBox(QCheckBox* box)
{
    m_box = box;
    box->setParent(this);
    box->setText(QString());
    // The box sits on the gradient; a filled background would cut a hole into it.
    box->setAutoFillBackground(false);
    box->show();
    resizeEvent(nullptr);
}

bool TGradientPanel::CaptionFits(const QString& caption) const
{
    const int room = width() - m_marginLeft - m_marginRight;
    return fontMetrics().elidedText(caption, Qt::ElideRight, room) == caption;
}

void TGradientPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Read from the right, the strip is the mirror image: it starts at the right end, and the
    // caption stands there with the margins swapped. The caption's own letters are not mirrored.
    const bool mirrored = isRightToLeft();
    QLinearGradient gradient(mirrored ? width() : 0, 0, mirrored ? 0 : width(), 0);
    gradient.setColorAt(0, m_left);
    gradient.setColorAt(1, m_right.isValid() ? m_right : palette().color(QPalette::Button));
    p.fillRect(rect(), gradient);
    if (text().isEmpty()) {
        return;
    }
    const QRect textRect = mirrored ? rect().adjusted(m_marginRight, 0, -m_marginLeft, 0)
                                    : rect().adjusted(m_marginLeft, 0, -m_marginRight, 0);
    p.setPen(Qt::white);
    p.setLayoutDirection(layoutDirection());
    p.drawText(textRect,
               Qt::AlignAbsolute | (mirrored ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
               fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width()));
}

void TGradientPanel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
        return;
    }
    if (m_box && m_box->isEnabled()) {
        m_box->click();
    }
    emit clicked();
}

void TGradientPanel::resizeEvent(QResizeEvent*)
{
    if (m_box) {
        const QSize hint = m_box->sizeHint();
        PlaceControl(m_box, QRect(3, (height() - hint.height()) / 2, hint.width(), hint.height()));
    }
}

} // namespace qv
