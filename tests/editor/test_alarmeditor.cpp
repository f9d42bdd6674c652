// The alarm editor driven as a user drives it, over a real alarm file, with the clock pinned and
// message boxes answered.
#include "alarmstore/Alarms.h"
#include "alarmstore/NewAlarm.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "common/Now.h"
#include "editor/AlarmEditor.h"
#include "editor/SoundList.h"
#include "platform/MessageBox.h"
#include "support/TestSupport.h"
#include "widgets/AlarmIcons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace qv;
using qv::test::PinnedClock;
using qv::test::ReadFile;
using qv::test::TempConfigHome;

namespace {

// A Friday.
const QDateTime kNow(QDate(2024, 3, 15), QTime(10, 20, 15, 250));

// Drives the alarm editor through its named child widgets over a real alarm file in a temporary
// home, with the clock pinned and message boxes answered automatically. Fixture owns that setup
// along with helpers that find, click and set controls. RoundTrips and Loadings are tables of
// lambdas that the data-driven slots reach by index: the first fills a new alarm, checks the
// stored record and then the dialog reopened on it, while the second stores a tampered record and
// checks what the editor shows. The remaining slots cover refusals, quick-time items, panel
// visibility, enabling rules, spin clamping, name lists, icons, the sound list, skips and
// screenshots.
struct Fixture
{
    // Members are built in declaration order, so home and clock already exist when file takes its
    // path from DataFolder() and when the store and dialog are made.
    TempConfigHome home;
    PinnedClock clock;
    IniFile file{DataFolder() + QLatin1String(kAlarmFileName)};
    // The store works through file, which is destroyed after it because members go in reverse
    // order.
    TAlarms store{&file};
    TfrmAlarm dialog;

    // Every Fixture starts with an empty box history, so a slot's History() holds only the boxes
    // its own steps raised.
    explicit Fixture(const QDateTime& now = kNow) : clock(now)
    {
        // Boxes answer themselves, so a refusal is recorded and the test is not stopped waiting
        // for a click.
        MessageBoxHook::Clear();
        MessageBoxHook::AnswerAutomatically(true);
        dialog.SetAlarmStore(&store);
    }
    // Automatic answers are switched off and the history is emptied, so nothing carries over into
    // the next row.
    ~Fixture()
    {
        MessageBoxHook::AnswerAutomatically(false);
        MessageBoxHook::Clear();
    }

    // Finds a control by object name; a wrong name ends the whole run through qFatal, because
    // every later step would use a null pointer.
    template <typename T> T* W(const char* name) const
    {
        T* widget = dialog.findChild<T*>(QLatin1String(name));
        if (!widget) {
            qFatal("no control %s", name);
        }
        return widget;
    }
    QCheckBox* Box(const char* name) const { return W<QCheckBox>(name); }
    QRadioButton* Radio(const char* name) const { return W<QRadioButton>(name); }
    QSpinBox* Spin(const char* name) const { return W<QSpinBox>(name); }

    // PrepareEditor runs before show, so the dialog appears already filled for a new alarm or for
    // the stored alarm id.
    void Open(bool isNew, int id = 0)
    {
        dialog.PrepareEditor(isNew, id);
        dialog.show();
    }
    void ClickOK() { QTest::mouseClick(W<QPushButton>("bOK"), Qt::LeftButton); }
    // Clicks near the left end, where a box or radio button has its mark.
    void Click(const char* name)
    {
        // The point lies 8 pixels in, or at the middle for a button narrower than 16 pixels, so it
        // always lands inside the button.
        auto* button = W<QAbstractButton>(name);
        QTest::mouseClick(button, Qt::LeftButton, {},
                          QPoint(std::min(8, button->width() / 2), button->height() / 2));
    }
    // Items of the pop-up menus are buttons inside them; choosing one does what a click does.
    void Choose(const char* name) { W<QToolButton>(name)->click(); }
    // Only the time changes; the date part of dtTime stays as it was.
    void SetTime(QTime time) { W<QDateTimeEdit>("dtTime")->setTime(time); }
    // QVERIFY returns only from this helper, so a missing caption fails the row while the caller
    // carries on.
    void SelectSound(const QString& caption)
    {
        auto* list = W<QListWidget>("lvSound");
        const auto found = list->findItems(caption, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        list->setCurrentItem(found.first());
    }
    // Empty when nothing is selected, as on a new alarm with sound off.
    QString SelectedSound() const
    {
        const auto selected = W<QListWidget>("lvSound")->selectedItems();
        return selected.isEmpty() ? QString() : selected.first()->text();
    }
    // The id is read after AddAlarm has had the record, and it is the id later given to Open to
    // load that alarm.
    int AddStored(TAlRecord record)
    {
        store.AddAlarm(record);
        return record.id;
    }
};

// Ends in a slash, the form edPathSound shows.
QString SoundsFolder()
{
    return test::BinDir() + QStringLiteral("/Sounds/");
}

// Local time; seconds and milliseconds default to zero.
QDateTime At(int year, int month, int day, int hour, int minute, int second = 0, int ms = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms));
}

// What a stored alarm's due time is, to the millisecond.
QDateTime Due(const TAlRecord& r)
{
    return ToQDateTime(r.DateTime);
}

// fill drives a new alarm's controls, stored checks the record that OK saved, and reopened checks
// the dialog loaded from that record.
struct RoundTrip
{
    const char* name;
    std::function<void(Fixture&)> fill;
    std::function<void(const TAlRecord&)> stored;
    std::function<void(Fixture&)> reopened;
};

// Built on the first call and kept, so each data row can name a case by index and the slot finds
// the same case again.
const std::vector<RoundTrip>& RoundTrips()
{
    static const std::vector<RoundTrip> cases{
        {"once, auto delete, icon from the menu, no sound chosen",
         [](Fixture& f) {
             // One day after kNow, so the alarm is due in the future and OK accepts it.
             f.W<QDateTimeEdit>("dtOnceDate")->setDate(QDate(2024, 3, 16));
             f.SetTime(QTime(8, 0));
             f.Click("chbAutoDelete");
             f.W<QPlainTextEdit>("mmMessage")->setPlainText(QStringLiteral("Line one\nLine two"));
             // Picks icon 17 through its menu item rather than by setting the index directly.
             f.Choose("spmIcon17");
         },
         [](const TAlRecord& r) {
             QCOMPARE(r.Type, QStringLiteral("Once"));
             QCOMPARE(Due(r), At(2024, 3, 16, 8, 0));
             QVERIFY(r.Enabled && r.AutoDelete && r.MessageEn && !r.SoundEn);
             // Lines typed with \n are stored with \r\n, and the reopened check expects \n again.
             QCOMPARE(r.Message, QStringLiteral("Line one\r\nLine two"));
             QCOMPARE(r.Icon, 17);
             QCOMPARE(r.SoundFile, QString());
             // The power action text is stored even though actions are off.
             QCOMPARE(r.ShutDown, QStringLiteral("shutdown"));
             // A Once alarm keeps no day flags.
             QCOMPARE(r.Weeks, QString());
         },
         [](Fixture& f) {
             QVERIFY(f.Radio("rbOnce")->isChecked());
             QCOMPARE(f.W<QDateTimeEdit>("dtOnceDate")->date(), QDate(2024, 3, 16));
             QCOMPARE(f.W<QDateTimeEdit>("dtTime")->time(), QTime(8, 0));
             QVERIFY(f.Box("chbAutoDelete")->isChecked());
             QCOMPARE(f.W<QPlainTextEdit>("mmMessage")->toPlainText(),
                      QStringLiteral("Line one\nLine two"));
             QCOMPARE(f.dialog.SelectedIcon(), 17);
             // No sound stored: the program's first sound is offered.
             QCOMPARE(f.W<QLineEdit>("edPathSound")->text(), SoundsFolder());
             QCOMPARE(f.SelectedSound(), QStringLiteral("Beep.wav"));
         }},
        {"hourly with an active period",
         [](Fixture& f) {
             f.Click("rbHourly");
             // Minute 15 past each hour.
             f.Spin("sedHourly")->setValue(15);
             f.Click("chbActiveTime");
             f.W<QTimeEdit>("dtAfter")->setTime(QTime(8, 0));
             f.W<QTimeEdit>("dtBefore")->setTime(QTime(20, 0));
         },
         [](const TAlRecord& r) {
             QCOMPARE(r.Type, QStringLiteral("Hourly"));
             QCOMPARE(r.Min, 15);
             // kNow is 10:20, already past minute 15, so the next minute 15 is 11:15 on the same
             // day.
             QCOMPARE(Due(r), At(2024, 3, 15, 11, 15));
             QVERIFY(r.ActiveTime);
             QCOMPARE(ToQDateTime(r.AfterTime).time(), QTime(8, 0));
             QCOMPARE(ToQDateTime(r.BeforeTime).time(), QTime(20, 0));
         },
         [](Fixture& f) {
             QVERIFY(f.Radio("rbHourly")->isChecked());
             QCOMPARE(f.Spin("sedHourly")->value(), 15);
             QVERIFY(f.Box("chbActiveTime")->isChecked());
             // dtAfter is enabled only while the active period is on.
             QVERIFY(f.W<QTimeEdit>("dtAfter")->isEnabled());
             QCOMPARE(f.W<QTimeEdit>("dtAfter")->time(), QTime(8, 0));
             QCOMPARE(f.W<QTimeEdit>("dtBefore")->time(), QTime(20, 0));
         }},
        {"daily on Monday, Wednesday, Friday with a looping custom-volume sound",
         [](Fixture& f) {
             // A new daily alarm starts with every day checked, so clicking Sunday, Tuesday,
             // Thursday and Saturday leaves Monday, Wednesday and Friday.
             f.SetTime(QTime(7, 0));
             f.Click("rbDaily");
             for (const char* day : {"chbSun", "chbTue", "chbThu", "chbSat"}) {
                 f.Click(day);
             }
             f.Click("chbSound");
             f.SelectSound(QStringLiteral("Chime.wav"));
             // Repeating until closed is stored as SoundLoop, with chimes off.
             f.Click("rbRepeatClose");
             f.Spin("sedRepeatPause")->setValue(3);
             f.Click("chbCustVol");
             f.W<QSlider>("trbVolume")->setValue(40);
             f.W<QSlider>("trbFadeIn")->setValue(8);
         },
         [](const TAlRecord& r) {
             QCOMPARE(r.Type, QStringLiteral("Daily"));
             // One character per day from Sunday, so 0101010 is Monday, Wednesday and Friday.
             QCOMPARE(r.Weeks, QStringLiteral("0101010"));
             // kNow is a Friday after 07:00, so the next of the three days is the Monday three
             // days later.
             QCOMPARE(Due(r), At(2024, 3, 18, 7, 0));
             QVERIFY(r.SoundEn && r.SoundLoop && !r.SoundChimes && r.SoundCustVol);
             QCOMPARE(r.SoundFile, SoundsFolder() + QStringLiteral("Chime.wav"));
             QCOMPARE(r.SoundPause, 3);
             QCOMPARE(r.SoundVolume, 40);
             QCOMPARE(r.SoundFadeIn, 8);
         },
         [](Fixture& f) {
             QVERIFY(f.Radio("rbDaily")->isChecked());
             const bool expected[] = {false, true, false, true, false, true, false};
             const char* const days[] = {"chbSun", "chbMon", "chbTue", "chbWed",
                                         "chbThu", "chbFri", "chbSat"};
             for (int i = 0; i < 7; ++i) {
                 QCOMPARE(f.Box(days[i])->isChecked(), expected[i]);
             }
             QCOMPARE(f.SelectedSound(), QStringLiteral("Chime.wav"));
             QVERIFY(f.Radio("rbRepeatClose")->isChecked());
             // The labels show slider values as text, so loading must update them as well as the
             // sliders.
             QCOMPARE(f.W<QLabel>("lbVolume")->text(), QStringLiteral("Volume: 40%"));
             QCOMPARE(f.W<QLabel>("lbFadeIn")->text(), QStringLiteral("Fade in: 8 sec."));
             // Enabled because both sound and custom volume were stored on.
             QVERIFY(f.W<QSlider>("trbVolume")->isEnabled());
         }},
        {"weekly on Monday opening a program",
         [](Fixture& f) {
             f.SetTime(QTime(9, 30));
             f.Click("rbWeekly");
             // Index 1 is Monday in a list that begins with Sunday.
             f.W<QComboBox>("cbWeekly")->setCurrentIndex(1);
             f.Click("chbActions");
             f.W<QLineEdit>("edFileName")->setText(QStringLiteral("/usr/bin/true"));
             f.W<QLineEdit>("edParam")->setText(QStringLiteral("--now"));
             f.W<QComboBox>("cbWinStyle")->setCurrentIndex(2);
         },
         [](const TAlRecord& r) {
             QCOMPARE(r.Type, QStringLiteral("Weekly"));
             // Stored one-based: index 1 of the list becomes Week 2.
             QCOMPARE(r.Week, 2);
             // The coming Monday at 09:30, three days after the pinned Friday.
             QCOMPARE(Due(r), At(2024, 3, 18, 9, 30));
             // Only chbActions was clicked, so opening a file is the action a new alarm starts
             // with.
             QVERIFY(r.OpenfileEn && !r.ShutdownEn);
             QCOMPARE(r.OpenFile, QStringLiteral("/usr/bin/true"));
             QCOMPARE(r.ParamFile, QStringLiteral("--now"));
             QCOMPARE(r.WindowStyle, 2);
         },
         [](Fixture& f) {
             QVERIFY(f.Radio("rbWeekly")->isChecked());
             QCOMPARE(f.W<QComboBox>("cbWeekly")->currentIndex(), 1);
             QVERIFY(f.Box("chbActions")->isChecked());
             QVERIFY(f.Radio("rbOpenDoc")->isChecked());
             // Only the panel for the chosen action is shown.
             QVERIFY(!f.W<QWidget>("pnOpenApp")->isHidden());
             QCOMPARE(f.W<QLineEdit>("edFileName")->text(), QStringLiteral("/usr/bin/true"));
             QCOMPARE(f.W<QLineEdit>("edParam")->text(), QStringLiteral("--now"));
             QCOMPARE(f.W<QComboBox>("cbWinStyle")->currentIndex(), 2);
         }},
        {"monthly on the 31st hibernating",
         [](Fixture& f) {
             f.SetTime(QTime(6, 0));
             f.Click("rbMonthly");
             f.Spin("sedMonthly")->setValue(31);
             f.Click("chbActions");
             f.Click("rbShutdown");
             f.Click("rbAcHibernate");
             f.Click("chbForceClose");
         },
         [](const TAlRecord& r) {
             QCOMPARE(r.Type, QStringLiteral("Monthly"));
             QCOMPARE(r.DayOfMonth, 31);
             // The 31st of the pinned month is still ahead, so the first due time falls in that
             // same month.
             QCOMPARE(Due(r), At(2024, 3, 31, 6, 0));
             QVERIFY(!r.OpenfileEn && r.ShutdownEn && r.ForceClose);
             // The chosen power action is stored as lower-case text.
             QCOMPARE(r.ShutDown, QStringLiteral("hibernate"));
         },
         [](Fixture& f) {
             QCOMPARE(f.Spin("sedMonthly")->value(), 31);
             QVERIFY(f.Radio("rbShutdown")->isChecked());
             QVERIFY(!f.W<QWidget>("pnShutdown")->isHidden());
             QVERIFY(f.Radio("rbAcHibernate")->isChecked());
             QVERIFY(f.Box("chbForceClose")->isChecked());
         }},
        {"annual on 29 February as chimes",
         [](Fixture& f) {
             f.SetTime(QTime(12, 0));
             f.Click("rbAnnualy");
             // Index 1 is the second month and is stored as Month 2.
             f.W<QComboBox>("cbAnnualy")->setCurrentIndex(1);
             f.Spin("sedAnnualy")->setValue(29);
             f.Click("chbSound");
             f.Click("rbRepeatChimes");
         },
         [](const TAlRecord& r) {
             QCOMPARE(r.Type, QStringLiteral("Annualy"));
             QCOMPARE(r.Day, 29);
             QCOMPARE(r.Month, 2);
             // Day 29 of month 2 exists only in leap years, so the first due time skips to the
             // next one, four years after the pinned year.
             QCOMPARE(Due(r), At(2028, 2, 29, 12, 0));
             // The chimes radio sets SoundChimes and clears SoundLoop.
             QVERIFY(r.SoundChimes && !r.SoundLoop);
         },
         [](Fixture& f) {
             QCOMPARE(f.W<QComboBox>("cbAnnualy")->currentIndex(), 1);
             QCOMPARE(f.Spin("sedAnnualy")->value(), 29);
             QVERIFY(f.Radio("rbRepeatChimes")->isChecked());
         }},
        {"regular every 45 minutes, switched off, without message",
         [](Fixture& f) {
             f.Click("rbRegular");
             f.Spin("sedRegular")->setValue(45);
             // A new alarm starts switched on with its message on, so these clicks turn both off.
             f.Click("chbAlarm");
             f.Click("chbMessage");
         },
         [](const TAlRecord& r) {
             QCOMPARE(r.Type, QStringLiteral("Regular"));
             QCOMPARE(r.Min, 45);
             // Regular alarms count from now, seconds and milliseconds included, not from the
             // start of the minute.
             QCOMPARE(Due(r), kNow.addSecs(45 * 60));
             QVERIFY(!r.Enabled && !r.MessageEn);
         },
         [](Fixture& f) {
             QCOMPARE(f.Spin("sedRegular")->value(), 45);
             // Opening an alarm to edit it switches it on.
             QVERIFY(f.Box("chbAlarm")->isChecked());
             QVERIFY(!f.Box("chbMessage")->isChecked());
             // The message box follows chbMessage.
             QVERIFY(!f.W<QPlainTextEdit>("mmMessage")->isEnabled());
         }},
    };
    return cases;
}

// edit changes a loadable Once record before it is stored; shown checks how the editor presents
// the result.
struct Loading
{
    const char* name;
    std::function<void(TAlRecord&)> edit;
    std::function<void(Fixture&)> shown;
};

// Kept like RoundTrips so data rows can refer to a case by index.
const std::vector<Loading>& Loadings()
{
    static const std::vector<Loading> cases{
        {"file and power action both on", [](TAlRecord& r) { r.OpenfileEn = r.ShutdownEn = true; },
         [](Fixture& f) {
             // With both flags set, the power action is the one shown.
             QVERIFY(f.Radio("rbShutdown")->isChecked());
             QVERIFY(!f.W<QWidget>("pnShutdown")->isHidden());
         }},
        {"loop and chimes both on", [](TAlRecord& r) { r.SoundLoop = r.SoundChimes = true; },
         [](Fixture& f) { QVERIFY(f.Radio("rbRepeatChimes")->isChecked()); }},
        {"weekday text that is no weekday text",
         [](TAlRecord& r) {
             r.Type = QStringLiteral("Daily");
             // Text that is not seven day flags loads as every day checked.
             r.Weeks = QStringLiteral("NOTFOUND");
         },
         [](Fixture& f) {
             for (const char* day :
                  {"chbSun", "chbMon", "chbTue", "chbWed", "chbThu", "chbFri", "chbSat"}) {
                 QVERIFY(f.Box(day)->isChecked());
             }
         }},
        {"minute past the hour out of range",
         [](TAlRecord& r) {
             r.Type = QStringLiteral("Hourly");
             // 75 is past the spin's range and is shown as its maximum, 59.
             r.Min = 75;
         },
         [](Fixture& f) { QCOMPARE(f.Spin("sedHourly")->value(), 59); }},
        {"annual date that never occurs",
         [](TAlRecord& r) {
             r.Type = QStringLiteral("Annualy");
             r.Day = 31;
             // The fourth month has 30 days, so day 31 loads as 30 and the list shows index 3.
             r.Month = 4;
         },
         [](Fixture& f) {
             QCOMPARE(f.W<QComboBox>("cbAnnualy")->currentIndex(), 3);
             QCOMPARE(f.Spin("sedAnnualy")->value(), 30);
         }},
        {"unknown type and power text",
         [](TAlRecord& r) {
             // An unknown type falls back to Once on today's date, and power text that is not
             // recognised falls back to plain shutdown.
             r.Type = QStringLiteral("Fortnightly");
             r.ShutDown = QStringLiteral("Restart");
         },
         [](Fixture& f) {
             QVERIFY(f.Radio("rbOnce")->isChecked());
             QCOMPARE(f.W<QDateTimeEdit>("dtOnceDate")->date(), kNow.date());
             QVERIFY(f.Radio("rbAcShutdown")->isChecked());
         }},
        {"date-time values outside the calendar",
         [](TAlRecord& r) {
             // Values far outside the calendar must still leave the controls holding valid times.
             r.DateTime = 1e300;
             r.AfterTime = -1e300;
             // Only the time of day is shown, and 7.25 appears as 06:00, a quarter of a day.
             r.BeforeTime = 7.25;
         },
         [](Fixture& f) {
             QVERIFY(f.Radio("rbOnce")->isChecked());
             QVERIFY(f.W<QTimeEdit>("dtAfter")->time().isValid());
             QCOMPARE(f.W<QTimeEdit>("dtBefore")->time(), QTime(6, 0));
         }},
        {"icon outside the set", [](TAlRecord& r) { r.Icon = 40; },
         [](Fixture& f) {
             // An index past the icon set is kept as stored, while the picture stays white; pixel
             // 16,16 is the middle of a 32-pixel icon.
             QCOMPARE(f.dialog.SelectedIcon(), 40);
             const QImage image = f.W<QLabel>("imgIcon")->pixmap().toImage();
             QCOMPARE(image.pixelColor(16, 16), QColor(Qt::white));
         }},
        {"sound file that has gone",
         [](TAlRecord& r) { r.SoundFile = QStringLiteral("/nonexistent/Gone.wav"); },
         [](Fixture& f) {
             // A sound file that no longer exists is treated like no sound at all: the Sounds
             // folder and its first sound are shown.
             QCOMPARE(f.W<QLineEdit>("edPathSound")->text(), SoundsFolder());
             QCOMPARE(f.SelectedSound(), QStringLiteral("Beep.wav"));
         }},
    };
    return cases;
}

} // namespace

// Each slot builds its own Fixture, so every case starts in a fresh temporary home with a new
// dialog.
class TestAlarmEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Day, month and label texts are checked in English, so the locale is fixed before any
        // dialog is built.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SetProgramFolder(test::BinDir());
        // Fails initTestCase when the Sounds folder lacks the sound the cases select, and then no
        // slot runs.
        QVERIFY(QFile::exists(SoundsFolder() + QStringLiteral("Chime.wav")));
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(RoundTrips().size()); ++i) {
            // The name goes in through %s, so characters in it are not read as format directives.
            QTest::addRow("%s", RoundTrips()[size_t(i)].name) << i;
        }
    }
    void roundTrip()
    {
        QFETCH(int, index);
        const RoundTrip& c = RoundTrips()[size_t(index)];
        Fixture f;
        f.Open(true);
        c.fill(f);
        // QCOMPARE and QVERIFY inside a lambda return only from the lambda, so the slot checks for
        // a failure itself before going on.
        if (QTest::currentTestFailed()) {
            return;
        }
        f.ClickOK();
        // No box was raised, so a valid alarm is saved without a question.
        QVERIFY(MessageBoxHook::History().empty());
        QVERIFY(!f.dialog.isVisible());
        QCOMPARE(f.store.ListModel()->rowCount(), 1);
        // The only alarm in a fresh file has id 1.
        const TAlRecord saved = f.store.ReadAlarm(1);
        c.stored(saved);
        if (QTest::currentTestFailed()) {
            return;
        }

        // A reminder is pending while the alarm is edited.
        f.file.WriteString(QStringLiteral("Alarm1"), QStringLiteral("RDateTime"),
                           QStringLiteral("45366.5"));
        // The reminder is written straight to the file after the first save, so the editor loads
        // it together with the alarm.
        f.Open(false, 1);
        c.reopened(f);
        if (QTest::currentTestFailed()) {
            return;
        }
        // Saved again unchanged: the same alarm, switched on, its reminder kept, and an alarm
        // without a sound now has the sound it was shown with.
        f.ClickOK();
        const TAlRecord expected = f.store.ReadAlarm(1);
        // Still one entry: saving an edit replaces the alarm instead of adding a second one.
        QCOMPARE(f.store.AlarmSchedule().size(), size_t(1));
        // The first save plus the three changes that reopening and saving bring; every other field
        // must come back as it was.
        TAlRecord first = saved;
        first.Enabled = true;
        first.RDateTime = 45366.5;
        // Only the case with no sound chosen; the other cases stored their file already.
        if (first.SoundFile.isEmpty()) {
            first.SoundFile = SoundsFolder() + QStringLiteral("Beep.wav");
        }
        QVERIFY(expected == first);
    }

    void loadsStoredAlarm_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(Loadings().size()); ++i) {
            QTest::addRow("%s", Loadings()[size_t(i)].name) << i;
        }
    }
    void loadsStoredAlarm()
    {
        QFETCH(int, index);
        const Loading& c = Loadings()[size_t(index)];
        Fixture f;
        // A Once record a day ahead with a power action text, so each case starts from an alarm
        // that loads cleanly.
        TAlRecord r;
        r.Type = QStringLiteral("Once");
        r.DateTime = FromQDateTime(kNow.addDays(1));
        r.ShutDown = QStringLiteral("shutdown");
        c.edit(r);
        const int id = f.AddStored(r);
        f.Open(false, id);
        c.shown(f);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QTime>("after");
        QTest::addColumn<QTime>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        const QString past = QStringLiteral(
            "The time you've set up for this alarm is in the past. Please check your settings.");
        const QString period = QStringLiteral(
            "The end of activity period is earlier than start. Please verify your settings.");
        const QString incorrect = QStringLiteral("Incorrect time");
        // dtTime is set 15 seconds before kNow, still within the current minute, so a Once alarm
        // is already in the past.
        QTest::addRow("once in the current minute")
            << "rbOnce" << QTime() << QTime() << past << incorrect;
        // The period must end after it starts within one day; 22:00 to 06:00 is refused rather
        // than read as running past midnight.
        QTest::addRow("hourly window across midnight")
            << "rbHourly" << QTime(22, 0) << QTime(6, 0) << period << incorrect;
        // Equal ends are refused the same way as reversed ones.
        QTest::addRow("hourly window of no length")
            << "rbHourly" << QTime(9, 0) << QTime(9, 0) << period << incorrect;
        QTest::addRow("regular window across midnight")
            << "rbRegular" << QTime(22, 0) << QTime(6, 0) << period << incorrect;
        // A missing day is reported under a different caption from the time refusals.
        QTest::addRow("daily without a day")
            << "rbDaily" << QTime() << QTime() << "Please, select day of week"
            << "Quorvel";
    }
    void refusals()
    {
        QFETCH(QString, kind);
        QFETCH(QTime, after);
        QFETCH(QTime, before);
        QFETCH(QString, text);
        QFETCH(QString, caption);
        Fixture f;
        TAlRecord existing;
        existing.Type = QStringLiteral("Daily");
        existing.Weeks = QStringLiteral("1111111");
        f.AddStored(existing);
        // The file's bytes before the editor opens, compared after the refusal to show that
        // nothing was written.
        const QByteArray bytes = ReadFile(f.file.FileName());

        int stops = 0;
        // Counts calls to StopPlayer, which OK makes once even when the save is refused.
        f.dialog.StopPlayer = [&stops] { ++stops; };
        f.Open(true);
        // kind holds the radio's object name, so one column picks both the type and the radio
        // checked at the end.
        f.Click(kind.toLatin1().constData());
        f.SetTime(kNow.time().addSecs(-15));
        // An invalid after time marks rows that have no active period.
        if (after.isValid()) {
            f.Click("chbActiveTime");
            f.W<QTimeEdit>("dtAfter")->setTime(after);
            f.W<QTimeEdit>("dtBefore")->setTime(before);
        }
        // A new daily alarm starts with every day checked, so clicking all seven leaves none.
        if (kind == QLatin1String("rbDaily")) {
            for (const char* day :
                 {"chbSun", "chbMon", "chbTue", "chbWed", "chbThu", "chbFri", "chbSat"}) {
                f.Click(day);
            }
        }
        f.ClickOK();

        QCOMPARE(stops, 1);
        // Exactly one box, the refusal, and nothing else.
        QCOMPARE(MessageBoxHook::History().size(), size_t(1));
        QCOMPARE(MessageBoxHook::History()[0].text, text);
        QCOMPARE(MessageBoxHook::History()[0].caption, caption);
        QCOMPARE(MessageBoxHook::History()[0].icon, QMessageBox::Critical);
        // The dialog stays open so the user can correct the entry.
        QVERIFY(f.dialog.isVisible());
        QCOMPARE(ReadFile(f.file.FileName()), bytes);
        // What the user entered is still there.
        QVERIFY(f.Radio(kind.toLatin1().constData())->isChecked());
        if (after.isValid()) {
            QCOMPARE(f.W<QTimeEdit>("dtAfter")->time(), after);
        }
    }

    void quickTime_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("set");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QDate>("onDate");
        // An hour added to 23:30 on the year's last day carries into the next day and year, and
        // the once date follows it.
        QTest::addRow("add 1 hour across the year's end")
            << kNow << At(2024, 12, 31, 23, 30) << "spmAddH1" << At(2025, 1, 1, 0, 30)
            << QDate(2025, 1, 1);
        QTest::addRow("add 45 minutes") << kNow << At(2024, 3, 20, 8, 0) << "spmAddMin45"
                                        << At(2024, 3, 20, 8, 45) << QDate(2024, 3, 20);
        // In items count from now, seconds included, not from the time that was set, and the once
        // date becomes today's.
        QTest::addRow("in 5 minutes, seconds of now included")
            << kNow << At(2024, 3, 20, 8, 0) << "spmInMin5" << kNow.addSecs(5 * 60) << kNow.date();
        // Eighteen hours after 10:20 on the pinned Friday is 04:20 on Saturday, which becomes the
        // once date.
        QTest::addRow("in 18 hours") << kNow << At(2024, 3, 20, 8, 0) << "spmInH18"
                                     << kNow.addSecs(18 * 3600) << QDate(2024, 3, 16);
        // At items set only the time of day, dropping the seconds; the once date stays as it was
        // set.
        QTest::addRow("at 07:00 keeps the date")
            << kNow << At(2024, 3, 20, 8, 10, 30) << "spmAt0700" << At(2024, 3, 20, 7, 0)
            << QDate(2024, 3, 20);
    }
    void quickTime()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, set);
        QFETCH(QString, item);
        QFETCH(QDateTime, time);
        QFETCH(QDate, onDate);
        Fixture f(now);
        f.Open(true);
        f.W<QDateTimeEdit>("dtOnceDate")->setDate(set.date());
        // Gives the picker a full date, so Add items can carry over into another day.
        f.W<QDateTimeEdit>("dtTime")->setDateTime(set);
        f.Choose(item.toLatin1().constData());
        const auto* picker = f.W<QDateTimeEdit>("dtTime");
        QCOMPARE(picker->time(), time.time());
        QCOMPARE(f.W<QDateTimeEdit>("dtOnceDate")->date(), onDate);
        // The picker's date is compared only for items that add time.
        if (!item.startsWith(QLatin1String("spmAt"))) {
            QCOMPARE(picker->date(), time.date());
        }
    }

    void openingNew_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QTime>("shown");
        // Within the last minute of the hour the current minute is shown, so 10:59:30 gives 10:59.
        QTest::addRow("last minute of the hour") << At(2024, 3, 15, 10, 59, 30) << QTime(10, 59);
        // Otherwise the next whole minute is shown, so 10:30:45 gives 10:31.
        QTest::addRow("within the hour") << At(2024, 3, 15, 10, 30, 45) << QTime(10, 31);
    }
    void openingNew()
    {
        QFETCH(QDateTime, now);
        QFETCH(QTime, shown);
        Fixture f(now);
        f.Open(true);
        QCOMPARE(f.W<QDateTimeEdit>("dtTime")->time(), shown);
        QCOMPARE(f.W<QDateTimeEdit>("dtOnceDate")->date(), now.date());
        QVERIFY(f.Radio("rbOnce")->isChecked());
        QVERIFY(f.Box("chbAlarm")->isChecked() && f.Box("chbMessage")->isChecked());
        QVERIFY(!f.Box("chbSound")->isChecked() && !f.Box("chbActions")->isChecked());
        QCOMPARE(f.W<QPlainTextEdit>("mmMessage")->toPlainText(),
                 QStringLiteral("Don't forget about "));
        // A new alarm starts with icon 5.
        QCOMPARE(f.dialog.SelectedIcon(), 5);
        QCOMPARE(f.SelectedSound(), QString());
        QVERIFY(!f.W<QListWidget>("lvSound")->isEnabled());
        // Compared with milliseconds included, so the default period times must match exactly, not
        // only to the minute.
        QCOMPARE(f.W<QTimeEdit>("dtAfter")->time(), QTime(9, 0, 0, 562));
        QCOMPARE(f.W<QTimeEdit>("dtBefore")->time(), QTime(22, 0, 0, 562));
    }

    // What the last use left in the lists and day spins stays for the next new alarm.
    void resetLeavesListsAlone()
    {
        Fixture f;
        f.Open(true);
        f.W<QComboBox>("cbWeekly")->setCurrentIndex(4);
        f.W<QComboBox>("cbAnnualy")->setCurrentIndex(6);
        f.Spin("sedMonthly")->setValue(12);
        f.Spin("sedAnnualy")->setValue(9);
        // Cancel hides the dialog; the second Open(true) prepares a new alarm on that same dialog.
        f.Click("bCancel");
        QVERIFY(!f.dialog.isVisible());
        f.Open(true);
        QCOMPARE(f.W<QComboBox>("cbWeekly")->currentIndex(), 4);
        QCOMPARE(f.W<QComboBox>("cbAnnualy")->currentIndex(), 6);
        QCOMPARE(f.Spin("sedMonthly")->value(), 12);
        QCOMPARE(f.Spin("sedAnnualy")->value(), 9);
    }

    void schedulePanels_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QStringList>("shown");
        QTest::addRow("once") << "rbOnce" << QStringList{"pnOnce", "chbAutoDelete"};
        QTest::addRow("hourly") << "rbHourly" << QStringList{"pnHourly", "pnHourly2"};
        QTest::addRow("daily") << "rbDaily" << QStringList{"pnDaily"};
        QTest::addRow("weekly") << "rbWeekly" << QStringList{"pnWeekly"};
        QTest::addRow("monthly") << "rbMonthly" << QStringList{"pnMonthly"};
        QTest::addRow("annual") << "rbAnnualy" << QStringList{"pnAnnualy"};
        QTest::addRow("regular") << "rbRegular" << QStringList{"pnRegular", "pnHourly2"};
    }
    void schedulePanels()
    {
        QFETCH(QString, radio);
        QFETCH(QStringList, shown);
        Fixture f;
        f.Open(true);
        f.Click(radio.toLatin1().constData());
        // Every panel is checked against the list, so a panel shown for the wrong type fails as
        // surely as a missing one.
        for (const char* name : {"pnOnce", "chbAutoDelete", "pnDaily", "pnWeekly", "pnMonthly",
                                 "pnAnnualy", "pnRegular", "pnHourly", "pnHourly2"}) {
            // isVisible, unlike isHidden, needs every parent shown too, which Open has done.
            QCOMPARE(f.W<QWidget>(name)->isVisible(), shown.contains(QLatin1String(name)));
        }
    }

    void enablingRules()
    {
        Fixture f;
        f.Open(true);
        auto* volume = f.W<QSlider>("trbVolume");
        // Repeat options stay disabled until sound is on.
        QVERIFY(!f.W<QRadioButton>("rbRepeatSpec")->isEnabled());
        // A click on the bar, away from its box, toggles the box.
        auto* bar = f.W<QWidget>("grpnSound");
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() / 2));
        QVERIFY(f.Box("chbSound")->isChecked());
        QVERIFY(f.W<QRadioButton>("rbRepeatSpec")->isEnabled());
        // The volume slider needs custom volume as well as sound.
        QVERIFY(!volume->isEnabled());
        f.Click("chbCustVol");
        QVERIFY(volume->isEnabled());
        f.Click("chbSound");
        QVERIFY(!volume->isEnabled());
        // Custom volume stayed checked while sound was off, so turning sound on again re-enables
        // the slider.
        f.Click("chbSound");
        QVERIFY(volume->isEnabled());

        f.Click("chbAlarm");
        // With the alarm off, its time and active period are disabled.
        QVERIFY(!f.W<QDateTimeEdit>("dtTime")->isEnabled());
        QVERIFY(!f.Box("chbActiveTime")->isEnabled());
        f.Click("chbAlarm");
        QVERIFY(f.W<QDateTimeEdit>("dtTime")->isEnabled());
        // dtAfter stays disabled after the alarm is turned back on, because the active period box
        // is still off.
        QVERIFY(!f.W<QTimeEdit>("dtAfter")->isEnabled());

        QVERIFY(!f.W<QLineEdit>("edFileName")->isEnabled());
        f.Click("chbActions");
        QVERIFY(f.W<QLineEdit>("edFileName")->isEnabled());
        f.Click("rbShutdown");
        // The group's caption is a dynamic property that follows the chosen action.
        QCOMPARE(f.W<QWidget>("grpnAppDoc")->property("caption").toString(),
                 QStringLiteral("Shut down computer"));
        f.Click("rbOpenDoc");
        QCOMPARE(f.W<QWidget>("grpnAppDoc")->property("caption").toString(),
                 QStringLiteral("Open application or document"));
    }

    void spinEditsClampTypedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::addRow("above the range") << "75" << 59;
        // The spin's minimum is 0.
        QTest::addRow("below the range") << "-4" << 0;
        // Text that is not a number also ends at 0.
        QTest::addRow("not a number") << "abc" << 0;
        QTest::addRow("in range") << "42" << 42;
    }
    void spinEditsClampTypedText()
    {
        QFETCH(QString, typed);
        QFETCH(int, value);
        Fixture f;
        f.Open(true);
        f.Click("rbHourly");
        auto* spin = f.Spin("sedHourly");
        // Typing over the selected text and then moving focus away, followed by interpretText,
        // makes the spin read the text the way a user leaving the field would.
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        f.W<QPlainTextEdit>("mmMessage")->setFocus();
        spin->interpretText();
        QCOMPARE(spin->value(), value);
    }

    void annualDayFollowsMonth_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("maximum");
        // 29 whatever the year, so a leap day can always be chosen.
        QTest::addRow("February") << 2 << 29;
        QTest::addRow("April") << 4 << 30;
        QTest::addRow("January") << 1 << 31;
    }
    void annualDayFollowsMonth()
    {
        QFETCH(int, month);
        QFETCH(int, maximum);
        Fixture f;
        f.Open(true);
        // The day is set to 31 first, so a shorter month has to pull the value down to its new
        // maximum.
        f.Spin("sedAnnualy")->setValue(31);
        f.W<QComboBox>("cbAnnualy")->setCurrentIndex(month - 1);
        QCOMPARE(f.Spin("sedAnnualy")->maximum(), maximum);
        QCOMPARE(f.Spin("sedAnnualy")->value(), maximum);
    }

    void nameListsFollowTheLocale()
    {
        Fixture f;
        // The lists are filled when the dialog is built, before any Open.
        QCOMPARE(f.W<QComboBox>("cbWeekly")->itemText(0), QStringLiteral("Sunday"));
        QCOMPARE(f.W<QComboBox>("cbAnnualy")->itemText(11), QStringLiteral("December"));
        // FillNameLists uses the default locale in force when it is called; English is restored
        // right after, so no later test is affected.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        f.dialog.FillNameLists();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(f.W<QComboBox>("cbWeekly")->itemText(1), QStringLiteral("Montag"));
        QCOMPARE(f.W<QComboBox>("cbAnnualy")->itemText(2), QStringLiteral("März"));
        // After the refill the first item is selected.
        QCOMPARE(f.W<QComboBox>("cbWeekly")->currentIndex(), 0);
    }

    void iconMenuHoldsEveryIconInThreeColumns()
    {
        Fixture f;
        f.Open(true);
        // Each of the 33 items selects the icon with the same index.
        for (int index = 0; index < 33; ++index) {
            f.Choose(QStringLiteral("spmIcon%1").arg(index).toLatin1().constData());
            QCOMPARE(f.dialog.SelectedIcon(), index);
        }
        // Gives an item's grid place as x for the column and y for the row.
        auto cell = [&f](int index) {
            auto* button =
                f.W<QToolButton>(QStringLiteral("spmIcon%1").arg(index).toLatin1().constData());
            auto* grid = qobject_cast<QGridLayout*>(button->parentWidget()->layout());
            int row = -1;
            int column = -1;
            int rowSpan = 0;
            int columnSpan = 0;
            grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
            return QPoint(column, row);
        };
        // Eleven rows per column: index 11 starts the second column and 32 ends the third at row
        // 10.
        QCOMPARE(cell(0), QPoint(0, 0));
        QCOMPARE(cell(10), QPoint(0, 10));
        QCOMPARE(cell(11), QPoint(1, 0));
        QCOMPARE(cell(32), QPoint(2, 10));
    }

    void iconsAreDistinctPictures()
    {
        QCOMPARE(AlarmIconCount(), 33);
        QSet<QByteArray> seen;
        for (int index = 0; index < AlarmIconCount(); ++index) {
            const QImage image = AlarmIconPixmap(index).toImage();
            QCOMPARE(image.size(), QSize(32, 32));
            // The raw pixel bytes of every icon go into one set, so 33 entries means no two
            // pictures are identical.
            seen.insert(
                QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
        }
        QCOMPARE(seen.size(), 33);
        // Indexes outside 0 to 32 give a null pixmap.
        QVERIFY(AlarmIconPixmap(33).isNull());
        QVERIFY(AlarmIconPixmap(-1).isNull());
    }

    void dropDownStripSinksWhilePressed()
    {
        Fixture f;
        f.Open(true);
        auto* strip = f.W<QWidget>("imgDropDown");
        const QPoint home = strip->pos();
        QTest::mousePress(strip, Qt::LeftButton);
        // Pressing moves the strip one pixel right and one down.
        QCOMPARE(strip->pos(), home + QPoint(1, 1));
        // Releasing with any button, here the right one, puts the strip back.
        QTest::mouseRelease(strip, Qt::RightButton);
        QCOMPARE(strip->pos(), home);
    }

    void soundList()
    {
        QTemporaryDir dir;
        QDir root(dir.path());
        for (const char* name :
             {"b.wav", "ALARM.WAV", "c.mp3", "notes.txt", "sub/x.wav", "folder.wav/inner.wav"}) {
            const QString path = root.filePath(QLatin1String(name));
            root.mkpath(QFileInfo(path).path());
            test::WriteFile(path, "RIFF");
        }
        // A matching link back to its own folder is listed but not followed for ever.
        QVERIFY(QFile::link(dir.path(), root.filePath(QStringLiteral("loop.wav"))));
        QListWidget list;
        FillSoundList(&list, dir.path());
        QStringList captions;
        for (int row = 0; row < list.count(); ++row) {
            captions << list.item(row)->text();
        }
        // Only names ending in .wav or .mp3, in any case, are listed, and folders count too; a
        // matching folder is searched as well, so inner.wav appears while sub/x.wav and notes.txt
        // do not, and the captions must come in exactly this order.
        QCOMPARE(captions, (QStringList{"ALARM.WAV", "b.wav", "c.mp3", "folder.wav", "inner.wav",
                                        "loop.wav"}));
    }

    void cancelStoresNothing()
    {
        Fixture f;
        int stops = 0;
        f.dialog.StopPlayer = [&stops] { ++stops; };
        f.Open(true);
        f.Click("bCancel");
        QVERIFY(!f.dialog.isVisible());
        // Cancelling a new alarm never creates the alarm file.
        QVERIFY(!QFile::exists(f.file.FileName()));
        // Cancel stops the player once, just as OK does.
        QCOMPARE(stops, 1);
    }

    // The editor's OK stores the alarm anew, with its first time from now: a skip stays while
    // the schedule does, and ends with another one.
    void okKeepsASkipWhileTheScheduleStays_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QDateTime>("due");
        // The skip stays, so the skipped Monday 07:00 is passed over and the alarm is due on
        // Tuesday at 07:00.
        QTest::addRow("the message")
            << "message" << true << QDateTime(QDate(2024, 3, 19), QTime(7, 0));
        // A new time of day is a new schedule: the skip ends, and the first time is the coming
        // Monday at 08:00.
        QTest::addRow("the time of day")
            << "time" << false << QDateTime(QDate(2024, 3, 18), QTime(8, 0));
    }

    void okKeepsASkipWhileTheScheduleStays()
    {
        QFETCH(QString, change);
        QFETCH(bool, kept);
        QFETCH(QDateTime, due);
        Fixture f;
        TAlRecord r = NewAlarmRecord();
        r.Type = QStringLiteral("Daily");
        // Monday to Friday, one flag per day from Sunday.
        r.Weeks = QStringLiteral("0111110");
        r.DateTime = FromQDateTime(QDateTime(QDate(2024, 3, 18), QTime(7, 0))); // Monday
        f.store.AddAlarm(r);
        // Skips the first occurrence, the Monday at 07:00.
        QCOMPARE(f.store.SkipOccurrences(r.id, 1), TAlarms::SkipResult::Done);

        f.Open(false, r.id);
        if (change == QLatin1String("message")) {
            f.W<QPlainTextEdit>("mmMessage")->setPlainText(QStringLiteral("Get up, really"));
        } else {
            f.SetTime(QTime(8, 0));
        }
        f.ClickOK();
        QVERIFY(!f.dialog.isVisible());
        // The skip is read straight from the file, not through the editor.
        QCOMPARE(bool(TAlarms::SkipOf(*f.file.Read(), r.id)), kept);
        QCOMPARE(ToQDateTime(f.store.ReadAlarm(r.id).DateTime), due);
    }

    void screenshots()
    {
        Fixture f;
        TAlRecord daily;
        daily.Type = QStringLiteral("Daily");
        daily.Weeks = QStringLiteral("0111110");
        daily.DateTime = FromQDateTime(At(2024, 3, 18, 7, 0));
        daily.Message = QStringLiteral("Time to get up!\r\nBreakfast at half past seven.");
        daily.MessageEn = daily.SoundEn = daily.SoundCustVol = daily.OpenfileEn = true;
        daily.SoundFile = SoundsFolder() + QStringLiteral("Bell.wav");
        daily.SoundTimes = 3;
        daily.SoundPause = 2;
        daily.SoundVolume = 70;
        daily.SoundFadeIn = 12;
        daily.OpenFile = QStringLiteral("/usr/bin/firefox");
        daily.ParamFile = QStringLiteral("https://example.org/news");
        daily.ShutDown = QStringLiteral("shutdown");
        daily.Icon = 0;
        const int id = f.AddStored(daily);
        f.Open(false, id);
        // Written next to the build folder, outside the temporary home, so the images outlive the
        // test.
        const QString folder = test::BinDir() + QStringLiteral("/../screenshots/");
        QVERIFY(QDir().mkpath(folder));
        auto* pages = f.W<QTabWidget>("PageControl1");
        const char* const names[] = {"alarm", "sound", "actions"};
        // The three pages in tab order, each saved under its entry in names.
        for (int page = 0; page < 3; ++page) {
            pages->setCurrentIndex(page);
            const QPixmap shot = f.dialog.grab();
            // Each grab must be exactly the dialog's fixed client size.
            QCOMPARE(shot.size(), QSize(TfrmAlarm::kClientWidth, TfrmAlarm::kClientHeight));
            QVERIFY(shot.save(folder +
                              QStringLiteral("editor-%1.png").arg(QLatin1String(names[page]))));
        }
    }
};

// A full application is used, since these tests show widgets.
QTEST_MAIN(TestAlarmEditor)
#include "test_alarmeditor.moc"
