// quorvel-ctl's reading of "add ...": what it refuses before the program is asked, told in the
// words the user typed.

#include "control/ctl/CtlArguments.h"

#include <QTest>

using namespace qv;

// Feeds ParseAdd lines of words that must be refused and checks how each refusal reads. The data
// slot pairs each line with the substrings its error must contain. The test slot parses once,
// requires a non-empty error and no fields, then looks for every mention in turn. A last check
// keeps the PT form of a duration out of the error unless the user typed it.
class TestCtlArguments : public QObject
{
    Q_OBJECT

private slots:
    // Rows fall into two groups: a length beyond its limit, and one setting given by two words of
    // the same line.
    void refusedInTheUsersWords_data()
    {
        QTest::addColumn<QStringList>("words");
        // What the error must name: the user's own words and the limit or the conflict.
        QTest::addColumn<QStringList>("mentions");

        // A delay or interval too long, named as typed and with the limit in days or minutes.
        QTest::addRow("delay beyond 100 years")
            << QStringList{"in", "99999d"} << QStringList{"\"99999d\"", "36600 days"};
        // One digit more than the row above; the refusal must still quote the text and give the
        // same day limit.
        QTest::addRow("delay with more digits than a day count had")
            << QStringList{"in", "999999d"} << QStringList{"\"999999d\"", "36600 days"};
        // A count without a unit still meets the limit expressed in days, not in minutes.
        QTest::addRow("delay as a bare count of minutes")
            << QStringList{"in", "60000000000"} << QStringList{"\"60000000000\"", "36600 days"};
        // Twenty digits are more than the count can hold, yet the error must still quote the text
        // and name the day limit.
        QTest::addRow("delay too long to count")
            << QStringList{"in", "99999999999999999999d"}
            << QStringList{"\"99999999999999999999d\"", "36600 days"};
        // An interval's limit is expressed in minutes, unlike a delay's, which is expressed in
        // days.
        QTest::addRow("interval beyond the editor's")
            << QStringList{"every", "9999999999"}
            << QStringList{"\"9999999999\"", "999999999 minutes"};

        // A --set or an option that sets what another word of the line sets.
        QTest::addRow("--set Type against add in")
            << QStringList{"in", "5m", "--set", "Type=Daily"}
            << QStringList{"--set Type=Daily", "\"add in 5m\"", "Type"};
        QTest::addRow("--set DateTime against add in")
            << QStringList{"in", "5m", "--set", "DateTime=2026-12-24T07:30"}
            << QStringList{"--set DateTime=2026-12-24T07:30", "\"add in 5m\"", "DateTime"};
        // The clashing value is itself in the PT form; because the user typed it here, the last
        // check of the test slot lets PT appear in this error.
        QTest::addRow("--set DateTime against add once")
            << QStringList{"once", "2026-12-24T07:30", "--set", "DateTime=PT5M"}
            << QStringList{"--set DateTime=PT5M", "\"add once 2026-12-24T07:30\""};
        // A bare word after the time is the message, so the error calls it the message rather than
        // naming an option.
        QTest::addRow("--set Message against the message")
            << QStringList{"in", "5m", "Tea", "--set", "Message=Coffee"}
            << QStringList{"--set Message=Coffee", "the message \"Tea\"", "Message"};
        // Keys match whatever their letter case, and the error quotes the key exactly as the user
        // wrote it.
        QTest::addRow("--set Min in other letters against add hourly")
            << QStringList{"hourly", "30", "--set", "min=15"}
            << QStringList{"--set min=15", "\"add hourly 30\""};
        QTest::addRow("--set Min against add every")
            << QStringList{"every", "45m", "--set", "Min=5"}
            << QStringList{"--set Min=5", "\"add every 45m\""};
        QTest::addRow("--set Weeks against --days")
            << QStringList{"daily", "07:00", "--days", "mon-fri", "--set", "Weeks=1111111"}
            << QStringList{"--set Weeks=1111111", "--days mon-fri", "Weeks"};
        // Repeating --days is refused like a clashing --set, since both words set Weeks.
        QTest::addRow("--days twice")
            << QStringList{"daily", "07:00", "--days", "mon-fri", "--days", "sat,sun"}
            << QStringList{"--days mon-fri", "--days sat,sun", "Weeks"};
        QTest::addRow("--set Enabled against --disabled")
            << QStringList{"in", "5m", "--disabled", "--set", "Enabled=true"}
            << QStringList{"--disabled", "--set Enabled=true", "Enabled"};
        QTest::addRow("--set SoundFile against --sound")
            << QStringList{"in", "5m", "--sound", "a.wav", "--set", "SoundFile=b.wav"}
            << QStringList{"--sound a.wav", "--set SoundFile=b.wav", "SoundFile"};
        // No word of the command sets this key, yet two --set options for it clash when they
        // differ only in case.
        QTest::addRow("one key set twice in other letters")
            << QStringList{"in", "5m", "--set", "SoundTimes=2", "--set", "soundtimes=3"}
            << QStringList{"--set SoundTimes=2", "--set soundtimes=3"};
    }

    void refusedInTheUsersWords()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, mentions);
        const ctl::AddRequest request = ctl::ParseAdd(words);
        // The typed line is printed when no error comes back, so a failing row shows its input.
        QVERIFY2(!request.error.isEmpty(), qPrintable(words.join(u' ')));
        // A refused request must carry no fields at all, not the part of the line read before the
        // refusal.
        QVERIFY(request.fields.isEmpty());
        for (const QString& mention : mentions) {
            // On failure, both the whole error and the missing piece are shown.
            QVERIFY2(
                request.error.contains(mention),
                qPrintable(QStringLiteral("\"%1\" does not name %2").arg(request.error, mention)));
        }
        // Not the form the program is handed, which the user never typed.
        if (!words.join(u' ').contains(QLatin1String("PT"))) {
            // Skipped when the user's own words contain PT, as in the row whose --set value is a
            // PT duration.
            QVERIFY2(!request.error.contains(QLatin1String("PT")), qPrintable(request.error));
        }
    }
};

// No widget is made, so a core application is enough to run the slots.
QTEST_GUILESS_MAIN(TestCtlArguments)
#include "test_ctlarguments.moc"
