/*
 * Reads a skin PNG within size limits, then draws a month onto it in two passes of the same
 * DrawMonth layout. One pass paints coloured text onto the picture; the other clears alpha on a
 * white mask wherever text falls. MergeTextAlpha uses that mask to make text opaque on see-through
 * pictures, and Premultiply yields the final image. AlphaRegion turns an image's opaque enough
 * pixels into a bounded shape, and OpaqueCopy serves screens that cannot blend.
 */
#include "SkinRendering.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>

#include <vector>

namespace qv {
namespace {

// Points on the skins mean what they mean on a 96-dpi screen, whatever screen shows them.
constexpr int kDotsPerMeter = 3780;

// 3780 dots per metre is 96 dpi (96 / 0.0254 ≈ 3779.5, rounded up).
QImage WithSkinResolution(QImage image)
{
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    return image;
}

} // namespace

// problem must point to a string: every path writes it, and success clears it.
QImage ReadSkinPicture(const QString& file, QString* problem)
{
    const auto tooLarge = [](const QSize& size) {
        return size.width() > kMaxSkinPictureSide || size.height() > kMaxSkinPictureSide;
    };
    const QString tooLargeText =
        QCoreApplication::translate("qv::TfrmCalendar2", " is larger than %1 x %1 pixels")
            .arg(kMaxSkinPictureSide);
    // A calendar picture is a PNG, whatever its content claims: guessing would hand the file to
    // every image plugin installed (SVG among them).
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    // PNG says its size before decoding: a huge one is refused without the memory.
    if (reader.size().isValid() && tooLarge(reader.size())) {
        *problem = tooLargeText;
        return {};
    }
    // The size is tested again after decoding, because a header that reports no size skips the
    // first test.
    QImage picture = reader.read();
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1) {
        *problem = QCoreApplication::translate("qv::TfrmCalendar2", " is not a picture");
        return {};
    }
    if (tooLarge(picture.size())) {
        *problem = tooLargeText;
        return {};
    }
    problem->clear();
    return picture;
}

bool PictureHasAlphaChannel(const QString& pngFile)
{
    QFile file(pngFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // The signature, then the IHDR chunk: length, type, width, height, bit depth, colour type.
    const QByteArray head = file.read(26);
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    // A short file, a wrong signature or a first chunk other than IHDR counts as no alpha, as does
    // a file that cannot be opened.
    if (head.size() < 26 || !head.startsWith(QByteArray(signature, 8)) ||
        head.mid(12, 4) != "IHDR") {
        return false;
    }
    // Offset 25 follows from 8 signature bytes, the 4-byte length and type, the 4-byte width and
    // height, and the 1-byte bit depth.
    const int colourType = static_cast<unsigned char>(head.at(25));
    return colourType == 4 || colourType == 6;
}

QColor SkinColourToQColor(TSkinColour colour)
{
    // The low byte is red, so 0x00123456 gives red 0x56, green 0x34 and blue 0x12; the top byte is
    // ignored and the colour is opaque.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// The painter stays active on the target image for the canvas's whole life and ends when the
// canvas is destroyed.
struct TPainterCanvas::Impl
{
    QPainter painter;
    Mode mode;
};

TPainterCanvas::TPainterCanvas(QImage& image, Mode mode) : m(std::make_unique<Impl>())
{
    m->mode = mode;
    m->painter.begin(&image);
    m->painter.setRenderHint(QPainter::TextAntialiasing);
    if (mode == Mode::ClearAlpha) {
        // DestinationOut scales the destination's alpha by one minus the source alpha: an opaque
        // stroke takes the mask's alpha to zero, while antialiased edges only lower it.
        m->painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    }
}

TPainterCanvas::~TPainterCanvas() = default;

void TPainterCanvas::SetFont(const TSkinFont& fontParts)
{
    QFont font(fontParts.family);
    if (fontParts.size > 0) {
        font.setPointSize(fontParts.size);
    }
    font.setBold(fontParts.style.testFlag(TFontStyle::Bold));
    font.setItalic(fontParts.style.testFlag(TFontStyle::Italic));
    font.setUnderline(fontParts.style.testFlag(TFontStyle::Underline));
    font.setStrikeOut(fontParts.style.testFlag(TFontStyle::StrikeOut));
    m->painter.setFont(font);
}

int TPainterCanvas::TextWidth(const QString& text)
{
    return m->painter.fontMetrics().horizontalAdvance(text);
}

void TPainterCanvas::DrawText(int x, int y, const QString& text, TSkinColour colour)
{
    // On the mask only coverage counts: any opaque colour clears it alike.
    m->painter.setPen(m->mode == Mode::ClearAlpha ? QColor(Qt::black) : SkinColourToQColor(colour));
    // y is the top of the text; adding the ascent turns it into the baseline that drawText
    // expects.
    m->painter.drawText(QPoint(x, y + m->painter.fontMetrics().ascent()), text);
}

void TPainterCanvas::DrawMarker(const QRect& rect, TSkinColour fill, TSkinColour border)
{
    if (rect.width() <= 0 || rect.height() <= 0) {
        return;
    }
    const bool mask = m->mode == Mode::ClearAlpha;
    // The whole box takes the border colour first, and the fill then covers all but the one-pixel
    // edge. A box 2 pixels wide has an empty inside and stays all border; on the mask the whole
    // box is cleared.
    m->painter.fillRect(rect, mask ? QColor(Qt::black) : SkinColourToQColor(border));
    const QRect inside = rect.adjusted(1, 1, -1, -1);
    if (!mask && inside.isValid()) {
        m->painter.fillRect(inside, SkinColourToQColor(fill));
    }
}

// textMask and picture must be at least as large as skinImage. Uncovered pixels take the picture's
// pixel back. Elsewhere the drawn colour stays and alpha rises toward 255 by the covered share:
// picture alpha 100 under mask 0 gives 100 + 155 = 255, and under mask 128 gives 100 +
// (127·155+127)/255 = 177.
void MergeTextAlpha(QImage& skinImage, const QImage& textMask, const QImage& picture)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < skinImage.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(skinImage.scanLine(y));
        const auto* mask = reinterpret_cast<const QRgb*>(textMask.constScanLine(y));
        const auto* own = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < skinImage.width(); ++x) {
            const int maskAlpha = qAlpha(mask[x]);
            if (maskAlpha == 255) {
                out[x] = own[x];
                continue;
            }
            const int pictureAlpha = qAlpha(own[x]);
            const int cover = 255 - maskAlpha;
            const int alpha = pictureAlpha + (cover * (255 - pictureAlpha) + 127) / 255;
            out[x] = qRgba(qRed(out[x]), qGreen(out[x]), qBlue(out[x]), alpha);
        }
    }
}

QImage Premultiply(const QImage& straight)
{
    const QImage source = straight.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_ARGB32_Premultiplied);
    result.setDotsPerMeterX(source.dotsPerMeterX());
    result.setDotsPerMeterY(source.dotsPerMeterY());
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int a = qAlpha(in[x]);
            // Red 200 at alpha 128 becomes 200·128/255 = 100 (100.39 rounded down).
            out[x] =
                qRgba(qRed(in[x]) * a / 255, qGreen(in[x]) * a / 255, qBlue(in[x]) * a / 255, a);
        }
    }
    return result;
}

QImage RenderSkinImage(const QImage& picture, bool pictureHasAlpha, const TCalendarStyle& style,
                       int year, int month, bool monFirst, QDate today,
                       Qt::LayoutDirection direction)
{
    // A picture without alpha of its own counts as fully opaque.
    QImage own =
        pictureHasAlpha
            ? picture.convertToFormat(QImage::Format_ARGB32)
            : picture.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);
    // The picture is mirrored before either pass, so both canvases draw on the mirrored picture
    // and DrawMonth places the text for right to left itself.
    if (direction == Qt::RightToLeft) {
        // The buttons the skin draws change sides with the month: "previous" points right,
        // at the end the weeks start from.
        own = own.mirrored(true, false);
    }
    QImage skinImage = WithSkinResolution(own);
    QImage textMask = WithSkinResolution(QImage(own.size(), QImage::Format_ARGB32));
    textMask.fill(0xFFFFFFFF);
    {
        // Both canvases end painting when this block closes, before the merge and Premultiply read
        // the images. Both passes get identical arguments, so mask and colour text cover the same
        // pixels.
        TPainterCanvas mask(textMask, TPainterCanvas::Mode::ClearAlpha);
        DrawMonth(mask, own.width(), year, month, monFirst, style, today, direction);
        TPainterCanvas colour(skinImage, TPainterCanvas::Mode::Colour);
        DrawMonth(colour, own.width(), year, month, monFirst, style, today, direction);
    }
    // A picture without alpha is already opaque everywhere, so the mask would change nothing.
    if (pictureHasAlpha) {
        MergeTextAlpha(skinImage, textMask, own);
    }
    return Premultiply(skinImage);
}

QRegion AlphaRegion(const QImage& premultiplied, int minAlpha)
{
    const QImage image = premultiplied.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Each span is one row's run of qualifying pixels, one pixel high. bounds grows by every span,
    // whether it is stored or not.
    std::vector<QRect> spans;
    QRect bounds;
    bool tooMany = false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            while (x < image.width() && qAlpha(line[x]) < minAlpha) {
                ++x;
            }
            const int start = x;
            while (x < image.width() && qAlpha(line[x]) >= minAlpha) {
                ++x;
            }
            if (x > start) {
                const QRect span(start, y, x - start, 1);
                bounds |= span;
                // Once kMaxShapeRects spans are stored, no more are kept; bounds still takes in
                // the rest, so the fallback box covers every qualifying pixel.
                tooMany = tooMany || spans.size() >= kMaxShapeRects;
                if (!tooMany) {
                    spans.push_back(span);
                }
            }
        }
    }
    // A picture of scattered pixels would make a shape the window system cannot take (and
    // memory in proportion): such a picture gets the box around what it shows instead.
    if (tooMany) {
        return QRegion(bounds);
    }
    QRegion region;
    if (!spans.empty()) {
        region.setRects(spans.data(), static_cast<int>(spans.size()));
    }
    return region;
}

QImage OpaqueCopy(const QImage& premultiplied)
{
    // Converting to straight ARGB32 undoes the premultiplication, so half-transparent pixels get
    // their full colour back before alpha is set to 255.
    const QImage straight = premultiplied.convertToFormat(QImage::Format_ARGB32);
    QImage result(straight.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < straight.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < straight.width(); ++x) {
            out[x] = qRgba(qRed(in[x]), qGreen(in[x]), qBlue(in[x]), 255);
        }
    }
    return result;
}

} // namespace qv
