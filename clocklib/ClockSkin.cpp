/*
 * Loads a clock skin: LoadSkin finds the folder for a name and LoadSkinFolder reads its skin.ini
 * and optional background.png into a ClockSkin. Loading starts from ClockSkin's defaults, and each
 * value is range-checked, so a missing or out-of-range key keeps the default. A missing folder
 * gives ClockSkin::BuiltIn, and a folder without a regular skin.ini gives a default ClockSkin.
 */
#include "ClockSkin.h"

#include "ClockSettings.h"
#include "common/IniFile.h"
#include "common/SkinFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace qv::clocklib {
namespace {

// Larger pictures are no clock background; refusing them keeps a damaged file from eating memory.
constexpr int kMaxPictureSide = 2048;
// The upper bound for TimeSize and SmallSize; the lower bound is 6.
constexpr int kMaxFontSize = 96;
// The bound for padding, radius and line spacing; line spacing may also go as low as its negative.
constexpr int kMaxSpacing = 64;

const QString kSkinSection = QStringLiteral("Skin");
const QString kBackgroundSection = QStringLiteral("Background");

int ReadInt(const IniDocument& ini, const QString& section, const char* key, int def, int min,
            int max)
{
    const int value = ini.ReadInteger(section, QLatin1String(key), def);
    // An out-of-range value keeps def rather than being clamped. Example: a TimeSize of 200 keeps
    // the default.
    return (value < min || value > max) ? def : value;
}

// A Windows colour value; -1 for "none"; anything else keeps def.
std::optional<QColor> ReadColor(const IniDocument& ini, const QString& section, const char* key,
                                const std::optional<QColor>& def)
{
    // The -2 default is outside 0..0xFFFFFF, so a missing key also keeps def.
    constexpr int kUnreadable = -2;
    const int value = ini.ReadInteger(section, QLatin1String(key), kUnreadable);
    if (value == -1) {
        return std::nullopt;
    }
    if (value < 0 || value > 0xFFFFFF) {
        return def;
    }
    return ColorFromValue(value);
}

QColor ReadSolidColor(const IniDocument& ini, const QString& section, const char* key,
                      const QColor& def)
{
    // Here -1 cannot remove the colour: no colour becomes def.
    return ReadColor(ini, section, key, def).value_or(def);
}

QImage ReadPicture(const QString& fileName)
{
    // The format is fixed to PNG whatever the file's contents are.
    QImageReader reader(fileName, "png");
    // Skins are PNG; guessing would load every image plugin there is.
    reader.setAutoDetectImageFormat(false);
    // QImageReader::size reads only the header, so an oversized picture is refused before it is
    // decoded; an unreadable header gives an invalid size, which is refused as well.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) {
        return {};
    }
    const QImage image = reader.read();
    // The picture is converted to the same premultiplied format the renderer paints into.
    return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QString FindSkinFolder(const QString& skinsFolder, const QString& name)
{
    // A skin is loaded when it is chosen or the program asks for a refresh: the folders are
    // looked at as they are now, once.
    RescanSkinFolders();
    return SkinFolderFor(SkinRoots(skinsFolder), name);
}

ClockSkin LoadSkinFolder(const QString& folder)
{
    ClockSkin skin;
    const QString iniName = folder + QStringLiteral("/skin.ini");
    // A missing skin.ini returns a default ClockSkin with no name set.
    if (const QFileInfo iniInfo(iniName); !iniInfo.isFile()) {
        if (iniInfo.exists()) {
            // A FIFO or the like in its place is never opened; the reader says why the skin
            // shows the built-in look.
            IniFile(iniName).Read();
        }
        return skin;
    }
    // The skin is named after the folder's last path component.
    skin.name = QFileInfo(folder).fileName();
    const auto file = IniFile(iniName).Read();
    const IniDocument& ini = *file;

    skin.fontFamily = ini.ReadString(kSkinSection, QStringLiteral("Font"), skin.fontFamily);
    skin.timeSize = ReadInt(ini, kSkinSection, "TimeSize", skin.timeSize, 6, kMaxFontSize);
    skin.smallSize = ReadInt(ini, kSkinSection, "SmallSize", skin.smallSize, 6, kMaxFontSize);
    skin.bold = ini.ReadBool(kSkinSection, QStringLiteral("Bold"), skin.bold);
    skin.timeColor = ReadSolidColor(ini, kSkinSection, "TimeColor", skin.timeColor);
    skin.dateColor = ReadSolidColor(ini, kSkinSection, "DateColor", skin.dateColor);
    skin.zoneColor = ReadSolidColor(ini, kSkinSection, "ZoneColor", skin.zoneColor);
    skin.shadowColor = ReadColor(ini, kSkinSection, "ShadowColor", skin.shadowColor);
    // The shadow offset is kept within 0..8.
    skin.shadowOffset = ReadInt(ini, kSkinSection, "ShadowOffset", skin.shadowOffset, 0, 8);
    skin.paddingX = ReadInt(ini, kSkinSection, "PaddingX", skin.paddingX, 0, kMaxSpacing);
    skin.paddingY = ReadInt(ini, kSkinSection, "PaddingY", skin.paddingY, 0, kMaxSpacing);
    // A negative spacing draws the lines closer than their own height.
    skin.lineSpacing =
        ReadInt(ini, kSkinSection, "LineSpacing", skin.lineSpacing, -kMaxSpacing, kMaxSpacing);

    skin.panelColor = ReadColor(ini, kBackgroundSection, "PanelColor", skin.panelColor);
    skin.panelAlpha = ReadInt(ini, kBackgroundSection, "PanelAlpha", skin.panelAlpha, 0, 255);
    skin.edgeColor = ReadColor(ini, kBackgroundSection, "EdgeColor", skin.edgeColor);
    // The radius applies to the built-in panel; glass style computes its own radius.
    skin.radius = ReadInt(ini, kBackgroundSection, "Radius", skin.radius, 0, kMaxSpacing);

    const QString picture = folder + QStringLiteral("/background.png");
    if (QFileInfo(picture).isFile()) {
        const QImage image = ReadPicture(picture);
        // The four slice widths, read in QMargins order left, top, right, bottom, each within
        // 0..2048 and 0 when missing.
        const QMargins slices(ReadInt(ini, kBackgroundSection, "Left", 0, 0, kMaxPictureSide),
                              ReadInt(ini, kBackgroundSection, "Top", 0, 0, kMaxPictureSide),
                              ReadInt(ini, kBackgroundSection, "Right", 0, 0, kMaxPictureSide),
                              ReadInt(ini, kBackgroundSection, "Bottom", 0, 0, kMaxPictureSide));
        // The slices must leave at least one pixel of middle each way. Example: a picture 40 wide
        // with left and right 20 fails, since 40 < 40 is false. A null picture has size 0, so it
        // always fails here.
        const bool slicesFit = slices.left() + slices.right() < image.width() &&
                               slices.top() + slices.bottom() < image.height();
        // On failure the background stays null, and the renderer uses the gradient, layered or
        // panel fill instead.
        if (!image.isNull() && slicesFit) {
            skin.background = image;
            skin.slices = slices;
        }
    }
    return skin;
}

ClockSkin LoadSkin(const QString& skinsFolder, const QString& name)
{
    const QString folder = FindSkinFolder(skinsFolder, name);
    // An empty folder path means no skin of that name was found.
    return folder.isEmpty() ? ClockSkin::BuiltIn() : LoadSkinFolder(folder);
}

} // namespace qv::clocklib
