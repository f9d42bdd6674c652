// Skins: finding them by name in a folder tree, falling back to the built-in look for what is
// missing or damaged, and every shipped skin drawn, with pictures saved for a person to look at.

#include "support/HostilePictures.h"
#include "support/TestSupport.h"

#include "ClockLines.h"
#include "ClockRenderer.h"
#include "ClockSettings.h"
#include "ClockShapedLine.h"
#include "ClockSkin.h"
#include "common/SkinFolders.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace qv;
using namespace qv::clocklib;

namespace {

void WriteText(const QString& fileName, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(fileName).path());
    test::WriteFile(fileName, text);
}

void WritePicture(const QString& fileName, const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(fileName).path());
    QVERIFY(image.save(fileName));
}

QString ShippedSkins()
{
    return test::BinDir() + QStringLiteral("/skins");
}

QString Screenshots()
{
    const QString folder = test::BinDir() + QStringLiteral("/../screenshots");
    QDir().mkpath(folder);
    return folder;
}

ClockLines SampleLines()
{
    ClockLines lines;
    lines.time = QStringLiteral("13:05:09");
    lines.date = QStringLiteral("Thu 14.03.2024");
    return lines;
}

// Pixels that are not fully transparent.
int PaintedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class TestClockSkin : public QObject
{
    Q_OBJECT

private slots:
    void lookupFindsNestedAndFirstOfDuplicates();
    void damagedSkinFallsBack_data();
    void damagedSkinFallsBack();
    void hostileSkinDraws_data();
    void hostileSkinDraws();
    void shippedSkinsRender_data();
    void shippedSkinsRender();
    void styleOptions_data();
    void styleOptions();
    void optionsPicture();
    void sizeFollowsTheShapeOfTheLines();
    void keptLowerLinesFollowTheirText_data();
    void keptLowerLinesFollowTheirText();
    void tickRepaintsOnlyWhatChanged_data();
    void tickRepaintsOnlyWhatChanged();
    void blinkingSeparatorsLeaveTheDigitsInPlace_data();
    void blinkingSeparatorsLeaveTheDigitsInPlace();
};

// Builds a tree with two skins named Dark at different depths, one skin that holds another, a
// folder without skin.ini (A) and a loose file, then checks both the listing and the lookup by
// name.
void TestClockSkin::lookupFindsNestedAndFirstOfDuplicates()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    // Blue holds a skin of its own and the nested Dark, so a skin folder is still searched below.
    WriteText(root + "/Blue/skin.ini", "[Skin]\nTimeSize=20\n");
    WriteText(root + "/Blue/Dark/skin.ini", "[Skin]\nTimeSize=21\n");
    WriteText(root + "/A/Dark/skin.ini", "[Skin]\nTimeSize=22\n");
    WriteText(root + "/loose-file.ini", "not a skin");

    QStringList names;
    // FindSkinFolders takes a list of roots; one root is enough here.
    for (const TSkinFolder& folder : FindSkinFolders({root})) {
        names << folder.name;
    }
    // A has no skin.ini and is not listed, and the loose file is not listed. A folder comes before
    // what lies below it, and siblings come in name order, so A/Dark precedes Blue and Blue
    // precedes Blue/Dark.
    QCOMPARE(names, QStringList({"A", "Dark", "Blue", "Dark"}));
    QCOMPARE(FindSkinFolder(root, "Blue"), root + "/Blue");
    // Depth-first in name order: A/Dark comes before Blue/Dark.
    QCOMPARE(FindSkinFolder(root, "Dark"), root + "/A/Dark");
    // The TimeSize of 22 shows that LoadSkin reads the same first match that FindSkinFolder
    // returns, not Blue/Dark with 21.
    QCOMPARE(LoadSkin(root, "Dark").timeSize, 22);
    QCOMPARE(LoadSkin(root, "Blue").timeSize, 20);
    // A file whose name is asked for is not a skin folder.
    QCOMPARE(FindSkinFolder(root, "loose-file.ini"), QString());
    // A root that does not exist yields an empty path rather than an error.
    QCOMPARE(FindSkinFolder(root + "/missing", "Blue"), QString());
    // An unknown name still gives a skin, but one with an empty name.
    QCOMPARE(LoadSkin(root, "Nope").name, QString());
}

// Each row is a damaged skin.ini, optionally with a background picture, and the values that must
// survive loading.
void TestClockSkin::damagedSkinFallsBack_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QByteArray>("picture"); // "", "good", "garbage", "small"
    QTest::addColumn<bool>("hasPicture");
    QTest::addColumn<int>("timeSize");
    QTest::addColumn<QColor>("timeColor");

    // A default-constructed skin holds the built-in values that every damaged field must fall back
    // to.
    const ClockSkin builtIn;
    // TimeColor=255 is expected to load as pure red (255, 0, 0), and the 4-pixel slices fit inside
    // the 40x24 picture written for "good".
    QTest::addRow("good skin") << QByteArray("[Skin]\nTimeSize=19\nTimeColor=255\n"
                                             "[Background]\nLeft=4\nTop=4\nRight=4\nBottom=4\n")
                               << QByteArray("good") << true << 19 << QColor(255, 0, 0);
    // Text where a number belongs resets both values, even though the colour is written in the
    // usual hex notation.
    QTest::addRow("values not numbers")
        << QByteArray("[Skin]\nTimeSize=big\nTimeColor=#ff0000\n") << QByteArray() << false
        << builtIn.timeSize << builtIn.timeColor;
    // 5000 and -7 are outside the accepted ranges and fall back.
    QTest::addRow("values out of range")
        << QByteArray("[Skin]\nTimeSize=5000\nTimeColor=-7\n") << QByteArray() << false
        << builtIn.timeSize << builtIn.timeColor;
    // sizeof junk - 1 keeps the embedded zero bytes and drops only the terminating one; building
    // the QByteArray from the plain pointer would stop at the first \x00.
    static const char junk[] = "\x00\xff\xfe[[[=\n\x01=\x02\n";
    // Unreadable text does not stop the picture beside it from loading.
    QTest::addRow("binary junk") << QByteArray(junk, sizeof junk - 1) << QByteArray("good") << true
                                 << builtIn.timeSize << builtIn.timeColor;
    // A broken picture leaves the readable TimeSize of 19 in place, so only the damaged part falls
    // back.
    QTest::addRow("picture not a picture")
        << QByteArray("[Skin]\nTimeSize=19\n") << QByteArray("garbage") << false << 19
        << builtIn.timeColor;
    // The left and right slices add up to 60 pixels, wider than the 40-pixel picture, so the
    // picture is dropped.
    QTest::addRow("picture smaller than its slices")
        << QByteArray("[Background]\nLeft=30\nRight=30\n") << QByteArray("good") << false
        << builtIn.timeSize << builtIn.timeColor;
}

void TestClockSkin::damagedSkinFallsBack()
{
    QFETCH(QByteArray, ini);
    QFETCH(QByteArray, picture);
    QFETCH(bool, hasPicture);

    QTemporaryDir dir;
    const QString folder = dir.path() + "/Odd";
    WriteText(folder + "/skin.ini", ini);
    // An empty picture column writes no background.png at all.
    if (picture == "good") {
        WritePicture(folder + "/background.png", QSize(40, 24), QColor(10, 20, 30, 200));
    } else if (picture == "garbage") {
        // The bytes begin like a PNG file but do not decode as one.
        WriteText(folder + "/background.png", "\x89PNG but not really");
    }

    // LoadSkin is given the parent folder and finds "Odd" by name.
    const ClockSkin skin = LoadSkin(dir.path(), "Odd");
    QCOMPARE(skin.name, QStringLiteral("Odd"));
    QCOMPARE(!skin.background.isNull(), hasPicture);
    QTEST(skin.timeSize, "timeSize");
    QTEST(skin.timeColor, "timeColor");

    // Whatever was wrong, the skin still draws.
    ClockRenderer renderer;
    renderer.SetLook(skin, ClockSettings());
    const QImage image = renderer.Render(SampleLines());
    QVERIFY(!image.isNull());
    // More than half the pixels must be painted, so the fallback still draws a background and not
    // just text.
    QVERIFY(PaintedPixels(image) > image.width() * image.height() / 2);
}

// Every number of skin.ini at an extreme and a hostile picture: the built-in values stand in,
// the picture is left out, and the clock draws in every style without overflowing anywhere.
void TestClockSkin::hostileSkinDraws_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("picture");
    using test::Picture;
    // The two ends of a 32-bit int and a large but harmless value; each is written into every key.
    for (const char* value : {"2147483647", "-2147483648", "100000"}) {
        for (const Picture picture : {Picture::Empty, Picture::Wide, Picture::Large,
                                      Picture::Truncated, Picture::Corrupted}) {
            // The picture enum is stored as int so that it fits a plain QTest column.
            QTest::addRow("%s, picture %d", value, int(picture))
                << QByteArray(value) << int(picture);
        }
    }
}

void TestClockSkin::hostileSkinDraws()
{
    QFETCH(QByteArray, value);
    QFETCH(int, picture);
    QTemporaryDir dir;
    const QString folder = dir.path() + "/Hostile";
    // Every key of both sections gets the same value, so no field escapes the extreme.
    QByteArray ini = "[Skin]\n";
    for (const char* key : {"TimeSize", "SmallSize", "Bold", "TimeColor", "DateColor", "ZoneColor",
                            "ShadowColor", "ShadowOffset", "PaddingX", "PaddingY", "LineSpacing"}) {
        ini += QByteArray(key) + '=' + value + '\n';
    }
    ini += "[Background]\n";
    for (const char* key :
         {"Left", "Top", "Right", "Bottom", "PanelColor", "PanelAlpha", "EdgeColor", "Radius"}) {
        ini += QByteArray(key) + '=' + value + '\n';
    }
    WriteText(folder + "/skin.ini", ini);
    // The chosen hostile picture is written as the skin's background.
    test::WriteFile(folder + "/background.png", test::PictureBytes(test::Picture(picture)));

    const ClockSkin skin = LoadSkin(dir.path(), "Hostile");
    const ClockSkin builtIn;
    QCOMPARE(skin.name, QStringLiteral("Hostile"));
    // None of the hostile pictures loads; all four checked fields must equal the built-in ones.
    QVERIFY(skin.background.isNull());
    QCOMPARE(skin.timeSize, builtIn.timeSize);
    QCOMPARE(skin.paddingX, builtIn.paddingX);
    QCOMPARE(skin.lineSpacing, builtIn.lineSpacing);
    QCOMPARE(skin.radius, builtIn.radius);

    // Both the plain style and the glass style with a gradient must cope with the skin.
    for (const bool glass : {false, true}) {
        ClockSettings settings;
        settings.glassStyle = glass;
        settings.gradient = glass;
        ClockRenderer renderer;
        renderer.SetLook(skin, settings);
        const QImage image = renderer.Render(SampleLines());
        QVERIFY(!image.isNull());
        // However large the values, the clock stays a tray-sized picture.
        QVERIFY(image.width() < 1000 && image.height() < 200);
    }
}

void TestClockSkin::shippedSkinsRender_data()
{
    QTest::addColumn<QString>("name");
    // These six skins are expected in the skins folder next to the test binary.
    for (const char* name : {"Gold", "Blue", "Dark", "Graphite", "Neon", "Paper"}) {
        QTest::addRow("%s", name) << QString::fromLatin1(name);
    }
}

void TestClockSkin::shippedSkinsRender()
{
    QFETCH(QString, name);
    // The message names the folder that was looked for when it is missing.
    QVERIFY2(QDir(ShippedSkins()).exists(), qPrintable(ShippedSkins()));
    const ClockSkin skin = LoadSkin(ShippedSkins(), name);
    QCOMPARE(skin.name, name);

    ClockRenderer renderer;
    ClockSettings settings;
    // The border is switched off so that the picture shows the skin alone.
    settings.border = false;
    renderer.SetLook(skin, settings);
    const ClockLines lines = SampleLines();
    const QImage image = renderer.Render(lines);

    // SizeFor must predict exactly the size that Render produces.
    QCOMPARE(image.size(), renderer.SizeFor(lines));
    QVERIFY(image.width() > 60 && image.width() < 400);
    QVERIFY(image.height() > 20 && image.height() < 120);
    // The background covers most of the clock, and the text stands out from it.
    QVERIFY(PaintedPixels(image) > image.width() * image.height() * 3 / 4);
    // The middle pixel is compared with a whole row at one third of the height; at least one
    // differing pixel means the text or panel is visible against it.
    const QRgb middle = image.pixel(image.width() / 2, image.height() / 2);
    int differing = 0;
    for (int x = 0; x < image.width(); ++x) {
        differing += image.pixel(x, image.height() / 3) != middle ? 1 : 0;
    }
    QVERIFY(differing > 0);

    // Saved as trayclock-<name>.png for a person to inspect.
    QVERIFY(image.save(Screenshots() + "/trayclock-" + name + ".png"));
}

void TestClockSkin::styleOptions_data()
{
    // Which style is on, and a pixel away from the text that shows it.
    QTest::addColumn<QString>("style");
    // Fractions of the clock's width and height; for example, 0.02 of a 200-pixel width samples x
    // = 4.
    QTest::addColumn<QPointF>("where"); // relative to the clock's size
    QTest::addColumn<QColor>("expected");

    const QColor color1(200, 30, 30);
    const QColor color2(30, 30, 200);
    // For a transparent clock only the alpha is compared, since the colour channels of an empty
    // pixel carry no meaning.
    QTest::addRow("transparent leaves no background")
        << "transparent" << QPointF(0.02, 0.5) << QColor(0, 0, 0, 0);
    QTest::addRow("horizontal gradient starts left")
        << "gradient-h" << QPointF(0.02, 0.5) << color1;
    QTest::addRow("horizontal gradient ends right") << "gradient-h" << QPointF(0.98, 0.5) << color2;
    QTest::addRow("vertical gradient starts at the top")
        << "gradient-v" << QPointF(0.5, 0.06) << color1;
    // The layered backdrop's colour at the top is compared within the same tolerance as the
    // others.
    QTest::addRow("layered backdrop starts at the top")
        << "layered" << QPointF(0.5, 0.06) << QColor(0x01, 0x45, 0x05, 215);
}

void TestClockSkin::styleOptions()
{
    QFETCH(QString, style);
    QFETCH(QPointF, where);
    QFETCH(QColor, expected);

    ClockSettings settings;
    settings.border = false;
    settings.color1 = QColor(200, 30, 30);
    settings.color2 = QColor(30, 30, 200);
    // Each flag follows from the row's style name: both gradient rows set gradient, and only
    // "gradient-h" sets the horizontal direction.
    settings.transparent = style == "transparent";
    settings.gradient = style.startsWith("gradient");
    settings.gradientHorizontal = style == "gradient-h";
    settings.layered = style == "layered";
    ClockSkin skin = LoadSkin(ShippedSkins(), "Graphite");
    // Without rounding, the sample points near the edges lie inside the panel and not in a cut-off
    // corner.
    skin.radius = 0;
    ClockRenderer renderer;
    renderer.SetLook(skin, settings);
    ClockLines lines;
    // A short time keeps the clock narrow, so the sample points stay away from the text.
    lines.time = QStringLiteral("1:05");
    // The conversion makes pixelColor return unpremultiplied channels, which can be compared
    // directly with the expected colours.
    const QImage image = renderer.Render(lines).convertToFormat(QImage::Format_ARGB32);
    // The products are truncated to whole pixels.
    const QColor actual =
        image.pixelColor(int(where.x() * image.width()), int(where.y() * image.height()));
    // Each channel may differ by up to 24, which leaves room for gradient steps and blending.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 24; };
    QVERIFY2(near(actual.alpha(), expected.alpha()) &&
                 (expected.alpha() == 0 ||
                  (near(actual.red(), expected.red()) && near(actual.green(), expected.green()) &&
                   near(actual.blue(), expected.blue()))),
             qPrintable(actual.name(QColor::HexArgb)));
}

void TestClockSkin::optionsPicture()
{
    // Large date with the weekday, a zone line, and a gradient with a raised border.
    ClockSettings settings;
    settings.gradient = true;
    settings.color1 = QColor(0x2a, 0x4d, 0x8f);
    settings.color2 = QColor(0x0c, 0x16, 0x2c);
    settings.gradientHorizontal = false;
    settings.border = true;
    settings.lowBorder = false;
    ClockRenderer renderer;
    // The first picture uses Gold with a vertical gradient and a raised border.
    renderer.SetLook(LoadSkin(ShippedSkins(), "Gold"), settings);

    ClockLines lines;
    lines.time = QStringLiteral("13:05:09");
    lines.date = QStringLiteral("Thu 14.03.2024");
    lines.dateLarge = true;
    lines.zone = QStringLiteral("NEW YORK 8:05");
    const QImage gradient = renderer.Render(lines);

    settings.gradient = false;
    settings.glassStyle = true;
    // The second picture uses Blue in the glass style, with a small date.
    renderer.SetLook(LoadSkin(ShippedSkins(), "Blue"), settings);
    lines.dateLarge = false;
    const QImage glass = renderer.Render(lines);

    settings.glassStyle = false;
    settings.transparent = true;
    // The third picture uses Graphite on a transparent background.
    renderer.SetLook(LoadSkin(ShippedSkins(), "Graphite"), settings);
    const QImage transparent = renderer.Render(lines);

    // Transparent leaves the corners empty; the others fill them... up to the rounding.
    QCOMPARE(qAlpha(transparent.pixel(transparent.width() / 2, 0)), 0);
    // Row 1 rather than row 0 is sampled, so that the raised border's rounding at the very edge
    // does not decide the result.
    QVERIFY(qAlpha(gradient.pixel(gradient.width() / 2, 1)) > 0);

    const int gap = 8;
    // Three pictures need four gaps across (one on each side and two between them) and two gaps
    // down.
    QImage sheet(gradient.width() + glass.width() + transparent.width() + 4 * gap,
                 std::max({gradient.height(), glass.height(), transparent.height()}) + 2 * gap,
                 QImage::Format_ARGB32_Premultiplied);
    // A mid grey shows where the transparent clock leaves the sheet unpainted.
    sheet.fill(QColor(0x5c, 0x6b, 0x7a));
    QPainter painter(&sheet);
    int x = gap;
    for (const QImage* image : {&gradient, &glass, &transparent}) {
        painter.drawImage(x, gap, *image);
        // Each picture starts one gap after the right edge of the one before it.
        x += image->width() + gap;
    }
    painter.end();
    QVERIFY(sheet.save(Screenshots() + "/trayclock-options.png"));
}

void TestClockSkin::sizeFollowsTheShapeOfTheLines()
{
    ClockRenderer renderer;
    renderer.SetLook(LoadSkin(ShippedSkins(), QStringLiteral("Gold")), ClockSettings());
    ClockLines lines;
    lines.time = QStringLiteral("9:59:58");
    // The width for a time with one leading digit is the reference for the next checks.
    const QSize nineish = renderer.SizeFor(lines);
    // Running seconds and a blinking separator keep the size.
    lines.time = QStringLiteral("9:59:59");
    // Hiding the separators, as a blink does, must not change the measured size.
    lines.separatorsShown = false;
    QCOMPARE(renderer.SizeFor(lines), nineish);
    // A digit more, or a date line, and the clock grows.
    lines.time = QStringLiteral("10:00:00");
    const QSize tenish = renderer.SizeFor(lines);
    QVERIFY(tenish.width() > nineish.width());
    lines.date = QStringLiteral("13.12.2026");
    // A date line adds height below the time.
    QVERIFY(renderer.SizeFor(lines).height() > tenish.height());
    // A new look is measured afresh.
    lines.date.clear();
    ClockSkin larger = LoadSkin(ShippedSkins(), QStringLiteral("Gold"));
    // Doubling the time size of an otherwise identical look must be measured again after SetLook,
    // not taken from the earlier size.
    larger.timeSize *= 2;
    renderer.SetLook(larger, ClockSettings());
    QVERIFY(renderer.SizeFor(lines).width() > tenish.width());
}

void TestClockSkin::keptLowerLinesFollowTheirText_data()
{
    QTest::addColumn<QString>("nextDate");
    QTest::addColumn<QString>("nextZone");
    QTest::addColumn<bool>("nextLarge");
    // Each row changes one thing about the date or zone line against the first picture, or
    // nothing.
    QTest::addRow("same lines") << "Sun 13.12.2026"
                                << "NY 9:05" << false;
    QTest::addRow("a week on") << "Sun 20.12.2026"
                             << "NY 9:05" << false;
    QTest::addRow("zone line moves on") << "Sun 13.12.2026"
                                        << "NY 9:06" << false;
    QTest::addRow("large date") << "Sun 13.12.2026"
                                << "NY 9:05" << true;
    // Empty strings remove both lower lines.
    QTest::addRow("no lower lines") << ""
                                    << "" << false;
}

// The date and zone lines are kept drawn between seconds; whatever the clock showed before, a
// picture looks exactly as one drawn afresh.
void TestClockSkin::keptLowerLinesFollowTheirText()
{
    QFETCH(QString, nextDate);
    QFETCH(QString, nextZone);
    QFETCH(bool, nextLarge);
    const ClockSkin skin = LoadSkin(ShippedSkins(), QStringLiteral("Gold"));
    ClockLines first;
    first.time = QStringLiteral("15:05:09");
    first.date = QStringLiteral("Sun 13.12.2026");
    first.zone = QStringLiteral("NY 9:05");
    ClockLines next = first;
    next.time = QStringLiteral("15:05:10");
    next.date = nextDate;
    next.zone = nextZone;
    next.dateLarge = nextLarge;

    ClockRenderer running;
    running.SetLook(skin, ClockSettings());
    // The picture is thrown away; this call only leaves the renderer holding the first lines'
    // drawing.
    running.Render(first);
    ClockRenderer fresh;
    fresh.SetLook(skin, ClockSettings());
    // QImage equality compares every pixel, so anything left over from the first lines would fail
    // the check.
    QCOMPARE(running.Render(next), fresh.Render(next));
}

void TestClockSkin::tickRepaintsOnlyWhatChanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("dateChanges");
    QTest::addColumn<bool>("small"); // far less than the clock is repainted
    for (const char* name : {"Gold", "Blue", "Dark", "Graphite", "Neon", "Paper"}) {
        // Only the seconds change, so the repainted area must be small.
        QTest::addRow("%s, a second", name) << name << "13:05:08"
                                            << "13:05:09" << false << true;
        // A minute change, and likewise an hour or a day change, repaints more digits; its size is
        // not checked.
        QTest::addRow("%s, a minute", name) << name << "13:05:59"
                                            << "13:06:00" << false << false;
        QTest::addRow("%s, an hour", name) << name << "19:59:59"
                                           << "20:00:00" << false << false;
        // At midnight the date changes as well, and the whole clock must be repainted.
        QTest::addRow("%s, a day", name) << name << "23:59:59"
                                         << "00:00:00" << true << false;
    }
    // Text that is shaped in full, not laid out glyph by glyph.
    QTest::addRow("Gold, a second, Arabic-Indic digits")
        << "Gold" << QString::fromUtf8("١٣:٠٥:٠٨") << QString::fromUtf8("١٣:٠٥:٠٩") << false
        << true;
    QTest::addRow("Gold, a second, Korean") << "Gold" << QString::fromUtf8("오후 1:05:08")
                                            << QString::fromUtf8("오후 1:05:09") << false << true;
}

// Painting only the changed area over the clock as it was must give the clock as it is now,
// pixel for pixel, and for a mere tick far less than the whole clock.
void TestClockSkin::tickRepaintsOnlyWhatChanged()
{
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, dateChanges);
    QFETCH(bool, small);
    ClockRenderer renderer;
    renderer.SetLook(LoadSkin(ShippedSkins(), name), ClockSettings());
    ClockLines was = SampleLines();
    was.time = before;
    ClockLines now = was;
    now.time = after;
    if (dateChanges) {
        now.date = QStringLiteral("Thu 15.03.2024");
    }
    // Partial repainting requires the old and new lines to have the same size.
    const QSize size = renderer.SizeFor(was);
    QCOMPARE(renderer.SizeFor(now), size);

    const QRect area = renderer.ChangedArea(size, was, now);
    // Starts from the old picture, as the tray would have shown it.
    QImage shown = renderer.Render(was);
    {
        // Only the changed area is painted over, through a clip rectangle; the painter ends with
        // the block before the image is compared.
        QPainter painter(&shown);
        painter.setClipRect(area);
        renderer.Paint(painter, size, now);
    }
    // The patched picture must equal a fresh render of the new lines pixel for pixel.
    QCOMPARE(shown, renderer.Render(now));
    const QRect all(QPoint(0, 0), size);
    if (dateChanges) {
        QCOMPARE(area, all);
    } else if (small) {
        // The area must cover less than half the clock; for a 200x40 clock of 8000 pixels, that
        // means fewer than 4000.
        QVERIFY2(area.width() * area.height() * 2 < size.width() * size.height(),
                 qPrintable(QStringLiteral("%1x%2 of %3x%4")
                                .arg(area.width())
                                .arg(area.height())
                                .arg(size.width())
                                .arg(size.height())));
    }
    // Identical lines change nothing, so the area is empty.
    QVERIFY(renderer.ChangedArea(size, now, now).isEmpty());
}

void TestClockSkin::blinkingSeparatorsLeaveTheDigitsInPlace_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("glyphTable");
    // The same time is drawn with a glyph table and then shaped, and Arabic-Indic digits are drawn
    // with a glyph table.
    QTest::addRow("glyph by glyph") << "12:34:56" << true;
    QTest::addRow("shaped") << "12:34:56" << false;
    QTest::addRow("digits that need shaping") << QString::fromUtf8("١٢:٣٤:٥٦") << true;
}

// A blinking separator disappears and comes back; the digits around it do not move.
void TestClockSkin::blinkingSeparatorsLeaveTheDigitsInPlace()
{
    QFETCH(QString, time);
    QFETCH(bool, glyphTable);
    // A fixed font at a fixed pixel size keeps the positions repeatable.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(24);
    // Rows without a glyph table pass a null QRawFont.
    const QRawFont glyphs = glyphTable ? QRawFont::fromFont(font) : QRawFont();
    // The two lines differ only in their last argument, and both must have the same width.
    const ShapedLine shown(time, font, glyphs, false);
    const ShapedLine hidden(time, font, glyphs, true);
    QCOMPARE(hidden.Width(), shown.Width());

    const auto draw = [&](const ShapedLine& line) {
        // An 8-pixel margin in total, since the line is drawn 4 pixels in from the left and top.
        QImage image(line.Width() + 8, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        line.Draw(painter, 4, 4, Qt::black);
        return image;
    };
    const QImage withSeparators = draw(shown);
    const QImage without = draw(hidden);
    // Columns well inside a character's own room; a neighbour's anti-aliased edge may reach a
    // pixel into it.
    const auto inkIn = [&](const QImage& image, qsizetype at) {
        int ink = 0;
        // The column range runs from 2 pixels inside the character's left edge to 1 pixel before
        // the next one; for X(at) = 10 and X(at + 1) = 24, it checks columns 16 to 26.
        for (int x = 4 + int(shown.X(at)) + 2; x < 4 + int(shown.X(at + 1)) - 1; ++x) {
            for (int y = 0; y < image.height(); ++y) {
                ink += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
            }
        }
        return ink;
    };
    // Positions come from the shown line for both images, so any shift of the digits would show
    // up.
    for (qsizetype i = 0; i < time.size(); ++i) {
        if (IsSeparator(time[i])) {
            // A separator has ink when shown and none at all when hidden.
            QVERIFY(inkIn(withSeparators, i) > 0);
            QCOMPARE(inkIn(without, i), 0);
        } else {
            const int left = 4 + int(shown.X(i)) + 2;
            const int right = 4 + int(shown.X(i + 1)) - 1;
            const QRect cell(left, 0, right - left, 40);
            // Every other character's cell must be identical in both images.
            QCOMPARE(without.copy(cell), withSeparators.copy(cell));
        }
    }
}

// QTEST_MAIN provides main, with the application object the rendering needs.
QTEST_MAIN(TestClockSkin)
#include "test_clockskin.moc"
