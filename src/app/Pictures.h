// The main window's pictures, drawn rather than shipped: menu-button glyphs, page-header
// pictures, the notification-area icon and the About picture.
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
// 16 x 16 clock face for the notification area.
QIcon TrayIconImage();
// The picture behind the About page.
QPixmap AboutPicture(const QSize& size);

} // namespace qv
