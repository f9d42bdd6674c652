// The painted pieces of the main window: section strips, page headers, the menu buttons, the
// Options page's tab pictures, colour swatches and link labels.
#pragma once

#include "Pictures.h"

#include <QAbstractButton>
#include <QColor>
#include <QFrame>
#include <QLabel>

namespace qv {

namespace MainColours {
inline const QColor kBand(0x9D, 0x9D, 0xA1);       // header bands, strip gradient start
inline const QColor kChosenText(0xFF, 0xFF, 0xFF); // chosen menu button
inline const QColor kChosenDark(0x4D, 0x4D, 0x51);
inline const QColor kChosenLight(0xE9, 0xE9, 0xE9);
inline const QColor kNormalText(0x41, 0x41, 0x41);
} // namespace MainColours

// The coloured band on top of a page: the title in white over a black copy 2 px right and
// down, and a picture at the right end. Its parts are named <prefix>1 (shadow), <prefix>2
// (title), img<suffix> and the band itself shape<suffix>.
// Text in this colour on whatever lies behind it. A palette, not a style sheet: a style sheet
// brings the whole style-sheet machinery into a program that sits idle all day.
void SetTextColour(QWidget* widget, const QColor& colour);

class TPageHeader : public QFrame
{
public:
    TPageHeader(const QString& title, PictureKind picture, const QString& suffix,
                QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_image = nullptr;
};

// A large button of the left menu panel: a glyph above its caption, lit under the mouse.
class TMenuButton : public QAbstractButton
{
public:
    TMenuButton(const QString& caption, PictureKind glyph, QWidget* parent = nullptr);
    // The chosen look is bold white text on a sunken bevel; the normal look is plain.
    void SetChosen(bool chosen);
    bool Chosen() const { return m_chosen; }
    QSize sizeHint() const override { return {80, 64}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap m_glyph;
    bool m_chosen = false;
    bool m_hover = false;
};

// One picture of an Options page tab: the normal one reacts to clicks, the active one does not.
class TTabPicture : public QAbstractButton
{
public:
    TTabPicture(const QString& caption, bool active, QWidget* parent = nullptr);
    bool Active() const { return m_active; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_active;
};

// A clickable colour field; its colour is the property "color".
class TColorSwatch : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ Color WRITE SetColor)
public:
    explicit TColorSwatch(QWidget* parent = nullptr);
    QColor Color() const { return m_color; }
    void SetColor(const QColor& color);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor m_color = Qt::black;
};

// Blue underlined text with a hand cursor.
// The About page's picture, drawn the first time the page is shown: most users never look.
class TAboutPicture : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void showEvent(QShowEvent* event) override;
};

class TLinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TLinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace qv
