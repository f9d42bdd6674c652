// Waking a suspended computer for the next alarm. The timer that can do it (a timerfd on the
// wake-capable real-time clock) needs the capability CAP_WAKE_ALARM, which the program itself
// should not hold; a small helper process holds it and the timer, and the program tells it over
// a pipe which instant to wake for.
#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

namespace qv {

class TWakeHelper : public QObject
{
    Q_OBJECT
public:
    // Why the helper cannot wake the computer.
    enum class Refusal
    {
        NoPermission, // it lacks CAP_WAKE_ALARM
        NoWakeClock,  // no clock of this computer can wake it
        Missing,      // not installed, or it cannot be started
        Stopped,      // it ended or answered what it should not
    };
    Q_ENUM(Refusal)

    using QObject::QObject;

    // Starts the helper unless it runs; Ready or Refused follows.
    virtual void Start() = 0;
    // Ends it; the timer goes with it. Nothing is signalled.
    virtual void Stop() = 0;
    // The instant (ms since the epoch) to wake the computer for; kNeverInstant for none. Only
    // after Ready.
    virtual void WakeFor(qint64 instant) = 0;

signals:
    void Ready();
    // It cannot work; it has ended. detail: its own words, for a log.
    void Refused(TWakeHelper::Refusal reason, const QString& detail);
    // It armed its timer for this moment (ms since the epoch), or 0 when it disarmed it.
    void Armed(qint64 wakeAt);
    // Its timer went off: the computer is awake (or was woken) ahead of the alarm.
    void Expired();
};

// The installed helper, run as a child process.
class TWakeHelperProcess : public TWakeHelper
{
    Q_OBJECT
public:
    // program: the helper's path; empty: the one beside the program or installed with it.
    explicit TWakeHelperProcess(QString program = QString(), QObject* parent = nullptr);
    ~TWakeHelperProcess() override;

    void Start() override;
    void Stop() override;
    void WakeFor(qint64 instant) override;

    // Where the helper is looked for: beside the executable (a build folder), then in the
    // program's library folder (bin/../lib/quorvel).
    static QString FindHelper();

private:
    void ReadAnswers();
    void Ended();
    void Refuse(Refusal reason, const QString& detail);

    QString m_program;
    QProcess m_process;
    QByteArray m_pending;
    bool m_ready = false;
    bool m_stopping = false;
    bool m_refused = false;
};

} // namespace qv
