/*
 * Qt Test cases for TAlarms, the alarm store built over an IniFile. Each test first makes a
 * temporary config home, and pins the default locale where that matters. If a test needs an alarm
 * file, it writes one by hand before opening IniFile and TAlarms on it. The checks read the
 * store's list model, its schedule and ReadAlarm, or compare the file's bytes after AddAlarm,
 * UpdateAlarm, SetAlarmEnabled and DeleteAlarm. The static helpers SectionNumber, EncodeMessage,
 * DecodeMessage and MessageCaption are tested directly from tables.
 */
#include "alarmstore/Alarms.h"
#include "common/DateTimeText.h"
#include "common/Folders.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>

using namespace qv;
using qv::test::ReadFile;
using qv::test::TempConfigHome;
using qv::test::WriteFile;

namespace {

// Makes a locale the default for one test and puts the previous one back.
class DefaultLocale
{
public:
    // m_previous is built before this body runs, and a default-built QLocale is the current
    // default. So it holds the locale that was in force before this one, and the destructor puts
    // that back even when a check fails and returns early.
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

// A locale whose decimal separator is a point.
QLocale English()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// A locale whose decimal separator is a comma. Paired with English, it shows whether reading and
// writing follow the default locale or ignore it.
QLocale German()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

QString AlarmFileName()
{
    return DataFolder() + QLatin1String(kAlarmFileName);
}

// Every field as "Key=value", so a mismatch names the field.
QStringList Fields(const TAlRecord& r)
{
    // Seventeen significant digits write any double back exactly, so two values that differ only
    // in the last bit still show as different fields.
    const auto num = [](double v) { return QString::number(v, 'g', 17); };
    const auto flag = [](bool b) { return QString::fromLatin1(b ? "true" : "false"); };
    return {
        "DateTime=" + num(r.DateTime),
        "RDateTime=" + num(r.RDateTime),
        "AfterTime=" + num(r.AfterTime),
        "BeforeTime=" + num(r.BeforeTime),
        "Type=" + r.Type,
        "Weeks=" + r.Weeks,
        "Message=" + r.Message,
        "SoundFile=" + r.SoundFile,
        "OpenFile=" + r.OpenFile,
        "ParamFile=" + r.ParamFile,
        "ShutDown=" + r.ShutDown,
        "id=" + QString::number(r.id),
        "Week=" + QString::number(r.Week),
        "DayOfMonth=" + QString::number(r.DayOfMonth),
        "Day=" + QString::number(r.Day),
        "Month=" + QString::number(r.Month),
        "Min=" + QString::number(r.Min),
        "Icon=" + QString::number(r.Icon),
        "WindowStyle=" + QString::number(r.WindowStyle),
        "Enabled=" + flag(r.Enabled),
        "MessageEn=" + flag(r.MessageEn),
        "SoundEn=" + flag(r.SoundEn),
        "OpenfileEn=" + flag(r.OpenfileEn),
        "ShutdownEn=" + flag(r.ShutdownEn),
        "Missed=" + flag(r.Missed),
        "ActiveTime=" + flag(r.ActiveTime),
        "ForceClose=" + flag(r.ForceClose),
        "AutoDelete=" + flag(r.AutoDelete),
        "SoundLoop=" + flag(r.SoundLoop),
        "SoundChimes=" + flag(r.SoundChimes),
        "SoundCustVol=" + flag(r.SoundCustVol),
        "SoundPause=" + QString::number(r.SoundPause),
        "SoundTimes=" + QString::number(r.SoundTimes),
        "SoundVolume=" + QString::number(r.SoundVolume),
        "SoundFadeIn=" + QString::number(r.SoundFadeIn),
    };
}

// A record with every field away from its default; its date-times are exact in 15 digits.
TAlRecord FullRecord()
{
    // Designated initializers must follow TAlRecord's declaration order. RDateTime and Missed are
    // set here, although the file AddAlarm writes has no line for either.
    return TAlRecord{
        .DateTime = 46095.3125, // 14 March 2026 07:30
        .RDateTime = 46095.34375,
        .AfterTime = 0.375,
        .BeforeTime = 0.9375,
        .Type = "Daily",
        .Weeks = "0111110",
        .Message = "first\nsecond",
        .SoundFile = "/home/me/Sounds/Chime.wav",
        .OpenFile = "/home/me/notes.txt",
        .ParamFile = "--new-window",
        .ShutDown = "monitor",
        .id = 99,
        .Week = 3,
        .DayOfMonth = 14,
        .Day = 15,
        .Month = 3,
        .Min = 30,
        .Icon = 7,
        .WindowStyle = 2,
        .Enabled = true,
        .MessageEn = true,
        .SoundEn = true,
        .OpenfileEn = false,
        .ShutdownEn = true,
        .Missed = false,
        .ActiveTime = true,
        .ForceClose = false,
        .AutoDelete = true,
        .SoundLoop = false,
        .SoundChimes = true,
        .SoundCustVol = true,
        .SoundPause = 4,
        .SoundTimes = 6,
        .SoundVolume = 80,
        .SoundFadeIn = 10,
    };
}

// The lines of one section as they stand in the file, up to the next header.
QStringList SectionLines(const QByteArray& file, const QString& header)
{
    // Splits on LF only and looks for a line equal to header, including its case. A test with a
    // header in another case must therefore pass that exact text.
    const QStringList lines = QString::fromUtf8(file).split(u'\n');
    const qsizetype start = lines.indexOf(header);
    // With no such header the result is an empty list, which the callers' size or content checks
    // then report.
    if (start < 0) {
        return {};
    }
    QStringList out;
    // Collecting stops at the next line starting with '[' and skips empty lines. So a bare header
    // followed by a blank line gives an empty list.
    for (qsizetype i = start + 1; i < lines.size() && !lines[i].startsWith(u'['); ++i) {
        if (!lines[i].isEmpty()) {
            out.append(lines[i]);
        }
    }
    return out;
}

QByteArray ThreeAlarms()
{
    // Three minimal sections with ids 1 to 3 and no date-time or Enabled key. Tests that add to
    // this file expect the next id to be 4.
    return "[Alarm1]\nid=1\nType=Once\nMessage=one\n"
           "[Alarm2]\nid=2\nType=Once\nMessage=two\n"
           "[Alarm3]\nid=3\nType=Once\nMessage=three\n";
}

QList<int> ListIds(const QAbstractItemModel* model)
{
    // Ids are read in row order through IdRole on the alarm column. The first test shows that row
    // order follows the file, not the ids.
    QList<int> ids;
    for (int row = 0; row < model->rowCount(); ++row) {
        ids.append(model->index(row, TAlarms::ColumnAlarm).data(TAlarms::IdRole).toInt());
    }
    return ids;
}

} // namespace

// Each private slot is one test. A slot with the same name plus _data fills the table of rows that
// its test then runs once per row.
class AlarmsTest : public QObject
{
    Q_OBJECT

private slots:
    void listAndScheduleFollowTheFile();
    void unreadableDateTime_data();
    void unreadableDateTime();
    void eitherDecimalSeparatorReads_data();
    void eitherDecimalSeparatorReads();
    void readAlarmWithoutSectionGivesDefaults_data();
    void readAlarmWithoutSectionGivesDefaults();
    void readAlarmValueForms_data();
    void readAlarmValueForms();
    void addAlarmWritesTheKeysInOrder_data();
    void addAlarmWritesTheKeysInOrder();
    void addAndUpdateRoundTrip_data();
    void addAndUpdateRoundTrip();
    void updateAlarmKeepsReminderAndOtherAlarms();
    void deletedIdIsReusedLowestFirst();
    void bareHeaderTakesTheNewAlarm_data();
    void bareHeaderTakesTheNewAlarm();
    void multiLineMessageIsOneFileLine_data();
    void multiLineMessageIsOneFileLine();
    void messageCoding_data();
    void messageCoding();
    void setAlarmEnabledZeroWritesNothing_data();
    void setAlarmEnabledZeroWritesNothing();
    void sectionNumber_data();
    void sectionNumber();
    void setAlarmEnabledStoresAndRefreshes();
    void refusedWriteLeavesFileAlone_data();
    void refusedWriteLeavesFileAlone();
};

void AlarmsTest::sectionNumber_data()
{
    // SectionNumber accepts "Alarm" in any case, with spaces around it trimmed, followed by a
    // decimal number with no leading zero and at most nine digits. Anything else gives -1. Ten
    // digits are refused even when the value would fit in an int.
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("number");
    QTest::addRow("Alarm1") << "Alarm1" << 1;
    QTest::addRow("Alarm0") << "Alarm0" << 0;
    QTest::addRow("any case, spaces around") << "  aLARM42 " << 42;
    QTest::addRow("nine digits") << "Alarm999999999" << 999999999;
    QTest::addRow("ten digits") << "Alarm1000000000" << -1;
    QTest::addRow("leading zero") << "Alarm01" << -1;
    QTest::addRow("no number") << "Alarm" << -1;
    QTest::addRow("sign") << "Alarm-1" << -1;
    QTest::addRow("trailing text") << "Alarm1x" << -1;
    QTest::addRow("inner space") << "Alarm 1" << -1;
    // A digit from another script, as the row's name says. Only ASCII digits count.
    QTest::addRow("other digits") << QStringLiteral(u"Alarm\u0663") << -1;
    QTest::addRow("other name") << "Notes" << -1;
}

void AlarmsTest::sectionNumber()
{
    QFETCH(QString, section);
    QFETCH(int, number);
    QCOMPARE(TAlarms::SectionNumber(section), number);
}

void AlarmsTest::listAndScheduleFollowTheFile()
{
    TempConfigHome home;
    DefaultLocale locale(English());
    // File order, not id order; Alarm2 is a damaged section with nothing but its id.
    WriteFile(AlarmFileName(), "[Alarm3]\nDateTime=46095.3125\nType=Daily\nMessage=wake#13up\n"
                               "Icon=2\nid=3\nEnabled=1\n"
                               "[Alarm1]\nDateTime=46100.5\nRDateTime=46100.5034722222\n"
                               "Type=Once\nMessage=dentist\nIcon=0\nid=1\nEnabled=0\n"
                               "[Alarm2]\nid=2\n");
    IniFile file(AlarmFileName());
    TAlarms store(&file);

    // The store's timer is already running once the store is constructed, with an interval of 900
    // ms.
    QCOMPARE(store.AlarmTimer()->interval(), 900);
    QVERIFY(store.AlarmTimer()->isActive());

    const QAbstractItemModel* model = store.ListModel();
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("Alarm"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("Date / Time"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QString("Frequency"));

    struct Row
    {
        QString caption;
        Qt::CheckState check;
        int id;
        int icon;
        QString when;
        QString type;
    };
    // Captions show the #13 marker as a space. The damaged section reads as "NOT FOUND",
    // unchecked, with icon -1, no date and type "none". These are the list's own values for
    // missing keys, and they differ from what ReadAlarm gives at the end of this test.
    const Row expected[] = {
        {"wake up", Qt::Checked, 3, 2, DateTimeToText(46095.3125), "Daily"},
        {"dentist", Qt::Unchecked, 1, 0, DateTimeToText(46100.5), "Once"},
        {"NOT FOUND", Qt::Unchecked, 2, -1, QString(), "none"},
    };
    QCOMPARE(model->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        const Row& e = expected[row];
        const QModelIndex alarm = model->index(row, TAlarms::ColumnAlarm);
        const QModelIndex when = model->index(row, TAlarms::ColumnDateTime);
        const QModelIndex type = model->index(row, TAlarms::ColumnFrequency);
        QCOMPARE(alarm.data().toString(), e.caption);
        QCOMPARE(alarm.data(Qt::CheckStateRole).toInt(), int(e.check));
        QCOMPARE(alarm.data(TAlarms::IdRole).toInt(), e.id);
        QCOMPARE(alarm.data(TAlarms::IconIndexRole).toInt(), e.icon);
        // Only the alarm column is checkable. The date and frequency cells must be neither
        // editable nor checkable.
        QCOMPARE(model->flags(alarm),
                 Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        QCOMPARE(when.data().toString(), e.when);
        QCOMPARE(type.data().toString(), e.type);
        QVERIFY(!(model->flags(when) & Qt::ItemIsEditable));
        QVERIFY(!(model->flags(when) & Qt::ItemIsUserCheckable));
        QCOMPARE(type.data(TAlarms::SortRole).toString(), e.type);
    }
    // SortRole on the date column is the raw day number. The damaged row gives minus infinity
    // there, so it sorts before every real date in ascending order.
    QCOMPARE(model->index(0, TAlarms::ColumnDateTime).data(TAlarms::SortRole).toDouble(),
             46095.3125);
    QCOMPARE(model->index(2, TAlarms::ColumnDateTime).data(TAlarms::SortRole).toDouble(),
             -std::numeric_limits<double>::infinity());

    // The schedule keeps file order too. An absent RDateTime is 0, and the damaged section's
    // absent DateTime is 0 as well, unlike an unreadable one in unreadableDateTime.
    const auto& schedule = store.AlarmSchedule();
    QCOMPARE(schedule.size(), size_t(3));
    QCOMPARE(schedule[0].id, 3);
    QVERIFY(schedule[0].Enabled);
    QCOMPARE(schedule[0].DateTime, 46095.3125);
    QCOMPARE(schedule[0].RDateTime, 0.0);
    QCOMPARE(schedule[1].id, 1);
    QVERIFY(!schedule[1].Enabled);
    QCOMPARE(schedule[1].RDateTime, 46100.5034722222);
    QCOMPARE(schedule[2].id, 2);
    QCOMPARE(schedule[2].DateTime, 0.0);

    // The list's defaults are not the record's: the damaged alarm still reads with icon 5.
    QCOMPARE(store.ReadAlarm(2).Icon, 5);
    // ReadAlarm gives "NOTFOUND" as the type, where the list shows "none".
    QCOMPARE(store.ReadAlarm(2).Type, QString("NOTFOUND"));
}

void AlarmsTest::unreadableDateTime_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<double>("due");
    QTest::addColumn<double>("reminder");

    const double never = std::numeric_limits<double>::infinity();
    // An unreadable DateTime, whether a word or an empty value, is plus infinity in the schedule,
    // while an absent one is 0. An unreadable RDateTime is 0.
    QTest::addRow("not a number") << QByteArray("DateTime=tomorrow\nRDateTime=soon\n") << never
                                  << 0.0;
    QTest::addRow("empty") << QByteArray("DateTime=\n") << never << 0.0;
    QTest::addRow("missing") << QByteArray("RDateTime=46100.25\n") << 0.0 << 46100.25;
}

void AlarmsTest::unreadableDateTime()
{
    QFETCH(QByteArray, section);
    QFETCH(double, due);
    QFETCH(double, reminder);

    TempConfigHome home;
    // Each row adds only its own date-time lines to the same fixed header and keys.
    WriteFile(AlarmFileName(), "[Alarm1]\nid=1\nEnabled=1\nType=Once\n" + section);
    IniFile file(AlarmFileName());
    TAlarms store(&file);

    // In every row the list shows no date and ReadAlarm gives 0, whatever value the schedule
    // holds.
    QCOMPARE(store.ListModel()->index(0, TAlarms::ColumnDateTime).data().toString(), QString());
    QCOMPARE(store.AlarmSchedule().at(0).DateTime, due);
    QCOMPARE(store.AlarmSchedule().at(0).RDateTime, reminder);
    QCOMPARE(store.ReadAlarm(1).DateTime, 0.0);
}

void AlarmsTest::eitherDecimalSeparatorReads_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QByteArray>("time");

    // Each locale is paired with the other separator, so a reader that accepted only the locale's
    // own separator would fail both rows.
    QTest::addRow("comma under a point locale")
        << English() << QByteArray("46095,3125") << QByteArray("0,3125");
    QTest::addRow("point under a comma locale")
        << German() << QByteArray("46095.3125") << QByteArray("0.3125");
}

void AlarmsTest::eitherDecimalSeparatorReads()
{
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, time);

    TempConfigHome home;
    DefaultLocale pinned(locale);
    WriteFile(AlarmFileName(), "[Alarm1]\nid=1\nDateTime=" + date + "\nAfterTime=" + time + "\n");
    IniFile file(AlarmFileName());
    TAlarms store(&file);

    QCOMPARE(store.ReadAlarm(1).DateTime, 46095.3125);
    QCOMPARE(store.ReadAlarm(1).AfterTime, 0.3125);
    QCOMPARE(store.AlarmSchedule().at(0).DateTime, 46095.3125);
    QCOMPARE(store.ListModel()->index(0, TAlarms::ColumnDateTime).data().toString(),
             DateTimeToText(46095.3125));
}

void AlarmsTest::readAlarmWithoutSectionGivesDefaults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("id");

    // Four ways to have no readable section: no file at all, id 0, an id with no section, and a
    // header with no keys.
    QTest::addRow("no file") << QByteArray() << 1;
    QTest::addRow("id 0") << ThreeAlarms() << 0;
    QTest::addRow("unknown id") << ThreeAlarms() << 7;
    QTest::addRow("bare header") << ThreeAlarms() + "[Alarm4]\n" << 4;
}

void AlarmsTest::readAlarmWithoutSectionGivesDefaults()
{
    QFETCH(QByteArray, content);
    QFETCH(int, id);

    TempConfigHome home;
    // Writing nothing for empty content leaves the file absent, which the existence check below
    // relies on.
    if (!content.isEmpty()) {
        WriteFile(AlarmFileName(), content);
    }
    IniFile file(AlarmFileName());
    TAlarms store(&file);

    // The values ReadAlarm fills in for keys it cannot find. They are compared field by field
    // through Fields.
    TAlRecord defaults;
    defaults.DateTime = 0;
    defaults.RDateTime = 0;
    defaults.AfterTime = 0.3750065046;
    defaults.BeforeTime = 0.9166731713;
    defaults.Type = "NOTFOUND";
    defaults.Weeks = "NOTFOUND";
    defaults.ShutDown = "NOTFOUND";
    defaults.id = -1;
    defaults.DayOfMonth = -1;
    defaults.Day = -1;
    defaults.Icon = 5;
    defaults.SoundPause = 1;
    defaults.SoundTimes = 1;
    defaults.SoundVolume = 1;
    // Every other field: empty text, 0 or false.
    QCOMPARE(Fields(store.ReadAlarm(id)), Fields(defaults));
    // Reading never creates or touches anything.
    QCOMPARE(QFile::exists(AlarmFileName()), !content.isEmpty());
    QCOMPARE(ReadFile(AlarmFileName()), content);
}

void AlarmsTest::readAlarmValueForms_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("expected");

    // Any integer other than 0 reads as true, hex and negative numbers included. A word is not a
    // number and gives the default, false.
    QTest::addRow("boolean 2 is true") << QByteArray("Enabled=2") << "Enabled=true";
    QTest::addRow("boolean -1 is true") << QByteArray("SoundEn=-1") << "SoundEn=true";
    QTest::addRow("boolean hex is true") << QByteArray("AutoDelete=0x10") << "AutoDelete=true";
    QTest::addRow("boolean word is default") << QByteArray("Enabled=yes") << "Enabled=false";
    // Integers accept hex, where 0x1F is 31, and a sign. A word or a fraction gives the field's
    // default: 5 for Icon and 1 for SoundTimes.
    QTest::addRow("integer hex") << QByteArray("Icon=0x1F") << "Icon=31";
    QTest::addRow("integer negative") << QByteArray("Week=-2") << "Week=-2";
    QTest::addRow("integer word is default") << QByteArray("Icon=many") << "Icon=5";
    QTest::addRow("integer fraction is default") << QByteArray("SoundTimes=2.5") << "SoundTimes=1";
    // A date-time that does not parse gives the default, written with 17 digits to match Fields.
    QTest::addRow("date-time word is default")
        << QByteArray("BeforeTime=late") << "BeforeTime=" + QString::number(0.9166731713, 'g', 17);
    // Key and section names match in any case, while text values are kept exactly as written.
    QTest::addRow("key in other case") << QByteArray("dayofmonth=12") << "DayOfMonth=12";
    QTest::addRow("section in other case") << QByteArray("[ALARM1]\nMin=45") << "Min=45";
    QTest::addRow("text kept as is") << QByteArray("Weeks=10x") << "Weeks=10x";
}

void AlarmsTest::readAlarmValueForms()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, expected);

    TempConfigHome home;
    // Rows that bring their own header are written as they are; all the others go under [Alarm1].
    WriteFile(AlarmFileName(), (line.startsWith('[') ? "" : "[Alarm1]\n") + line + "\n");
    IniFile file(AlarmFileName());
    TAlarms store(&file);

    // The key keeps its '=', so "Day=" cannot pick up the DayOfMonth field, whose name starts the
    // same way.
    const QString key = expected.section(u'=', 0, 0) + u'=';
    const QStringList fields = Fields(store.ReadAlarm(1));
    const auto it = std::find_if(fields.begin(), fields.end(),
                                 [&](const QString& f) { return f.startsWith(key); });
    QVERIFY(it != fields.end());
    QCOMPARE(*it, expected);
}

void AlarmsTest::addAlarmWritesTheKeysInOrder_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("separator");

    QTest::addRow("point locale") << English() << ".";
    QTest::addRow("comma locale") << German() << ",";
}

// On an empty store the first alarm gets id 1, and the file holds exactly these 33 lines. The real
// numbers come first, in the locale's decimal separator, then the text keys, the integers, and the
// flags as 0 or 1. There is no RDateTime or Missed line.
void AlarmsTest::addAlarmWritesTheKeysInOrder()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, separator);

    TempConfigHome home;
    DefaultLocale pinned(locale);
    IniFile file(AlarmFileName());
    TAlarms store(&file);
    QSignalSpy refreshed(&store, &TAlarms::ListRefreshed);

    TAlRecord record = FullRecord();
    store.AddAlarm(record);

    // AddAlarm writes the id it chose back into the record it was given.
    QCOMPARE(record.id, 1);
    QString expected = "[Alarm1]\n"
                       "DateTime=46095~3125\n"
                       "AfterTime=0~375\n"
                       "BeforeTime=0~9375\n"
                       "Type=Daily\n"
                       "Weeks=0111110\n"
                       "Message=first#13second\n"
                       "SoundFile=/home/me/Sounds/Chime.wav\n"
                       "OpenFile=/home/me/notes.txt\n"
                       "ParamFile=--new-window\n"
                       "ShutDown=monitor\n"
                       "id=1\n"
                       "Week=3\n"
                       "DayOfMonth=14\n"
                       "Day=15\n"
                       "Month=3\n"
                       "Min=30\n"
                       "Icon=7\n"
                       "WindowStyle=2\n"
                       "SoundPause=4\n"
                       "SoundTimes=6\n"
                       "SoundVolume=80\n"
                       "SoundFadeIn=10\n"
                       "Enabled=1\n"
                       "MessageEn=1\n"
                       "SoundEn=1\n"
                       "SoundLoop=0\n"
                       "SoundChimes=1\n"
                       "SoundCustVol=1\n"
                       "OpenfileEn=0\n"
                       "ShutdownEn=1\n"
                       "ForceClose=0\n"
                       "AutoDelete=1\n"
                       "ActiveTime=1\n";
    // Every ~ becomes the row's separator, so one expected text serves both locales.
    expected.replace(u'~', separator);
    QCOMPARE(QString::fromUtf8(ReadFile(AlarmFileName())), expected);

    // AddAlarm refreshes the list exactly once, and the list and schedule already show the new
    // alarm.
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(ListIds(store.ListModel()), QList<int>{1});
    QCOMPARE(store.AlarmSchedule().at(0).DateTime, 46095.3125);
}

void AlarmsTest::addAndUpdateRoundTrip_data()
{
    QTest::addColumn<QLocale>("locale");

    QTest::addRow("point locale") << English();
    QTest::addRow("comma locale") << German();
}

void AlarmsTest::addAndUpdateRoundTrip()
{
    QFETCH(QLocale, locale);

    TempConfigHome home;
    DefaultLocale pinned(locale);
    WriteFile(AlarmFileName(), ThreeAlarms());
    IniFile file(AlarmFileName());
    TAlarms store(&file);

    TAlRecord record = FullRecord();
    // CR LF is the form ReadAlarm gives back, so the record read back can be compared as a whole.
    record.Message = "first\r\nsecond";
    store.AddAlarm(record);
    // Ids 1 to 3 are taken, so the new alarm gets 4.
    QCOMPARE(record.id, 4);

    TAlRecord expected = record;
    expected.RDateTime = 0; // a reminder is never part of the alarm's own keys
    QCOMPARE(Fields(store.ReadAlarm(4)), Fields(expected));

    // What was read is written back unchanged, and the changes stick.
    TAlRecord changed = store.ReadAlarm(4);
    changed.Type = "Regular";
    changed.Min = 0;
    // This value has no short exact binary form. The check shows that the written text reads back
    // to the same double in either locale.
    changed.DateTime = 46200.0001;
    changed.Enabled = false;
    changed.Message = "just one line";
    // An empty text is kept as empty; it does not read back as NOTFOUND.
    changed.ShutDown = "";
    store.UpdateAlarm(changed);
    QCOMPARE(Fields(store.ReadAlarm(4)), Fields(changed));
}

void AlarmsTest::updateAlarmKeepsReminderAndOtherAlarms()
{
    TempConfigHome home;
    DefaultLocale pinned(English());
    IniFile file(AlarmFileName());
    TAlarms store(&file);
    TAlRecord first = FullRecord();
    TAlRecord second = FullRecord();
    store.AddAlarm(first);
    store.AddAlarm(second);
    // A postponement appends the reminder to the alarm's section.
    file.WriteString("Alarm1", "RDateTime", "46095.34375");
    // Taken after the reminder is written, to show that updating Alarm1 leaves Alarm2's lines as
    // they were.
    const QStringList secondBefore = SectionLines(ReadFile(AlarmFileName()), "[Alarm2]");
    QSignalSpy refreshed(&store, &TAlarms::ListRefreshed);

    TAlRecord changed = store.ReadAlarm(1);
    // Stored with a bare LF, the message comes back with CR LF.
    QCOMPARE(changed.Message, QString("first\r\nsecond"));
    changed.Type = "Once";
    store.UpdateAlarm(changed);

    const QByteArray content = ReadFile(AlarmFileName());
    const QStringList lines = SectionLines(content, "[Alarm1]");
    // 33 alarm keys plus the reminder. UpdateAlarm rewrites Type where it stood, fourth after the
    // three real numbers, and leaves the reminder as the last line.
    QCOMPARE(lines.size(), 34);
    QCOMPARE(lines.at(3), QString("Type=Once"));
    QCOMPARE(lines.at(5), QString("Message=first#13second"));
    QCOMPARE(lines.last(), QString("RDateTime=46095.34375"));
    QCOMPARE(store.ReadAlarm(1).RDateTime, 46095.34375);
    QCOMPARE(SectionLines(content, "[Alarm2]"), secondBefore);
    // Unlike AddAlarm, UpdateAlarm emits no ListRefreshed.
    QCOMPARE(refreshed.count(), 0);
}

void AlarmsTest::deletedIdIsReusedLowestFirst()
{
    TempConfigHome home;
    IniFile file(AlarmFileName());
    TAlarms store(&file);
    for (int i = 0; i < 3; ++i) {
        TAlRecord record = FullRecord();
        store.AddAlarm(record);
    }
    store.DeleteAlarm(2);
    // The list is refreshed explicitly before its ids are read.
    store.RefreshList();
    QCOMPARE(ListIds(store.ListModel()), (QList<int>{1, 3}));
    // The lowest free number is offered, not one past the highest.
    QCOMPARE(store.NewSectionName(), QString("Alarm2"));

    TAlRecord record = FullRecord();
    record.Message = "new";
    store.AddAlarm(record);

    QCOMPARE(record.id, 2);
    const QByteArray content = ReadFile(AlarmFileName());
    // Exactly one header is present, so reusing the number leaves no second section behind.
    QCOMPARE(content.count("[Alarm2]"), 1);
    QVERIFY(SectionLines(content, "[Alarm2]").contains("id=2"));
    QCOMPARE(store.ReadAlarm(2).Message, QString("new"));
    // The list follows file order, so the new alarm, whose section comes after Alarm3, is listed
    // last.
    QCOMPARE(ListIds(store.ListModel()), (QList<int>{1, 3, 2}));
}

void AlarmsTest::bareHeaderTakesTheNewAlarm_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("id");

    // A header with no keys, or with only a blank line, counts as free. The next alarm fills it,
    // wherever the header stands and in whatever case it is written.
    QTest::addRow("at the end") << ThreeAlarms() + "[Alarm4]\n"
                                << "[Alarm4]" << 4;
    QTest::addRow("in the middle")
        << QByteArray("[Alarm1]\nid=1\n[Alarm2]\n\n[Alarm3]\nid=3\n") << "[Alarm2]" << 2;
    QTest::addRow("other case") << ThreeAlarms() + "[ALARM4]\n"
                                << "[ALARM4]" << 4;
}

void AlarmsTest::bareHeaderTakesTheNewAlarm()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, header);
    QFETCH(int, id);

    TempConfigHome home;
    WriteFile(AlarmFileName(), content);
    IniFile file(AlarmFileName());
    TAlarms store(&file);
    QCOMPARE(store.NewSectionName(), "Alarm" + QString::number(id));

    TAlRecord record = FullRecord();
    store.AddAlarm(record);

    QCOMPARE(record.id, id);
    const QByteArray after = ReadFile(AlarmFileName());
    // Headers are counted in any case, so a second header written in another case would also fail
    // this check.
    QCOMPARE(QString::fromUtf8(after).count(header, Qt::CaseInsensitive), 1);
    const QStringList lines = SectionLines(after, header);
    // All 33 keys land under the existing header, starting with DateTime.
    QCOMPARE(lines.size(), 33);
    QCOMPARE(lines.first(), QString("DateTime=46095.3125"));
    QVERIFY(lines.contains("id=" + QString::number(id)));
    QCOMPARE(store.ReadAlarm(id).Type, QString("Daily"));
}

void AlarmsTest::multiLineMessageIsOneFileLine_data()
{
    QTest::addColumn<QString>("message");

    // CR LF, a bare LF and a lone CR are each one break, and each is written as one #13 marker.
    QTest::addRow("CR LF") << "first\r\nsecond";
    QTest::addRow("bare LF") << "first\nsecond";
    QTest::addRow("lone CR") << "first\rsecond";
}

void AlarmsTest::multiLineMessageIsOneFileLine()
{
    QFETCH(QString, message);

    TempConfigHome home;
    IniFile file(AlarmFileName());
    TAlarms store(&file);
    TAlRecord record = FullRecord();
    record.Message = message;
    store.AddAlarm(record);

    QVERIFY(SectionLines(ReadFile(AlarmFileName()), "[Alarm1]").contains("Message=first#13second"));
    // The list caption shows the break as one space, and ReadAlarm turns it back into CR LF.
    QCOMPARE(store.ListModel()->index(0, 0).data().toString(), QString("first second"));
    QCOMPARE(store.ReadAlarm(1).Message, QString("first\r\nsecond"));
}

void AlarmsTest::messageCoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");
    QTest::addColumn<QString>("decoded");
    QTest::addColumn<QString>("caption");

    QTest::addRow("no break") << "Call Anna, #1 priority"
                              << "Call Anna, #1 priority"
                              << "Call Anna, #1 priority"
                              << "Call Anna, #1 priority";
    QTest::addRow("empty line") << "a\r\n\r\nb"
                                << "a#13#13b"
                                << "a\r\n\r\nb"
                                << "a  b";
    // LF followed by CR counts as two breaks, and so does CR followed by CR LF. Each break becomes
    // its own #13.
    QTest::addRow("LF then CR") << "a\n\rb"
                                << "a#13#13b"
                                << "a\r\n\r\nb"
                                << "a  b";
    QTest::addRow("CR then CR LF") << "a\r\r\nb"
                                   << "a#13#13b"
                                   << "a\r\n\r\nb"
                                   << "a  b";
    // Breaks at either end are kept, and in the caption each one becomes a space.
    QTest::addRow("breaks at the ends") << "\nmid\r"
                                        << "#13mid#13"
                                        << "\r\nmid\r\n"
                                        << " mid ";
    // The file cannot tell a typed marker from a break: it comes back as one.
    QTest::addRow("typed marker") << "room #13"
                                  << "room #13"
                                  << "room \r\n"
                                  << "room  ";
    // The marker is found after the first '#', so "##133" decodes to '#', then a break, then '3'.
    QTest::addRow("marker inside hashes") << "##133"
                                          << "##133"
                                          << "#\r\n3"
                                          << "# 3";
}

void AlarmsTest::messageCoding()
{
    QFETCH(QString, text);
    QFETCH(QString, encoded);
    QFETCH(QString, decoded);
    QFETCH(QString, caption);

    // Encoding leaves encoded text unchanged, and decoding always gives CR LF. Encoding the
    // decoded text restores the stored form, so reading a message and writing it back keeps the
    // file line the same.
    QCOMPARE(TAlarms::EncodeMessage(text), encoded);
    QCOMPARE(TAlarms::EncodeMessage(encoded), encoded);
    QCOMPARE(TAlarms::DecodeMessage(encoded), decoded);
    QCOMPARE(TAlarms::EncodeMessage(decoded), encoded);
    QCOMPARE(TAlarms::MessageCaption(encoded), caption);
}

void AlarmsTest::setAlarmEnabledZeroWritesNothing_data()
{
    QTest::addColumn<QByteArray>("content");

    // Id 0 is refused whether or not a section [Alarm0] exists. No file is made, nothing is
    // written, and no refresh happens.
    QTest::addRow("no file") << QByteArray();
    QTest::addRow("section Alarm0 exists") << QByteArray("[Alarm0]\nid=0\nEnabled=0\n");
}

void AlarmsTest::setAlarmEnabledZeroWritesNothing()
{
    QFETCH(QByteArray, content);

    TempConfigHome home;
    if (!content.isEmpty()) {
        WriteFile(AlarmFileName(), content);
    }
    IniFile file(AlarmFileName());
    TAlarms store(&file);
    QSignalSpy refreshed(&store, &TAlarms::ListRefreshed);

    store.SetAlarmEnabled(0, true);

    QCOMPARE(QFile::exists(AlarmFileName()), !content.isEmpty());
    QCOMPARE(ReadFile(AlarmFileName()), content);
    QCOMPARE(refreshed.count(), 0);
}

void AlarmsTest::setAlarmEnabledStoresAndRefreshes()
{
    TempConfigHome home;
    WriteFile(AlarmFileName(), ThreeAlarms());
    IniFile file(AlarmFileName());
    TAlarms store(&file);

    // ThreeAlarms has no Enabled key, so the new key goes at the end of Alarm2's section.
    store.SetAlarmEnabled(2, true);

    QCOMPARE(SectionLines(ReadFile(AlarmFileName()), "[Alarm2]").last(), QString("Enabled=1"));
    // Row 1 is Alarm2, since rows follow the file. The list and the schedule show the change
    // without a RefreshList call.
    QCOMPARE(store.ListModel()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QVERIFY(store.AlarmSchedule().at(1).Enabled);

    store.SetAlarmEnabled(2, false);
    QCOMPARE(store.ListModel()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(!store.ReadAlarm(2).Enabled);
}

void AlarmsTest::refusedWriteLeavesFileAlone_data()
{
    QTest::addColumn<QString>("how");

    // Three ways for a write to fail: the folder does not exist, the folder is read-only, or the
    // file size limit stops the file from growing.
    QTest::addRow("folder missing") << "missing";
    QTest::addRow("folder read-only") << "read-only";
    QTest::addRow("file size limit") << "size limit";
}

void AlarmsTest::refusedWriteLeavesFileAlone()
{
    QFETCH(QString, how);

    TempConfigHome home;
    QString fileName = AlarmFileName();
    QByteArray content = ThreeAlarms();
    if (how == "missing") {
        // A folder that is never made. With no file there, content is empty and the store starts
        // with no alarms.
        fileName = home.Path() + "/gone/" + kAlarmFileName;
        content.clear();
    } else {
        WriteFile(fileName, content);
    }
    IniFile file(fileName);
    TAlarms store(&file);

    const QString folder = QFileInfo(fileName).absolutePath();
    // Folder permissions do not stop root, so the write would not fail.
    if (how == "read-only" && geteuid() == 0) {
        QSKIP("running as root: a read-only folder does not stop the write");
    }
    QString error;
    {
        rlimit previousLimit{};
        getrlimit(RLIMIT_FSIZE, &previousLimit);
        // With SIGXFSZ ignored, a write past the size limit fails with an error instead of ending
        // the process.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // The guard restores the size limit, the signal handler and the folder's write permission
        // when the block ends. It also runs when a check inside the block fails and returns early.
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &previousLimit);
            std::signal(SIGXFSZ, previousHandler);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        if (how == "read-only") {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else if (how == "size limit") {
            // The kernel refuses to let the replacement grow past the old file's size.
            rlimit limit = previousLimit;
            limit.rlim_cur = static_cast<rlim_t>(content.size());
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        }
        TAlRecord record = FullRecord();
        // The failure is expected to arrive as an IniError. If none is thrown, error stays empty
        // and the check below fails.
        try {
            store.AddAlarm(record);
        } catch (const IniError& e) {
            error = QString::fromUtf8(e.what());
        }
    }

    QVERIFY2(error.contains(kAlarmFileName), qPrintable(error));
    QCOMPARE(QFile::exists(fileName), !content.isEmpty());
    QCOMPARE(ReadFile(fileName), content);
    if (!content.isEmpty()) {
        // Only the alarm file is left in the folder, hidden files included, so no partly written
        // file remains.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{kAlarmFileName});
    }
    // The list is unchanged: empty when there is no file, ids 1 to 3 otherwise.
    QCOMPARE(ListIds(store.ListModel()), (content.isEmpty() ? QList<int>{} : QList<int>{1, 2, 3}));
}

// Creates the application object and runs every private slot, each _data slot feeding the rows of
// its test.
QTEST_MAIN(AlarmsTest)
#include "AlarmsTest.moc"
