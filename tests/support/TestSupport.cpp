/*
 * Scoped test helpers. Each constructor saves an environment variable, or pins the program's
 * clock, and replaces it; the destructor puts back exactly what was there. Helpers nested on one
 * variable unwind correctly when destroyed in reverse order, as locals are.
 */
#include "TestSupport.h"

#include "common/Now.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <ctime>

namespace qv::test {

TempConfigHome::TempConfigHome()
{
    // Whether the variable is set is kept apart from its value, so a variable that was unset is
    // unset again afterwards instead of being left set to empty.
    m_hadPrevious = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    m_previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
}

TempConfigHome::~TempConfigHome()
{
    if (m_hadPrevious) {
        qputenv("XDG_CONFIG_HOME", m_previous);
    } else {
        qunsetenv("XDG_CONFIG_HOME");
    }
}

TempDataHome::TempDataHome()
    : m_previous(qgetenv("XDG_DATA_HOME")),
      m_hadPrevious(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path()));
}

TempDataHome::~TempDataHome()
{
    if (m_hadPrevious) {
        qputenv("XDG_DATA_HOME", m_previous);
    } else {
        qunsetenv("XDG_DATA_HOME");
    }
}

PinnedClock::PinnedClock(const QDateTime& instant)
{
    TestClock::Pin(instant);
}

PinnedClock::~PinnedClock()
{
    TestClock::Release();
}

TimeZone::TimeZone(const QByteArray& zone)
    : m_previous(qgetenv("TZ")), m_hadPrevious(qEnvironmentVariableIsSet("TZ"))
{
    qputenv("TZ", zone);
    // tzset makes the C library re-read TZ now; without it, local-time conversions would keep the
    // old zone.
    tzset();
}

TimeZone::~TimeZone()
{
    if (m_hadPrevious) {
        qputenv("TZ", m_previous);
    } else {
        qunsetenv("TZ");
    }
    tzset();
}

void PinnedClock::Advance(qint64 msecs)
{
    TestClock::Advance(msecs);
}

QByteArray ReadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing or unreadable file reads as empty, the same as an empty file.
        return {};
    }
    return file.readAll();
}

void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    // On failure QVERIFY2 records it with the file name and returns before anything is written.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(fileName));
    file.write(bytes);
}

QString BinDir()
{
    return qEnvironmentVariable("QUORVEL_BIN_DIR");
}

void StopProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(2000);
    }
}

} // namespace qv::test
