#include "EditorParts.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace qv {

TCaptionBar::TCaptionBar(const QString& caption, QWidget* parent)
    : QWidget(parent), m_caption(caption)
{
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

void TCaptionBar::SetCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void TCaptionBar::SetCheckBox(QCheckBox* box)
{
    m_box = box;
    box->setParent(this);
    box->setText(QString());
    // The box sits on a grey gradient; without this its frame is lost in it.
    box->setAutoFillBackground(false);
    resizeEvent(nullptr);
}

void TCaptionBar::resizeEvent(QResizeEvent*)
{
    if (m_box) {
        const QSize hint = m_box->sizeHint();
        m_box->setGeometry(3, (height() - hint.height()) / 2, hint.width(), hint.height());
    }
}

void TCaptionBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, QColor(161, 157, 157));
    gradient.setColorAt(1, palette().color(QPalette::Button));
    p.fillRect(rect(), gradient);
    p.setPen(Qt::white);
    // Captions of bars with a box begin with spaces that keep the text clear of the box.
    p.drawText(rect().adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, m_caption);
}

void TCaptionBar::mousePressEvent(QMouseEvent* event)
{
    if (m_box && event->button() == Qt::LeftButton && m_box->isEnabled()) {
        m_box->click();
    }
    QWidget::mousePressEvent(event);
}

TSpinEdit::TSpinEdit(int minimum, int maximum, QWidget* parent) : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

int TSpinEdit::Clamped(const QString& text) const
{
    bool ok = false;
    const qlonglong number = text.trimmed().toLongLong(&ok);
    if (!ok) {
        return minimum();
    }
    return static_cast<int>(std::clamp<qlonglong>(number, minimum(), maximum()));
}

QValidator::State TSpinEdit::validate(QString& text, int&) const
{
    bool ok = false;
    const qlonglong number = text.trimmed().toLongLong(&ok);
    if (ok && number >= minimum() && number <= maximum()) {
        return QValidator::Acceptable;
    }
    return QValidator::Intermediate;
}

void TSpinEdit::fixup(QString& text) const
{
    text = QString::number(Clamped(text));
}

int TSpinEdit::valueFromText(const QString& text) const
{
    return Clamped(text);
}

TDropDownStrip::TDropDownStrip(QWidget* parent) : QLabel(parent)
{
    resize(32, 9);
}

void TDropDownStrip::SetHome(const QPoint& home)
{
    m_home = home;
    move(home);
}

void TDropDownStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        move(m_home + QPoint(1, 1));
    }
}

void TDropDownStrip::mouseReleaseEvent(QMouseEvent* event)
{
    move(m_home);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void TDropDownStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? palette().color(QPalette::ButtonText)
                           : palette().color(QPalette::Disabled, QPalette::ButtonText));
    const double cx = width() / 2.0;
    p.drawPolygon(QPolygonF{QPointF(cx - 4, 3), QPointF(cx + 4, 3), QPointF(cx, 7)});
}

void TClickableImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void TWhiteFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace qv
