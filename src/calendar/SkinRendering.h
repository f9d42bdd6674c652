// Turning a skin picture and a month into the image the calendar window shows: the month drawn
// on the picture, text made opaque, colours premultiplied by alpha.
#pragma once

#include "CalendarStyle.h"
#include "MonthDrawing.h"

#include <QImage>
#include <QRegion>

namespace qv {

// The skin picture from a file. A picture that cannot be read, is damaged or empty, or is larger
// than kMaxSkinPictureSide on a side gives a null image, and problem says which of these it is.
QImage ReadSkinPicture(const QString& file, QString* problem);

// The picture file carries an alpha channel of its own (grey or colour with alpha).
bool PictureHasAlphaChannel(const QString& pngFile);

// A canvas that paints with QPainter. On a text mask it clears the alpha of every pixel it
// covers instead of painting colour.
class TPainterCanvas : public TMonthCanvas
{
public:
    enum class Mode
    {
        Colour,
        ClearAlpha
    };
    TPainterCanvas(QImage& image, Mode mode);
    ~TPainterCanvas() override;
    void SetFont(const TSkinFont& font) override;
    int TextWidth(const QString& text) override;
    void DrawText(int x, int y, const QString& text, TSkinColour colour) override;
    void DrawMarker(const QRect& rect, TSkinColour fill, TSkinColour border) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

// 0x00BBGGRR as an opaque colour.
QColor SkinColourToQColor(TSkinColour colour);

// Text pixels (alpha cleared on the mask) become opaque; partly covered edge pixels in
// proportion; every other pixel is the picture's own, alpha included.
void MergeTextAlpha(QImage& skinImage, const QImage& textMask, const QImage& picture);

// Each colour channel := channel * alpha / 255, rounded down. Returns a premultiplied image.
QImage Premultiply(const QImage& straight);

// Everything in one: picture (any format) with the month on it, premultiplied. Right to left,
// picture and month are mirrored (the text in it reads as always).
QImage RenderSkinImage(const QImage& picture, bool pictureHasAlpha, const TCalendarStyle& style,
                       int year, int month, bool monFirst, QDate today,
                       Qt::LayoutDirection direction = Qt::LeftToRight);

// Pixels whose alpha is at least minAlpha, as a region of at most kMaxShapeRects rectangles;
// beyond that, the rectangle that bounds them.
inline constexpr size_t kMaxShapeRects = 65536;
QRegion AlphaRegion(const QImage& premultiplied, int minAlpha);

// For a screen that cannot blend: the straight colours, every pixel opaque.
QImage OpaqueCopy(const QImage& premultiplied);

} // namespace qv
