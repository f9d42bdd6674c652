// Calendar skins on real files: the configuration's keys, defaults and value forms, the skin
// folders offered, and the picture turned into what the window shows.
#include "calendar/CalendarSkins.h"
#include "calendar/CalendarStyle.h"
#include "calendar/SkinRendering.h"
#include "support/HostilePictures.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace qv;

namespace {

using Field = std::function<QVariant(const TCalendarStyle&)>;

// Maps a field name used in the data rows to a getter that returns that field of a parsed style as
// a QVariant, so one test function can compare any field. Font styles become plain ints, so they
// compare with the ints that Styles() produces for the expected values.
const QHash<QString, Field>& Fields()
{
    // Function-local static: the table is built once, on the first call, and shared by every row.
    static const QHash<QString, Field> fields = {
        {"FontDay", [](const TCalendarStyle& s) { return QVariant(s.FontDay); }},
        {"FontNWeek", [](const TCalendarStyle& s) { return QVariant(s.FontNWeek); }},
        {"MonthAlign", [](const TCalendarStyle& s) { return QVariant(s.MonthAlign); }},
        {"SizeDay", [](const TCalendarStyle& s) { return QVariant(s.SizeDay); }},
        {"SizeMonth", [](const TCalendarStyle& s) { return QVariant(s.SizeMonth); }},
        {"MonthX", [](const TCalendarStyle& s) { return QVariant(s.MonthX); }},
        {"DayX", [](const TCalendarStyle& s) { return QVariant(s.DayX); }},
        {"DayIncX", [](const TCalendarStyle& s) { return QVariant(s.DayIncX); }},
        {"CurHeight", [](const TCalendarStyle& s) { return QVariant(s.CurHeight); }},
        {"StyleDay", [](const TCalendarStyle& s) { return QVariant(s.StyleDay.toInt()); }},
        {"StyleNWeek", [](const TCalendarStyle& s) { return QVariant(s.StyleNWeek.toInt()); }},
        {"ColorDay", [](const TCalendarStyle& s) { return QVariant(s.ColorDay); }},
        {"ColorDay2", [](const TCalendarStyle& s) { return QVariant(s.ColorDay2); }},
        {"CurWidth", [](const TCalendarStyle& s) { return QVariant(s.CurWidth); }},
        {"WeekNInc", [](const TCalendarStyle& s) { return QVariant(s.WeekNInc); }},
        {"ButBack", [](const TCalendarStyle& s) { return QVariant(s.ButBack); }},
        {"ButClose", [](const TCalendarStyle& s) { return QVariant(s.ButClose); }},
    };
    return fields;
}

// Every number a calendar skin's config.ini holds.
const char* const kNumberKeys[] = {
    "SizeDay",         "SizeMonth",        "SizeWeek",       "SizeNWeek",      "ColorDay",
    "ColorDay2",       "ColorDisDay",      "ColorDisDay2",   "ColorMonth",     "ColorMonth2",
    "ColorToday",      "ColorToday2",      "ColorWeek",      "ColorWeek2",     "ColorNWeek",
    "ColorNWeek2",     "CurBorderColor",   "CurColor",       "CurWidth",       "CurHeight",
    "CurHorOff",       "CurVerOff",        "MonthX",         "MonthY",         "WeekX",
    "WeekY",           "WeekNX",           "WeekNY",         "DayX",           "DayY",
    "ButBack.Left",    "ButBack.Top",      "ButBack.Right",  "ButBack.Bottom", "ButForw.Left",
    "ButForw.Top",     "ButForw.Right",    "ButForw.Bottom", "ButCenter.Left", "ButCenter.Top",
    "ButCenter.Right", "ButCenter.Bottom", "ButClose.Left",  "ButClose.Top",   "ButClose.Right",
    "ButClose.Bottom", "DayIncX",          "DayIncY",        "WeekInc",        "WeekNInc",
};

// Keeps the folders' order, which foldersDepthFirst relies on when it compares positions.
QStringList Names(const QList<TSkinFolder>& skins)
{
    QStringList names;
    for (const TSkinFolder& skin : skins) {
        names << skin.name;
    }
    return names;
}

// Turns a flag set into the same plain int that the StyleDay and StyleNWeek getters return, so
// both sides are int QVariants and compare equal.
int Styles(TFontStyles styles)
{
    return styles.toInt();
}

} // namespace

class CalendarSkinsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the bytes of a config.ini, the field read back through Fields(), and the
    // value that field must have after ReadCalendarStyle.
    void configuration_data()
    {
        QTest::addColumn<QByteArray>("ini"); // empty: no config.ini at all
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        // A default-constructed QByteArray is null, which configuration() checks to skip writing
        // the file. Every row built from head is non-null, even when its value is empty.
        const QByteArray none;
        const QByteArray head = "[calendar]\n";

        // With no file at all, each field takes its default: Arial, right alignment "r", colour 0,
        // no style, and an empty hit area.
        QTest::addRow("no file: Arial") << none << "FontDay" << QVariant("Arial");
        QTest::addRow("no file: right aligned") << none << "MonthAlign" << QVariant("r");
        QTest::addRow("no file: black") << none << "ColorDay" << QVariant(0);
        QTest::addRow("no file: no style") << none << "StyleDay" << QVariant(0);
        QTest::addRow("no file: empty hit area")
            << none << "ButBack" << QVariant(QRect(0, 0, 0, 0));
        QTest::addRow("missing key in a file") << head + "FontDay=Serif\n"
                                               << "FontNWeek" << QVariant("Arial");
        QTest::addRow("text as it stands") << head + "FontDay=DejaVu Sans Mono\n"
                                           << "FontDay" << QVariant("DejaVu Sans Mono");
        // Decimal, "$", "0x" and "0X" forms of the same number all read as 255. Hex digits may be
        // in either case.
        QTest::addRow("decimal") << head + "DayX=255\n"
                                 << "DayX" << QVariant(255);
        QTest::addRow("dollar hex") << head + "DayX=$FF\n"
                                    << "DayX" << QVariant(255);
        QTest::addRow("0x hex") << head + "DayX=0xFF\n"
                                << "DayX" << QVariant(255);
        QTest::addRow("0X hex, lower digits") << head + "DayX=0Xff\n"
                                              << "DayX" << QVariant(255);
        QTest::addRow("font size") << head + "SizeDay=12\n"
                                   << "SizeDay" << QVariant(12);
        // A value is taken only as a whole number: bare hex digits, a unit suffix, an empty value
        // and a lone prefix all fall back to 0.
        QTest::addRow("hex digits without prefix") << head + "SizeDay=FF\n"
                                                   << "SizeDay" << QVariant(0);
        QTest::addRow("trailing garbage") << head + "SizeDay=12px\n"
                                          << "SizeDay" << QVariant(0);
        QTest::addRow("empty value") << head + "SizeDay=\n"
                                     << "SizeDay" << QVariant(0);
        QTest::addRow("bare prefix") << head + "SizeDay=$\n"
                                     << "SizeDay" << QVariant(0);
        // 4294967296 is 2^32, one past what 32 bits hold, so it is rejected as a whole and gives 0
        // rather than wrapping around.
        QTest::addRow("beyond 32 bits") << head + "SizeDay=4294967296\n"
                                        << "SizeDay" << QVariant(0);
        QTest::addRow("blanks around") << head + "CurWidth=  42 \n"
                                       << "CurWidth" << QVariant(42);
        QTest::addRow("negative") << head + "WeekNInc=-7\n"
                                  << "WeekNInc" << QVariant(-7);
        // -1 switches a layer off. $FFFFFFFF is the same 32-bit pattern, so it reads as -1 too.
        QTest::addRow("layer off") << head + "ColorDay2=-1\n"
                                   << "ColorDay2" << QVariant(-1);
        QTest::addRow("layer off in hex") << head + "ColorDay2=$FFFFFFFF\n"
                                          << "ColorDay2" << QVariant(-1);
        // Colours are laid out as $00BBGGRR and kept as written: $00102030 gives 0x102030.
        QTest::addRow("colour $00BBGGRR") << head + "ColorDay=$00102030\n"
                                          << "ColorDay" << QVariant(0x102030);
        QTest::addRow("names without regard to case")
            << QByteArray("[Calendar]\ncolorDAY=77\n") << "ColorDay" << QVariant(77);
        QTest::addRow("other section ignored")
            << QByteArray("[other]\nColorDay=77\n") << "ColorDay" << QVariant(0);
        // The style value is scanned for the lowercase letters b, i, u and s, and every other
        // character is ignored. So "s-u-b" gives three flags, "Bold" gives none (its B is a
        // capital), and "italics" gives Italic from i and StrikeOut from s.
        QTest::addRow("b and i") << head + "StyleDay=ib\n"
                                 << "StyleDay"
                                 << QVariant(Styles(TFontStyle::Bold | TFontStyle::Italic));
        QTest::addRow("b, u and s")
            << head + "StyleDay=s-u-b\n"
            << "StyleDay"
            << QVariant(Styles(TFontStyle::Bold | TFontStyle::Underline | TFontStyle::StrikeOut));
        QTest::addRow("capitals add nothing") << head + "StyleNWeek=Bold\n"
                                              << "StyleNWeek" << QVariant(0);
        QTest::addRow("letters inside words")
            << head + "StyleNWeek=italics\n"
            << "StyleNWeek" << QVariant(Styles(TFontStyle::Italic | TFontStyle::StrikeOut));
        // The four keys are read as left, top, width and height, not as edges. Right=20 becomes a
        // width of 20, giving QRect(30, 4, 20, 15).
        QTest::addRow("hit area: width and height")
            << head + "ButBack.Left=30\nButBack.Top=4\nButBack.Right=20\nButBack.Bottom=15\n"
            << "ButBack" << QVariant(QRect(30, 4, 20, 15));
        // Numbers from a hostile file are brought within bounds before anything uses them.
        QTest::addRow("largest position") << head + "MonthX=2147483647\n"
                                          << "MonthX" << QVariant(10000);
        // Positions and distances are clamped to ±10000: -2147483648 becomes -10000, and 100000
        // becomes 10000.
        QTest::addRow("smallest position") << head + "DayX=-2147483648\n"
                                           << "DayX" << QVariant(-10000);
        QTest::addRow("distance 100000") << head + "DayIncX=100000\n"
                                         << "DayIncX" << QVariant(10000);
        // $80000000 is read as the 32-bit pattern of the most negative int and then clamped to
        // -10000.
        QTest::addRow("marker height in hex") << head + "CurHeight=$80000000\n"
                                              << "CurHeight" << QVariant(-10000);
        // Font sizes are capped at 200. A negative size falls back to the default 0 instead of
        // being clamped.
        QTest::addRow("largest font size") << head + "SizeDay=2147483647\n"
                                           << "SizeDay" << QVariant(200);
        QTest::addRow("font size 100000") << head + "SizeMonth=100000\n"
                                          << "SizeMonth" << QVariant(200);
        QTest::addRow("negative font size: the default") << head + "SizeDay=-2147483648\n"
                                                         << "SizeDay" << QVariant(0);
        // Colours are bit patterns, not quantities, so no bound applies: 2147483647 is kept as it
        // stands.
        QTest::addRow("colours are any pattern") << head + "ColorDay=2147483647\n"
                                                 << "ColorDay" << QVariant(2147483647);
        // Left and top are clamped to 10000 and -10000, and width to 10000. A height that is
        // negative once read comes out as 0, giving QRect(10000, -10000, 10000, 0).
        QTest::addRow("hit area at the extremes")
            << head + "ButBack.Left=2147483647\nButBack.Top=-2147483648\n"
                      "ButBack.Right=2147483647\nButBack.Bottom=-2147483648\n"
            << "ButBack" << QVariant(QRect(10000, -10000, 10000, 0));
        // Left and Top are absent and default to 0. "$10" and "0x10" both read as 16.
        QTest::addRow("hit area: partly given")
            << head + "ButClose.Right=$10\nButClose.Bottom=0x10\n"
            << "ButClose" << QVariant(QRect(0, 0, 16, 16));
    }

    // Writes the row's bytes only when they are non-null, so the "no file" rows read a path that
    // does not exist. The named field of the parsed style is then compared with the expected
    // value.
    void configuration()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        // The temporary folder is removed when the row ends, so no config.ini carries over from
        // one row to the next.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("config.ini"));
        if (!ini.isNull()) {
            test::WriteFile(file, ini);
        }
        QCOMPARE(Fields().value(field)(ReadCalendarStyle(file)), expected);
    }

    // Both shipped skins must be listed, and each must have a picture with an alpha channel,
    // positive day steps and four non-empty hit areas. Otherwise the window could not lay out days
    // or take clicks.
    void shippedSkinsAreListed()
    {
        const QStringList names =
            Names(ListCalendarSkinFolders(test::BinDir() + QStringLiteral("/Calendars/")));
        // On failure the message shows every name that was found, comma-separated.
        QVERIFY2(names.contains(QStringLiteral("Vista")), qPrintable(names.join(u',')));
        QVERIFY2(names.contains(QStringLiteral("Longhorn")), qPrintable(names.join(u',')));
        for (const QString& name : {QStringLiteral("Vista"), QStringLiteral("Longhorn")}) {
            const QString folder = test::BinDir() + QStringLiteral("/Calendars/") + name;
            QVERIFY(PictureHasAlphaChannel(folder + QStringLiteral("/calendar.png")));
            const TCalendarStyle style = ReadCalendarStyle(folder + QStringLiteral("/config.ini"));
            QVERIFY(style.DayIncX > 0 && style.DayIncY > 0);
            QVERIFY(!style.ButBack.isEmpty() && !style.ButForw.isEmpty() &&
                    !style.ButCenter.isEmpty() && !style.ButClose.isEmpty());
        }
    }

    // Nested folders come right after their parent, each under its own name; files are no
    // skins.
    void foldersDepthFirst()
    {
        // Builds A, B/Inner/Deepest and C plus a plain file. Exactly five names must come back,
        // with Inner right after B and Deepest right after Inner.
        QTemporaryDir dir;
        for (const char* path : {"A", "B/Inner/Deepest", "C"}) {
            QVERIFY(QDir(dir.path()).mkpath(QLatin1String(path)));
        }
        test::WriteFile(dir.filePath(QStringLiteral("notes.txt")), "x");
        const QStringList names = Names(ListCalendarSkinFolders(dir.path() + u'/'));
        QCOMPARE(names.size(), 5);
        for (const char* name : {"A", "B", "C", "Inner", "Deepest"}) {
            QVERIFY(names.contains(QLatin1String(name)));
        }
        QCOMPARE(names.indexOf(QStringLiteral("Inner")), names.indexOf(QStringLiteral("B")) + 1);
        QCOMPARE(names.indexOf(QStringLiteral("Deepest")), names.indexOf(QStringLiteral("B")) + 2);
        // A folder that does not exist yields an empty list rather than an error.
        QVERIFY(ListCalendarSkinFolders(dir.filePath(QStringLiteral("missing/"))).isEmpty());
    }

    // Only a PNG saved with an alpha channel counts as having one. An opaque PNG, bytes that are
    // no picture at all, and a missing file all answer false.
    void pictureKinds()
    {
        QTemporaryDir dir;
        QImage opaque(4, 4, QImage::Format_RGB32);
        opaque.fill(Qt::red);
        QImage alpha(4, 4, QImage::Format_ARGB32);
        alpha.fill(QColor(0, 0, 255, 100));
        QVERIFY(opaque.save(dir.filePath(QStringLiteral("rgb.png"))));
        QVERIFY(alpha.save(dir.filePath(QStringLiteral("rgba.png"))));
        test::WriteFile(dir.filePath(QStringLiteral("junk.png")), "not a picture at all, really");
        QVERIFY(!PictureHasAlphaChannel(dir.filePath(QStringLiteral("rgb.png"))));
        QVERIFY(PictureHasAlphaChannel(dir.filePath(QStringLiteral("rgba.png"))));
        QVERIFY(!PictureHasAlphaChannel(dir.filePath(QStringLiteral("junk.png"))));
        QVERIFY(!PictureHasAlphaChannel(dir.filePath(QStringLiteral("missing.png"))));
    }

    // Every number of the file at an extreme, each title alignment, today in the month shown:
    // the month is drawn (off the picture, mostly) and nothing overflows on the way.
    void hostileNumbersDraw_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("align");
        // Every combination of four values and three alignments gives twelve rows. The values are
        // the 32-bit extremes plus ±100000, which lie beyond the ±10000 clamp.
        for (const char* value : {"2147483647", "-2147483648", "100000", "-100000"}) {
            for (const char* align : {"r", "l", "c"}) {
                QTest::addRow("%s, aligned %s", value, align) << QByteArray(value) << align;
            }
        }
    }

    // Sets every numeric key to the same extreme value, then checks that each hit area lies within
    // kMaxSkinCoordinate with no negative size. It then renders the month in both week orders, and
    // the output must keep the picture's size.
    void hostileNumbersDraw()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, align);
        QTemporaryDir dir;
        // The alignment decides where the month title is placed, so each of r, l and c is driven
        // through the overflowing numbers.
        QByteArray ini = "[calendar]\nMonthAlign=" + align.toLatin1() + "\n";
        for (const char* key : kNumberKeys) {
            ini += QByteArray(key) + '=' + value + '\n';
        }
        const QString file = dir.filePath(QStringLiteral("config.ini"));
        test::WriteFile(file, ini);
        const TCalendarStyle style = ReadCalendarStyle(file);
        for (const QRect& area : {style.ButBack, style.ButForw, style.ButCenter, style.ButClose}) {
            QVERIFY(qAbs(area.left()) <= kMaxSkinCoordinate &&
                    qAbs(area.top()) <= kMaxSkinCoordinate);
            QVERIFY(area.width() >= 0 && area.width() <= kMaxSkinCoordinate);
            QVERIFY(area.height() >= 0 && area.height() <= kMaxSkinCoordinate);
        }
        // A small, half-transparent picture keeps each of the 24 renders cheap while still taking
        // the alpha path.
        QImage picture(64, 48, QImage::Format_ARGB32);
        picture.fill(QColor(255, 255, 255, 128));
        for (const bool monFirst : {false, true}) {
            // Today, 28 February 2009, falls inside the month shown, so the today marker is drawn
            // with the hostile numbers as well.
            const QImage out =
                RenderSkinImage(picture, true, style, 2009, 2, monFirst, QDate(2009, 2, 28));
            QCOMPARE(out.size(), picture.size());
        }
    }

    // Damaged and oversized pictures are refused with the reason; a large one within bounds is
    // taken whole.
    void hostilePictures_data()
    {
        // Rows give the kind of picture bytes, the size expected when the picture is accepted, and
        // the reason expected when it is refused. 4097 x 1 lies just over the 4096 limit, while
        // 4000 x 4000 lies within it and is accepted with no reason.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size"); // empty: refused
        QTest::addColumn<QString>("problem");
        const QString damaged = QStringLiteral(" is not a picture");
        const QString large = QStringLiteral(" is larger than 4096 x 4096 pixels");
        QTest::addRow("0 x 0") << int(test::Picture::Empty) << QSize() << damaged;
        QTest::addRow("16000 x 2") << int(test::Picture::Wide) << QSize() << large;
        QTest::addRow("4097 x 1") << int(test::Picture::JustOver) << QSize() << large;
        QTest::addRow("4000 x 4000") << int(test::Picture::Large) << QSize(4000, 4000) << QString();
        QTest::addRow("truncated") << int(test::Picture::Truncated) << QSize() << damaged;
        QTest::addRow("corrupted") << int(test::Picture::Corrupted) << QSize() << damaged;
    }

    // The reason starts as "<unset>", so each row shows that ReadSkinPicture really writes it. For
    // the accepted picture it must come back empty.
    void hostilePictures()
    {
        QFETCH(int, kind);
        QFETCH(QSize, size);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("calendar.png"));
        test::WriteFile(file, test::PictureBytes(test::Picture(kind)));
        QString why = QStringLiteral("<unset>");
        const QImage picture = ReadSkinPicture(file, &why);
        // An empty QSize in the row means refused, and a refused picture is a null QImage, whose
        // size is 0 x 0.
        QCOMPARE(picture.size(), size.isEmpty() ? QSize(0, 0) : size);
        QCOMPARE(picture.isNull(), size.isEmpty());
        QCOMPARE(why, problem);
    }

    // Each channel is multiplied by alpha/255 and truncated. 200×128/255 = 100.4 gives 100, and
    // 254×127/255 = 126.5 gives 126, where rounding to nearest would give 127. Alpha 0 clears
    // every channel.
    void premultiplyRoundsDown()
    {
        QImage straight(3, 1, QImage::Format_ARGB32);
        straight.setPixel(0, 0, qRgba(200, 100, 50, 128));
        straight.setPixel(1, 0, qRgba(254, 254, 254, 127));
        straight.setPixel(2, 0, qRgba(90, 80, 70, 0));
        const QImage out = Premultiply(straight);
        QCOMPARE(out.format(), QImage::Format_ARGB32_Premultiplied);
        // Reads the stored words straight from the scan line, so the premultiplied values
        // themselves are checked.
        const auto* line = reinterpret_cast<const QRgb*>(out.constScanLine(0));
        QCOMPARE(line[0], qRgba(100, 50, 25, 128));
        QCOMPARE(line[1], qRgba(126, 126, 126, 127));
        QCOMPARE(line[2], qRgba(0, 0, 0, 0));
    }

    // The mask's alpha is 255 where no text was drawn and falls where text covers a pixel. An
    // untouched pixel keeps the picture's value, a fully covered one becomes opaque, and a pixel
    // 40% covered gets (255−153)/255 × 255 = 102.
    void textPixelsBecomeOpaque()
    {
        QImage picture(3, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, qRgba(10, 20, 30, 40));
        picture.setPixel(1, 0, qRgba(10, 20, 30, 40));
        picture.setPixel(2, 0, qRgba(10, 20, 30, 0));
        QImage skin = picture.copy();
        skin.setPixel(1, 0, qRgba(200, 0, 0, 90)); // text drawn here
        skin.setPixel(2, 0, qRgba(0, 200, 0, 30)); // an anti-aliased edge
        QImage mask(3, 1, QImage::Format_ARGB32);
        mask.fill(0xFFFFFFFF);
        mask.setPixel(1, 0, qRgba(255, 255, 255, 0));
        mask.setPixel(2, 0, qRgba(255, 255, 255, 153)); // 40 % covered
        MergeTextAlpha(skin, mask, picture);
        QCOMPARE(skin.pixel(0, 0), qRgba(10, 20, 30, 40));
        QCOMPARE(skin.pixel(1, 0), qRgba(200, 0, 0, 255));
        QCOMPARE(qAlpha(skin.pixel(2, 0)), 102);
    }

    // Drawn on a glass that is half see-through and a clear margin, the day numbers are solid,
    // the glass keeps its alpha, the margin stays clear.
    void renderedMonth()
    {
        // The first ten columns are fully clear, and the rest is white glass at alpha 128.
        QImage picture(120, 60, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter(&picture).fillRect(QRect(10, 0, 110, 60), QColor(255, 255, 255, 128));
        TCalendarStyle style;
        style.FontDay = QStringLiteral("DejaVu Sans");
        style.SizeDay = 12;
        // In the $00BBGGRR layout the low byte is red, so 0x0000FF is pure red.
        style.ColorDay = 0x0000FF; // red
        // Every other layer is switched off, so the only pixels changed are the day numbers drawn
        // in red.
        style.ColorDay2 = kNoLayer;
        style.ColorDisDay = style.ColorDisDay2 = kNoLayer;
        style.ColorNWeek = style.ColorNWeek2 = kNoLayer;
        style.ColorWeek = style.ColorWeek2 = kNoLayer;
        style.ColorMonth = style.ColorMonth2 = kNoLayer;
        style.CurColor = kNoLayer;
        style.DayX = 20;
        style.DayY = 10;
        style.DayIncX = 200; // one column on the picture
        style.DayIncY = 200;
        // February 2009 starts on Sunday: only "1" lands on the picture.
        const QImage out = RenderSkinImage(picture, true, style, 2009, 2, false, QDate(2000, 1, 1));
        QCOMPARE(out.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(out.size(), picture.size());
        // Margin pixels must stay clear. Solid red pixels may appear only right of and below DayX,
        // DayY. Every other pixel must keep at least the glass's alpha.
        int solidRed = 0;
        for (int y = 0; y < out.height(); ++y) {
            for (int x = 0; x < out.width(); ++x) {
                const QRgb p = out.pixel(x, y);
                if (x < 10) {
                    QCOMPARE(qAlpha(p), 0);
                } else if (qAlpha(p) == 255 && qRed(p) > 200 && qGreen(p) < 40) {
                    ++solidRed;
                    QVERIFY(x >= 20 && y >= 10);
                } else {
                    QVERIFY2(qAlpha(p) >= 128, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                }
            }
        }
        // More than five solid red pixels shows that the "1" was actually drawn, not merely left
        // off.
        QVERIFY(solidRed > 5);
        // Far from the digit, the glass is untouched. White at alpha 128, premultiplied, gives
        // 255×128/255 = 128 per channel, and the range 126 to 128 allows for rounding.
        QCOMPARE(qAlpha(out.pixel(100, 50)), 128);
        QVERIFY(qRed(out.pixel(100, 50)) >= 126 && qRed(out.pixel(100, 50)) <= 128);
    }

    void pictureWithoutAlphaIsOpaque()
    {
        QImage picture(200, 200, QImage::Format_RGB32);
        picture.fill(QColor(10, 20, 30));
        TCalendarStyle style;
        style.MonthAlign = QStringLiteral("none");
        // Passing false as the alpha flag makes every pixel of the result fully opaque, whatever
        // the picture's format.
        const QImage out = RenderSkinImage(picture, false, style, 2009, 2, false, QDate());
        // Far from the text, which the default style puts at the top-left corner.
        QCOMPARE(out.pixel(199, 199), qRgba(10, 20, 30, 255));
    }

    // AlphaRegion keeps the pixels whose alpha is at least the threshold. At 1 the faint pixel of
    // alpha 1 is included, while at 128 only the alpha-200 pixel remains. OpaqueCopy turns
    // premultiplied (200, 200, 200, 200) back into full white at alpha 255.
    void alphaRegion()
    {
        QImage image(4, 2, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setPixel(1, 0, qRgba(1, 1, 1, 1));
        image.setPixel(2, 0, qRgba(200, 200, 200, 200));
        image.setPixel(3, 1, qRgba(255, 255, 255, 255));
        const QRegion any = AlphaRegion(image, 1);
        QVERIFY(any.contains(QPoint(1, 0)) && any.contains(QPoint(2, 0)) &&
                any.contains(QPoint(3, 1)));
        QVERIFY(!any.contains(QPoint(0, 0)) && !any.contains(QPoint(0, 1)));
        const QRegion solid = AlphaRegion(image, 128);
        QVERIFY(!solid.contains(QPoint(1, 0)) && solid.contains(QPoint(2, 0)));
        QCOMPARE(OpaqueCopy(image).pixel(2, 0), qRgba(255, 255, 255, 255));
    }

    // Every other pixel transparent: a shape of one rectangle per pixel would be more than the
    // window system takes. The window gets the box around the picture instead.
    void alphaRegionOfScatteredPixelsIsItsBox()
    {
        // Opaque pixels alternate column by column and shift by one each row, so no two touch
        // sideways. That makes 511 isolated pixels on each of 1022 rows, inside a one-pixel clear
        // border.
        QImage image(1024, 1024, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        for (int y = 1; y < image.height() - 1; ++y) {
            for (int x = 1 + y % 2; x < image.width() - 1; x += 2) {
                image.setPixel(x, y, qRgba(255, 255, 255, 255));
            }
        }
        const QRegion shape = AlphaRegion(image, 1);
        QVERIFY(shape.rectCount() <= int(kMaxShapeRects));
        // The opaque pixels run from x = 1 to 1022 and from y = 1 to 1022, so the box is 1022 x
        // 1022 at (1, 1).
        QCOMPARE(shape.boundingRect(), QRect(1, 1, 1022, 1022));
    }

    // The picture is read as the PNG it must be: a picture of another format named calendar.png
    // (and with it, whatever any installed image plugin would make of the file) is refused.
    void calendarPictureIsReadAsPngOnly()
    {
        // A JPEG saved under the name calendar.png must come back as a null picture, together with
        // some reason.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("calendar.png"));
        QImage other(16, 16, QImage::Format_RGB32);
        other.fill(Qt::darkBlue);
        QVERIFY(other.save(file, "JPG"));
        QString problem;
        QVERIFY(ReadSkinPicture(file, &problem).isNull());
        QVERIFY(!problem.isEmpty());
    }
};

// Creates the application object and runs every private slot in turn. Each _data slot supplies the
// rows for the test of the same name.
QTEST_MAIN(CalendarSkinsTest)
#include "test_calendarskins.moc"
