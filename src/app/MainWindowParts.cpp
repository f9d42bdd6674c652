/*
 * Builds the painted pieces of the main window: a page header band with a shadowed title and a
 * picture, menu buttons, Options tab pictures, colour swatches, a lazily drawn About picture and
 * link labels. Their pictures come from MenuGlyph, HeaderPicture and AboutPicture, and their
 * colours from MainColours. Every paintEvent draws straight from the widget's few state flags.
 * Each setter changes a flag and calls update() so the next paint shows it. The swatch and the
 * link label share ReleasedInside, so both emit clicked only on a left-button release over
 * themselves.
 */
#include "MainWindowParts.h"

#include "widgets/Mirroring.h"

#include <QApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include <functional>

namespace qv {
namespace {

// Pixel size rather than point size, so the 24 px title always fits the 56 px band.
QFont BoldArial(int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

// Only the release is checked: a press that is dragged off the widget and released outside does
// nothing, which lets the user cancel a click.
void ReleasedInside(QWidget* widget, QMouseEvent* event, const std::function<void()>& action)
{
    if (event->button() == Qt::LeftButton && widget->rect().contains(event->position().toPoint())) {
        action();
    }
}

} // namespace

// Both roles are set because labels draw with WindowText while text-entry widgets draw with Text.
void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

TPageHeader::TPageHeader(const QString& title, PictureKind picture, const QString& suffix,
                         QWidget* parent)
    : QFrame(parent)
{
    // For example, suffix "A" gives shapeA, lbA1, lbA2 and imgA, so each page's header parts have
    // their own names.
    setObjectName(QStringLiteral("shape") + suffix);
    setFixedHeight(56);
    const QFont font = BoldArial(24);
    // The shadow is created first because later siblings stack above earlier ones, which keeps the
    // white title on top of its black copy.
    auto* shadow = new QLabel(title, this);
    shadow->setObjectName(QStringLiteral("lb") + suffix + QStringLiteral("1"));
    shadow->setFont(font);
    SetTextColour(shadow, Qt::black);
    auto* text = new QLabel(title, this);
    text->setObjectName(QStringLiteral("lb") + suffix + QStringLiteral("2"));
    text->setFont(font);
    SetTextColour(text, Qt::white);
    // The shadow takes the title's measured size, so both labels lay out the same text
    // identically.
    text->adjustSize();
    const QSize size = text->size();
    PlaceControl(text, QRect(QPoint(12, 12), size));
    // The shadow falls to the lower right of the title whichever end the title stands at, as
    // the light falls on every other control of the window.
    PlaceControl(shadow, QRect(QPoint(isRightToLeft() ? 10 : 14, 14), size));
    // The picture gets its place in resizeEvent, because the band's width is not known yet.
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("img") + suffix);
    m_image->setPixmap(HeaderPicture(picture));
    m_image->setFixedSize(48, 48);
    m_image->setAttribute(Qt::WA_TranslucentBackground);
}

void TPageHeader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), MainColours::kBand);
}

// For example, a 400 px wide band puts the 48 px picture at x = 400 - 48 - 4 = 348 and y = (56 -
// 48) / 2 = 4.
void TPageHeader::resizeEvent(QResizeEvent* event)
{
    // The picture keeps to the far end from the title (the right end, read from the left)
    // whatever width the page gives the band.
    PlaceControl(m_image, QRect(width() - 48 - 4, (height() - 48) / 2, 48, 48));
    QFrame::resizeEvent(event);
}

TMenuButton::TMenuButton(const QString& caption, PictureKind glyph, QWidget* parent)
    : QAbstractButton(parent), m_glyph(MenuGlyph(glyph))
{
    setText(caption);
    setCursor(Qt::PointingHandCursor);
    // This sets the non-bold weight explicitly, so a bold inherited font does not make an unchosen
    // button look chosen.
    SetChosen(false);
}

void TMenuButton::SetChosen(bool chosen)
{
    m_chosen = chosen;
    QFont f = font();
    f.setBold(chosen);
    setFont(f);
    update();
}

void TMenuButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The bevel lines sit on a rectangle one pixel smaller at the right and bottom.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    if (m_chosen) {
        // Chosen wins over hover. Dark top and left edges with light bottom and right edges give
        // the sunken look.
        p.fillRect(r, MainColours::kBand.darker(115));
        p.setPen(MainColours::kChosenDark);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(MainColours::kChosenLight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    } else if (m_hover) {
        p.fillRect(r, MainColours::kBand.lighter(112));
    }
    // The glyph is centred 6 px from the top. For example, a 32 px glyph on an 80 px button starts
    // at x = 24 and ends at y = 38, leaving 4 px above the caption at 42.
    p.drawPixmap((width() - m_glyph.width()) / 2, 6, m_glyph);
    p.setFont(font());
    p.setPen(m_chosen ? MainColours::kChosenText : MainColours::kNormalText);
    p.drawText(QRect(0, 42, width(), height() - 42), Qt::AlignHCenter | Qt::AlignTop, text());
}

void TMenuButton::enterEvent(QEnterEvent* event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TMenuButton::leaveEvent(QEvent* event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

TTabPicture::TTabPicture(const QString& caption, bool active, QWidget* parent)
    : QAbstractButton(parent), m_active(active)
{
    setText(caption);
    // The hand cursor marks only the inactive tabs as clickable.
    if (!active) {
        setCursor(Qt::PointingHandCursor);
    }
}

void TTabPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half-pixel insets put the 1 px antialiased outline on pixel centres. The 2.5 top inset
    // lowers the tab's top edge.
    const QRectF r = QRectF(rect()).adjusted(0.5, 2.5, -0.5, 0.5);
    QPainterPath path;
    // The path runs 6 px below the widget and is clipped at its rect, so only the top corners show
    // rounded.
    path.addRoundedRect(r.adjusted(0, 0, 0, 6), 5, 5);
    QLinearGradient gradient(0, 0, 0, height());
    if (m_active) {
        gradient.setColorAt(0, Qt::white);
        // The active tab fades into the window colour, so it meets the page below without a seam.
        gradient.setColorAt(1, palette().color(QPalette::Window));
    } else {
        gradient.setColorAt(0, MainColours::kBand.lighter(115));
        gradient.setColorAt(1, MainColours::kBand);
    }
    p.setClipRect(rect());
    p.setPen(QPen(MainColours::kBand.darker(130), 1));
    p.setBrush(gradient);
    p.drawPath(path);
    QFont f = font();
    f.setBold(m_active);
    p.setFont(f);
    p.setPen(m_active ? MainColours::kNormalText : Qt::white);
    // The text drops 2 px to match the tab's lowered top.
    p.drawText(rect().adjusted(0, 2, 0, 0), Qt::AlignCenter, text());
}

TColorSwatch::TColorSwatch(QWidget* parent) : QFrame(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(40, 18);
}

void TColorSwatch::SetColor(const QColor& color)
{
    m_color = color;
    update();
}

void TColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A disabled swatch shows the disabled window colour, but m_color is kept and returns once the
    // swatch is enabled.
    const QColor fill =
        isEnabled() ? m_color : palette().color(QPalette::Disabled, QPalette::Window);
    p.fillRect(rect(), fill);
    p.setPen(MainColours::kNormalText);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TColorSwatch::mouseReleaseEvent(QMouseEvent* event)
{
    ReleasedInside(this, event, [this] { emit clicked(); });
}

void TAboutPicture::showEvent(QShowEvent* event)
{
    // The picture is drawn once, at the size the label has when first shown. After that the pixmap
    // is not null, so later shows keep it.
    if (pixmap().isNull()) {
        setPixmap(AboutPicture(size(), layoutDirection()));
    }
    QLabel::showEvent(event);
}

TLinkLabel::TLinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    SetTextColour(this, Qt::blue);
    setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    ReleasedInside(this, event, [this] { emit clicked(); });
}

} // namespace qv
