// Dates follow the user's locale wherever the program writes one: the alarms page, the editor's
// date field and the ringing window's caption. The locale is read once a process, so each
// environment of the table runs this executable again as a probe that prints the three texts.
#include "alarmstore/Alarms.h"
#include "app/MainWindow.h"
#include "common/Folders.h"
#include "common/IniFile.h"
#include "common/Now.h"
#include "common/Translations.h"
#include "editor/AlarmEditor.h"
#include "firing/OnAlarmWindow.h"
#include "platform/MessageBox.h"
#include "support/Fakes.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace qv;

namespace {

const QDateTime kNow(QDate(2026, 12, 10), QTime(8, 0, 0));
const QDateTime kDue(QDate(2026, 12, 14), QTime(8, 0, 0));
constexpr char kProbe[] = "QUORVEL_DATE_PROBE";

// Prints the alarms page's date, the editor's and the caption's, one a line, as the program
// writes them in this process's locale.
int Probe(int argc, char** argv)
{
    QApplication app(argc, argv);
    UseUserLanguage(TranslationFolders(test::BinDir()));
    test::TempConfigHome home;
    test::PinnedClock clock(kNow);
    test::RecordingSound sound;
    MessageBoxHook::AnswerAutomatically(true);
    IniFile file(DataFolder() + QLatin1String(kAlarmFileName));
    TAlarms store(&file);
    TfrmClock main;
    TfrmOnAlarm ringing;
    TfrmAlarm editor;
    main.BindAlarmStore(&store, &ringing);
    ringing.SetAlarmStore(&store);
    editor.SetAlarmStore(&store);

    TAlRecord alarm;
    alarm.Type = QStringLiteral("Once");
    alarm.DateTime = FromQDateTime(kDue);
    alarm.Message = QStringLiteral("Tea");
    alarm.MessageEn = true;
    alarm.Enabled = true;
    store.AddAlarm(alarm);
    store.RefreshList();

    const QModelIndex date = store.ListModel()->index(0, TAlarmListModel::ColumnDateTime);
    // The editor is modal: its date is read, and it closed, once it shows.
    QString editorDate;
    QTimer::singleShot(0, &editor, [&editor, &editorDate] {
        if (const auto* field = editor.findChild<QDateTimeEdit*>(QStringLiteral("dtOnceDate"))) {
            editorDate = field->text();
        }
        editor.reject();
    });
    editor.ShowAlarmEditor(false, alarm.id);
    main.AlarmFired(nullptr, store.ReadAlarm(alarm.id));
    const QStringList texts = {date.data().toString(), editorDate, ringing.CaptionText()};
    std::printf("%s\n", texts.join(u'\n').toUtf8().constData());
    return 0;
}

} // namespace

class DateLocaleTest : public QObject
{
    Q_OBJECT

private slots:
    void datesFollowTheLocale_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("pageDate");    // within the alarms page's date column
        QTest::addColumn<QString>("monthName");   // in the editor and the caption
        QTest::addColumn<QString>("captionWord"); // the caption's own text, in the texts' language
        QTest::addRow("LANG=de_DE.UTF-8")
            << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << "14.12.2026"
            << "Dezember"
            << "Wecker";
        QTest::addRow("LANGUAGE=fr with LANG=C")
            << QStringList{QStringLiteral("LANGUAGE=fr"), QStringLiteral("LANG=C")} << "14/12/2026"
            << "décembre"
            << "Alarme";
        QTest::addRow("LC_TIME=ja_JP with LC_MESSAGES=en_US")
            << QStringList{QStringLiteral("LC_TIME=ja_JP.UTF-8"),
                           QStringLiteral("LC_MESSAGES=en_US.UTF-8")}
            << "2026/12/14"
            << "12月"
            << "Alarm";
        QTest::addRow("LANG=ar_EG.UTF-8")
            << QStringList{QStringLiteral("LANG=ar_EG.UTF-8")} << QStringLiteral("٢٠٢٦")
            << QStringLiteral("ديسمبر") << QString();
        QTest::addRow("LANG=C keeps English")
            << QStringList{QStringLiteral("LANG=C")} << "14 Dec 2026"
            << "December"
            << "Alarm";
    }
    void datesFollowTheLocale()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, pageDate);
        QFETCH(QString, monthName);
        QFETCH(QString, captionWord);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_TIME", "LC_MESSAGES", "LANG"}) {
            env.remove(QLatin1String(name));
        }
        for (const QString& setting : environment) {
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        }
        env.insert(QLatin1String(kProbe), QStringLiteral("1"));
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.exitCode(), 0);
        const QStringList texts =
            QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(texts.size(), 3);
        const QString shown = texts.join(QStringLiteral(" | "));
        QVERIFY2(texts[0].contains(pageDate), qPrintable(shown));
        QVERIFY2(texts[1].contains(monthName, Qt::CaseInsensitive), qPrintable(shown));
        QVERIFY2(texts[2].contains(monthName, Qt::CaseInsensitive), qPrintable(shown));
        QVERIFY2(texts[2].contains(captionWord), qPrintable(shown));
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kProbe)) {
        return Probe(argc, argv);
    }
    QCoreApplication app(argc, argv);
    DateLocaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_datelocale.moc"
