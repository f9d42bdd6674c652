// A clock skin: a folder with "skin.ini" (fonts, colours, spacing) and an optional
// "background.png" drawn as a nine-slice picture, so it fits any text width.
#pragma once

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QString>
#include <QStringList>

#include <optional>

namespace qv::clocklib {

struct ClockSkin
{
    QString name; // empty for the built-in look
    QString fontFamily = QStringLiteral("DejaVu Sans");
    int timeSize = 17;  // pixels
    int smallSize = 11; // date and zone lines, pixels
    bool bold = true;
    QColor timeColor = QColor(240, 242, 245);
    QColor dateColor = QColor(200, 204, 210);
    QColor zoneColor = QColor(170, 200, 235);
    std::optional<QColor> shadowColor = QColor(0, 0, 0);
    int shadowOffset = 1;
    int paddingX = 12;
    int paddingY = 5;
    int lineSpacing = 0;

    // Without a picture the panel is a rounded rectangle in these colours (none: not drawn).
    std::optional<QColor> panelColor = QColor(28, 31, 36);
    int panelAlpha = 235;
    std::optional<QColor> edgeColor = QColor(255, 255, 255);
    int radius = 6;

    QImage background; // empty: none
    QMargins slices;   // the picture's corners and edges kept unstretched

    static ClockSkin BuiltIn() { return {}; }
};

// The folder drawn for the skin of this name: looked up below skinsFolder and then the user's
// own skins folder by the program's one lookup rule (common/SkinFolders.h). Empty when there is
// none.
QString FindSkinFolder(const QString& skinsFolder, const QString& name);

// The skin of that name; the built-in look for what is missing or damaged: a folder that is not
// there gives the built-in look, a value that cannot be read keeps the built-in value, a picture
// that cannot be read (or is smaller than its slices) is left out.
ClockSkin LoadSkin(const QString& skinsFolder, const QString& name);
ClockSkin LoadSkinFolder(const QString& folder);

} // namespace qv::clocklib
