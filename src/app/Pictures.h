// The main window's pictures, drawn rather than shipped: menu-button glyphs, page-header
// pictures and the About picture; and the application icon, which ships as files.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace qv {

enum class PictureKind
{
    Options,
    Alarms,
    Skins,
    About
};

// 32 x 32 glyph above a menu button's caption.
QPixmap MenuGlyph(PictureKind kind);
// 48 x 48 picture at the right end of a page header.
QPixmap HeaderPicture(PictureKind kind);
// The application icon at every size it ships in (16 to 256 pixels).
QIcon AppIcon();
// The notification area shows the application icon.
QIcon TrayIconImage();
// The picture behind the About page: a clock at the end the page's text does not start from,
// the right end left to right. The clock itself is never mirrored, so it still tells a time.
QPixmap AboutPicture(const QSize& size, Qt::LayoutDirection direction = Qt::LeftToRight);

} // namespace qv
