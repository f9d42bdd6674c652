// The settings file's keys on a real file: first-start values, fallbacks for damaged values,
// and a save that reads back as what was saved.
#include "common/IniFile.h"
#include "settings/LocaleClock.h"
#include "settings/OptionValues.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QTest>

using namespace qv;
using qv::test::TempConfigHome;

namespace {

// The section name has a capital letter, yet presentKeysAreKept writes "[options]" and
// "showseconds" and still finds them, so section and key names are matched without regard to case.
const QString kOptions = QStringLiteral("Options");

QString FileIn(const TempConfigHome& home)
{
    return home.FilePath(QStringLiteral("Quorvel.ini"));
}

} // namespace

class OptionValuesTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function, so a default locale set by twelveHourLocale does not carry
    // into the tests that follow.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // en_GB shares its language with en_US but uses a 24-hour clock, so the answer must come from
    // the locale's time format and not from the language alone.
    void twelveHourLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("twelveHour");
        QTest::addRow("en_US") << "en_US" << true;
        QTest::addRow("de_DE") << "de_DE" << false;
        QTest::addRow("en_GB") << "en_GB" << false;
        QTest::addRow("ko_KR") << "ko_KR" << true;
    }
    void twelveHourLocale()
    {
        QFETCH(QString, locale);
        QFETCH(bool, twelveHour);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(IsTwelveHourLocale(), twelveHour);
    }

    void firstStartWritesEveryKey_data()
    {
        QTest::addColumn<bool>("twelveHour");
        QTest::addRow("12-hour locale") << true;
        QTest::addRow("24-hour locale") << false;
    }
    // Starting from an empty file, WriteMissingOptions fills in every key. IsSortUp2 and AColumn
    // come from the values passed in (0 and 2 here), and EnglishTime follows the twelveHour flag.
    void firstStartWritesEveryKey()
    {
        QFETCH(bool, twelveHour);
        TempConfigHome home;
        IniFile file(FileIn(home));
        TOptionValues memory;
        memory.IsSortUp2 = false;
        memory.AColumn = 2;
        file.Update([&](IniDocument& doc) { WriteMissingOptions(doc, memory, twelveHour); });

        const QList<QPair<QString, QString>> expected = {
            {"ActivePage", "1"},
            {"OnTop", "0"},
            {"Startup", "1"},
            {"WakeUp", "1"},
            {"AllUser", "0"},
            {"TrayClock", "1"},
            {"SkinName", "Gold"},
            {"TransparentClock", "0"},
            {"GradientClock", "0"},
            {"GradientHoriz", "1"},
            {"BorderClock", "1"},
            {"LowBorder", "1"},
            {"Color1", "9276813"},
            {"Color2", "0"},
            {"LClockStyle", "0"},
            {"LayeredTray", "0"},
            {"BeginColor", "345345"},
            {"EndColor", "96565"},
            {"ShowSeconds", "1"},
            {"ShowDate", "1"},
            {"BigDate", "0"},
            {"ShowZero", "0"},
            {"EnglishTime", twelveHour ? "1" : "0"},
            {"WeekShow", "1"},
            {"NameWeek", "1"},
            {"Blink", "0"},
            {"Mode", "0"},
            {"Click", "0"},
            {"ShowZone", "0"},
            {"ShowZDate", "0"},
            {"Prefix", "GMT"},
            {"ItemZone", "26"},
            {"GMT", "0"},
            {"Server", "0"},
            {"Every", "0"},
            {"EnAlarms", "1"},
            {"IsSortUp1", "1"},
            {"IsSortUp2", "0"},
            {"AColumn", "2"},
            {"CalendarSkin", "Vista"},
            {"CalendarOnTop", "1"},
            {"IsMonFirst", "0"},
            {"firstSunday", "1"},
        };
        const auto doc = file.Read();
        // Comparing the key count first catches keys written beyond the list. The loop then
        // catches any key that is missing or has another value, and a missing key shows up as
        // "<absent>".
        QCOMPARE(doc->Keys(kOptions).size(), expected.size());
        for (const auto& [key, value] : expected) {
            QCOMPARE(doc->ReadString(kOptions, key, QStringLiteral("<absent>")), value);
        }
    }

    // A key that is listed stays as it is, whatever its value; only absent keys are added.
    void presentKeysAreKept()
    {
        // "showseconds=banana" and an empty "Prefix=" both count as present, so neither is
        // changed. The single section name at the end shows that no second "Options" section was
        // added beside "[options]".
        TempConfigHome home;
        qv::test::WriteFile(FileIn(home), "[options]\nshowseconds=banana\nPrefix=\n");
        IniFile file(FileIn(home));
        file.Update([](IniDocument& doc) { WriteMissingOptions(doc, TOptionValues(), false); });
        const auto doc = file.Read();
        QCOMPARE(doc->ReadString(kOptions, "ShowSeconds", "?"), QStringLiteral("banana"));
        QCOMPARE(doc->ReadString(kOptions, "Prefix", "?"), QString());
        QCOMPARE(doc->SectionNames().size(), 1);
    }

    // Each row parses some text and checks one field of ReadOptions. Several fallbacks for a
    // missing key differ from the first-start values, for example BigDate reads as true here
    // although a first start writes 0, and Color2 reads as 0xFFFFFF against a written 0.
    void fallbacks_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        const QByteArray none = "[Options]\n";
        QTest::addRow("BigDate missing") << none << "BigDate" << QVariant(true);
        QTest::addRow("OnTop missing") << none << "OnTop" << QVariant(true);
        QTest::addRow("Blink missing") << none << "Blink" << QVariant(true);
        QTest::addRow("ShowZDate missing") << none << "ShowZDate" << QVariant(true);
        QTest::addRow("Color1 missing") << none << "Color1" << QVariant(0);
        QTest::addRow("Color2 missing") << none << "Color2" << QVariant(0xFFFFFF);
        QTest::addRow("ItemZone missing") << none << "ItemZone" << QVariant(0);
        QTest::addRow("Prefix missing") << none << "Prefix" << QVariant("unknown");
        QTest::addRow("CalendarOnTop missing") << none << "CalendarOnTop" << QVariant(false);
        QTest::addRow("AlarmWidth missing") << none << "AlarmWidth" << QVariant(371);
        QTest::addRow("CalendarX missing") << none << "CalendarX" << QVariant(200);
        // A boolean that is not a number, such as "yes", gets the fallback (true for Blink); any
        // non-zero number, even -7, reads as true.
        QTest::addRow("bool garbage")
            << QByteArray("[Options]\nBlink=yes\n") << "Blink" << QVariant(true);
        QTest::addRow("bool any non-zero")
            << QByteArray("[Options]\nShowSeconds=0\nBigDate=-7\n") << "BigDate" << QVariant(true);
        // Colours may be written in hex with 0x; a bare "0x" with no digits gets the fallback,
        // 0xFFFFFF for Color2.
        QTest::addRow("hex colour")
            << QByteArray("[Options]\nColor1=0xFF00\n") << "Color1" << QVariant(0xFF00);
        QTest::addRow("bare 0x") << QByteArray("[Options]\nColor2=0x\n") << "Color2"
                                 << QVariant(0xFFFFFF);
        // A number too large for int gets the fallback (200 for CalendarX) and is not cut down.
        QTest::addRow("int too large")
            << QByteArray("[Options]\nCalendarX=99999999999999\n") << "CalendarX" << QVariant(200);
        // For keys that differ only in case, the first one (AColumn=2) is the one read.
        QTest::addRow("first duplicate wins")
            << QByteArray("[Options]\nAColumn=2\nACOLUMN=1\n") << "AColumn" << QVariant(2);
        QTest::addRow("empty skin name")
            << QByteArray("[Options]\nSkinName=\n") << "SkinName" << QVariant("Gold");
        // Mode=2 reads as 0, the same as the fallback, while Mode=1 is kept. Click=12 and
        // CalendarTr=9 lie outside their ranges and also read as 0.
        QTest::addRow("mode 2 is the clock")
            << QByteArray("[Options]\nMode=2\n") << "Mode" << QVariant(0);
        QTest::addRow("mode 1") << QByteArray("[Options]\nMode=1\n") << "Mode" << QVariant(1);
        QTest::addRow("click out of range")
            << QByteArray("[Options]\nClick=12\n") << "Click" << QVariant(0);
        QTest::addRow("transparency out of range")
            << QByteArray("[Options]\nCalendarTr=9\n") << "CalendarTr" << QVariant(0);
        // A date-time that cannot be parsed reads as 0.0, a double.
        QTest::addRow("damaged date-time")
            << QByteArray("[Options]\nNextSync=31/31/31 99\n") << "NextSync" << QVariant(0.0);
        // A 100000-character value is not rejected: it is cut to IniDocument::kMaxValueLength
        // characters.
        QTest::addRow("huge text is cut")
            << QByteArray("[Options]\nCalendarSkin=") + QByteArray(100000, 'x') + "\n"
            << "CalendarSkin" << QVariant(QString(IniDocument::kMaxValueLength, u'x'));
        // ShowDate=0 comes before any section header, so it is ignored and the fallback true
        // applies; the binary bytes after it must not stop the parse.
        QTest::addRow("no section at all")
            << QByteArray("ShowDate=0\n\x01\xff garbage") << "ShowDate" << QVariant(true);
    }
    void fallbacks()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        const TOptionValues v = ReadOptions(IniDocument::Parse(content));
        // Each field is wrapped in a QVariant so that one column of expected values can hold
        // bools, ints, doubles and strings. An empty CalendarTr becomes -1, which keeps "no value"
        // apart from 0.
        const QHash<QString, QVariant> fields = {
            {"BigDate", v.BigDate},
            {"OnTop", v.OnTop},
            {"Blink", v.Blink},
            {"ShowZDate", v.ShowZDate},
            {"Color1", v.Color1},
            {"Color2", v.Color2},
            {"ItemZone", v.ItemZone},
            {"Prefix", v.Prefix},
            {"CalendarOnTop", v.CalendarOnTop},
            {"AlarmWidth", v.AlarmWidth},
            {"CalendarX", v.CalendarX},
            {"AColumn", v.AColumn},
            {"SkinName", v.SkinName},
            {"Mode", v.Mode},
            {"Click", v.Click},
            {"NextSync", v.NextSync},
            {"CalendarSkin", v.CalendarSkin},
            {"ShowDate", v.ShowDate},
            {"CalendarTr", v.CalendarTr.value_or(-1)},
        };
        // Catches a misspelt field name in a row, which would otherwise be compared as an invalid
        // QVariant.
        QVERIFY2(fields.contains(field), qPrintable(field));
        QCOMPARE(fields.value(field), expected);
    }

    // What a save writes, a load reads back; the optional keys stay out when they have no value.
    void saveReadsBack()
    {
        TempConfigHome home;
        IniFile file(FileIn(home));
        TOptionValues saved;
        // A newline in a value comes back as a space ("two lines"), so a saved value cannot spill
        // onto a second line in the file.
        saved.Prefix = QStringLiteral("two\nlines");
        saved.Color1 = 0x123456;
        saved.BigDate = true;
        saved.Blink = true;
        saved.CalendarX = -3;
        saved.ActivePage.reset();
        saved.CalendarTr.reset();
        saved.IsMonFirst = true;
        file.Update([&](IniDocument& doc) { WriteOptions(doc, saved); });

        const auto doc = file.Read();
        const TOptionValues read = ReadOptions(*doc);
        QCOMPARE(read.Prefix, QStringLiteral("two lines"));
        QCOMPARE(read.Color1, 0x123456);
        QVERIFY(read.BigDate && read.Blink && read.IsMonFirst);
        QCOMPARE(read.CalendarX, -3);
        // With IsMonFirst set to true, the file's firstSunday key is written as "0", the opposite
        // value.
        QCOMPARE(doc->ReadString(kOptions, "firstSunday", "?"), QStringLiteral("0"));
        // ActivePage and CalendarTr are reset above; the other keys here have no value in a
        // default TOptionValues, and the save must leave all of them out of the file.
        for (const char* absent :
             {"ActivePage", "CalendarTr", "ItemZone", "GMT", "SkinName", "NextSync", "LastSync"}) {
            QVERIFY2(!doc->Value(kOptions, absent), absent);
        }
    }
};

QTEST_GUILESS_MAIN(OptionValuesTest)
#include "test_optionvalues.moc"
