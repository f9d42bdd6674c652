// quorvel-ctl's JSON for scripts: the same text a JSON library writes for the same list, and
// text that reads back to what the program sent, whatever an alarm's message holds.

#include "control/ctl/CtlOutput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace qv;

namespace {

// Checks that AlarmJson writes, byte for byte, the text Qt's JSON classes produce for the same
// alarms, and that the text parses back with each message intact. LibraryJson builds that
// reference by hand: empty times become null and wakeAt is filled only for the alarm the WakeUp
// names. Alarm makes records whose enabled flag and reminder depend on the id. The data rows cover
// escaping: quotes, backslashes, control characters, text beyond ASCII and a record with every
// time empty.
QByteArray LibraryJson(const control::AlarmInfoList& alarms, const ctl::WakeUp& wake)
{
    // Only times go through this; an empty message stays an empty string, which the row with
    // Alarm(3, QString()) exercises.
    const auto orNull = [](const QString& text) {
        return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
    };
    QJsonArray list;
    for (const control::AlarmInfo& a : alarms) {
        // QJsonObject keeps its keys sorted, so the order written here does not decide the order
        // in the text.
        list.append(QJsonObject{
            {QStringLiteral("id"), a.id},
            {QStringLiteral("type"), a.type},
            {QStringLiteral("enabled"), a.enabled},
            {QStringLiteral("next"), orNull(a.next)},
            {QStringLiteral("message"), a.message},
            {QStringLiteral("reminder"), orNull(a.reminder)},
            {QStringLiteral("wakeAt"), orNull(wake.alarm == a.id ? wake.at : QString())}});
    }
    // Indented is the layout AlarmJson has to match exactly.
    return QJsonDocument(list).toJson(QJsonDocument::Indented);
}

// Odd ids are enabled and multiples of three have a reminder, so in the plain row alarm 1 is
// enabled, 2 is disabled and 3 is enabled with a reminder.
control::AlarmInfo Alarm(int id, const QString& message)
{
    return {id,          QStringLiteral("Once"),
            id % 2 == 1, QStringLiteral("2026-12-14T07:30:00+01:00"),
            message,     id % 3 == 0 ? QStringLiteral("2026-12-14T07:35:00+01:00") : QString()};
}

} // namespace

class TestCtlOutput : public QObject
{
    Q_OBJECT

private slots:
    void jsonAsTheLibraryWritesIt_data()
    {
        QTest::addColumn<control::AlarmInfoList>("alarms");
        QTest::addColumn<int>("wakeFor");
        // A wakeFor of 0 matches no alarm's id, so every wakeAt is null.
        QTest::addRow("no alarms") << control::AlarmInfoList{} << 0;
        QTest::addRow("plain") << control::AlarmInfoList{Alarm(1, QStringLiteral("Wake up")),
                                                         Alarm(2, QStringLiteral("Tea")),
                                                         Alarm(3, QString())}
                               << 2;
        QTest::addRow("quotes, backslashes, slashes")
            << control::AlarmInfoList{Alarm(7, QStringLiteral(R"(say "hi" C:\temp\ a/b)"))} << 0;
        QTest::addRow("line breaks and control characters")
            << control::AlarmInfoList{Alarm(
                   4, QString::fromLatin1("one\ntwo\r\tthree\b\f\x01\x1f\x7f end"))}
            << 4;
        QTest::addRow("beyond ASCII")
            << control::AlarmInfoList{Alarm(5, QString::fromUtf8("Grüße, € and 😀 — ✓"))} << 0;
        QTest::addRow("a field that is empty where a time stands")
            << control::AlarmInfoList{{9, QStringLiteral("Daily"), true, {}, {}, {}}} << 9;
    }

    void jsonAsTheLibraryWritesIt()
    {
        QFETCH(control::AlarmInfoList, alarms);
        QFETCH(int, wakeFor);
        // Only wakeFor decides whether the first time is set at all.
        const ctl::WakeUp wake{wakeFor ? QStringLiteral("2026-12-14T07:28:00+01:00") : QString(),
                               QStringLiteral("2026-12-14T07:30:00+01:00"), wakeFor};
        const QByteArray json = ctl::AlarmJson(alarms, wake);
        QCOMPARE(json, LibraryJson(alarms, wake));

        QJsonParseError error;
        // Reading back catches an escape that both writers could get wrong in the same way.
        const QJsonArray read = QJsonDocument::fromJson(json, &error).array();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(read.size(), alarms.size());
        // Each message, control characters and all, must come back exactly as it went in.
        for (qsizetype i = 0; i < alarms.size(); ++i) {
            QCOMPARE(read[i][QStringLiteral("message")].toString(), alarms[i].message);
        }
    }
};

QTEST_GUILESS_MAIN(TestCtlOutput)
#include "test_ctloutput.moc"
