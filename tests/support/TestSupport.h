// Helpers shared by the tests: a private data folder per test and a pinned clock.
#pragma once

#include <QDateTime>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace qv::test {

// A temporary folder that stands in for the user's config home: XDG_CONFIG_HOME points at it
// while the object lives, so the data folder is <dir>/Quorvel/.
class TempConfigHome
{
public:
    TempConfigHome();
    ~TempConfigHome();
    QString Path() const { return m_dir.path(); }
    QString DataFolder() const { return m_dir.path() + QStringLiteral("/Quorvel/"); }
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

// A temporary folder that stands in for the user's data home: XDG_DATA_HOME points at it while
// the object lives, so the user's own skins are looked for in <dir>/quorvel/skins/ and
// <dir>/quorvel/Calendars/.
class TempDataHome
{
public:
    TempDataHome();
    ~TempDataHome();
    TempDataHome(const TempDataHome&) = delete;
    TempDataHome& operator=(const TempDataHome&) = delete;
    QString Path() const { return m_dir.path(); }
    QString Skins() const { return m_dir.path() + QStringLiteral("/quorvel/skins/"); }
    QString Calendars() const { return m_dir.path() + QStringLiteral("/quorvel/Calendars/"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

// Pins the program's clock for the life of the object.
class PinnedClock
{
public:
    explicit PinnedClock(const QDateTime& instant);
    ~PinnedClock();
    void Advance(qint64 msecs);
};

// Puts the process in a time zone for the life of the object (TZ, re-read by the C library).
class TimeZone
{
public:
    explicit TimeZone(const QByteArray& zone);
    ~TimeZone();
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

QByteArray ReadFile(const QString& fileName);
void WriteFile(const QString& fileName, const QByteArray& bytes);

// Folder of the built program (executable, libClock.so, data files).
QString BinDir();

// Ends a helper process the test started: politely first, then for good.
void StopProcess(QProcess& process);

} // namespace qv::test
