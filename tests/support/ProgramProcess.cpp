/*
 * Helpers that start the quorvel program and its tools as child processes and watch them from
 * outside. PrepareRun builds an environment of private folders inside a temporary directory.
 * DataFolderOf and StartAndWaitUntilRunning work out from that environment where the program keeps
 * its settings and lock file, then poll the file system and /proc/locks until start-up shows.
 * RunToEnd, StopWith, RunCtl and XdoTool each run or end a process under a time limit and turn a
 * timeout into -1 or an empty answer. FolderState and EntryState turn files into strings a test
 * can compare to see whether anything was touched.
 */
#include "ProgramProcess.h"

#include "common/Folders.h"
#include "support/TestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <sys/stat.h>

namespace qv::test {

VirtualDisplay::VirtualDisplay()
{
    // -displayfd lets the server pick a free display and tell us its number.
    m_server.setProgram(QStringLiteral("Xvfb"));
    // -displayfd 1 makes Xvfb write the display number it chose, ended by a newline, to its
    // standard output, where the loop below reads it; -nolisten tcp leaves only local connections.
    m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                           QStringLiteral("-screen"), QStringLiteral("0"),
                           QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp")});
    m_server.start();
    if (!m_server.waitForStarted(5000)) {
        m_error = QStringLiteral("Xvfb did not start: ") + m_server.errorString();
        return;
    }
    QByteArray out;
    QDeadlineTimer deadline(10000);
    // Output can arrive in pieces, so reading goes on until a whole line is in or 10 s have
    // passed.
    while (!out.contains('\n') && !deadline.hasExpired()) {
        m_server.waitForReadyRead(200);
        out += m_server.readAllStandardOutput();
    }
    // After a timeout with no output this is empty, m_display stays unset and IsRunning is false;
    // output "5\n" becomes the display ":5".
    const QByteArray number = out.trimmed();
    if (number.isEmpty()) {
        m_error = QStringLiteral("Xvfb gave no display number");
        return;
    }
    m_display = u':' + QString::fromLatin1(number);
}

VirtualDisplay::~VirtualDisplay()
{
    StopProcess(m_server);
}

ProgramRun PrepareRun(const QTemporaryDir& tmp, const QString& display)
{
    ProgramRun run;
    run.executable = BinDir() + QStringLiteral("/quorvel");
    // These three folders become XDG_CONFIG_HOME, XDG_RUNTIME_DIR and HOME below, so the program
    // never writes into the real user's folders.
    for (const char* sub : {"config", "runtime", "home"}) {
        QDir(tmp.path()).mkpath(QLatin1String(sub));
    }
    // The runtime folder is limited to its owner (mode 0700), as the XDG base directory rules
    // require for XDG_RUNTIME_DIR.
    QFile::setPermissions(tmp.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    run.env = QProcessEnvironment::systemEnvironment();
    run.env.insert(QStringLiteral("XDG_CONFIG_HOME"), tmp.filePath(QStringLiteral("config")));
    run.env.insert(QStringLiteral("XDG_RUNTIME_DIR"), tmp.filePath(QStringLiteral("runtime")));
    run.env.insert(QStringLiteral("HOME"), tmp.filePath(QStringLiteral("home")));
    // Removing WAYLAND_DISPLAY keeps Qt from choosing a Wayland session of the machine; the
    // platform is forced just below.
    run.env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Without a display the program runs offscreen and DISPLAY is removed, so no real X server is
    // reached; with one, xcb and the given ":N" are set.
    if (display.isEmpty()) {
        run.env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        run.env.remove(QStringLiteral("DISPLAY"));
    } else {
        run.env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        run.env.insert(QStringLiteral("DISPLAY"), display);
    }
    return run;
}

int RunToEnd(const ProgramRun& run, int timeoutMs, QString* output)
{
    QProcess process;
    process.setProcessEnvironment(run.env);
    // Merged channels keep the program's stderr and stdout in the order it wrote them.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(run.executable, {});
    // On timeout the child is killed and reaped before -1 is returned, so no copy outlives the
    // call; output is then left untouched.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(2000);
        return -1;
    }
    if (output) {
        *output = QString::fromLocal8Bit(process.readAll());
    }
    // A crash is not a NormalExit, so it maps to -1 like a timeout and cannot be mistaken for exit
    // code 0.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString DataFolderOf(const ProgramRun& run)
{
    // Three cases, in this order: an existing XDG_CONFIG_HOME folder gives <xdg>/Quorvel; a set
    // but missing one gives the executable's folder when FindProgramFolder returns that same
    // folder after cleanPath; anything else gives $HOME/.config/Quorvel. With PrepareRun's
    // environment <tmp>/config exists, so the answer is <tmp>/config/Quorvel.
    const QString xdg = run.env.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (!xdg.isEmpty() && QFileInfo(xdg).isDir()) {
        return xdg + QStringLiteral("/Quorvel");
    }
    if (!xdg.isEmpty()) {
        // A portable copy keeps its files beside itself then; an installed one in the home.
        const QString executableFolder = QFileInfo(run.executable).absolutePath();
        if (qv::FindProgramFolder(executableFolder) == QDir::cleanPath(executableFolder)) {
            return executableFolder;
        }
    }
    return run.env.value(QStringLiteral("HOME")) + QStringLiteral("/.config/Quorvel");
}

bool StartAndWaitUntilRunning(QProcess& process, const ProgramRun& run, int timeoutMs)
{
    // The lock is <runtime>/Brelvon.lock when XDG_RUNTIME_DIR is set; otherwise it is the hidden
    // .Brelvon.lock in the data folder.
    const QString runtime = run.env.value(QStringLiteral("XDG_RUNTIME_DIR"));
    const QString dataFolder = DataFolderOf(run);
    const QString lockFile = runtime.isEmpty() ? dataFolder + QStringLiteral("/.Brelvon.lock")
                                               : runtime + QStringLiteral("/Brelvon.lock");
    const QString settingsFile = dataFolder + QStringLiteral("/Quorvel.ini");
    // This is checked before the start, because only a file that appears during this run shows
    // that start-up has finished.
    const bool settingsExisted = QFileInfo::exists(settingsFile);

    process.setProcessEnvironment(run.env);
    process.start(run.executable, {});
    // waitForStarted and the polling loop each get the full timeoutMs, so the whole call can take
    // up to twice that long.
    if (!process.waitForStarted(timeoutMs)) {
        return false;
    }
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // A program that ends early, such as a second copy that was turned away, stops the wait at
        // once instead of running out the clock.
        if (process.state() == QProcess::NotRunning) {
            return false;
        }
        // A save that would not change the file leaves it alone, so a file that was there
        // before tells nothing; a new one marks the end of start-up.
        const bool saved = settingsExisted || QFileInfo::exists(settingsFile);
        // Both conditions must hold on the same pass, which is checked every 20 ms.
        if (saved && HoldsLock(process.processId(), lockFile)) {
            return true;
        }
        QThread::msleep(20);
    }
    return false;
}

bool HoldsLock(qint64 pid, const QString& lockFile)
{
    struct stat st
    {
    };
    // Locks are matched by inode, so the file is stat'ed first; a missing lock file means there is
    // no lock.
    if (::stat(QFile::encodeName(lockFile).constData(), &st) != 0) {
        return false;
    }
    // Lines of /proc/locks: "1: FLOCK  ADVISORY  WRITE <pid> <major>:<minor>:<inode> 0 EOF".
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly)) {
        return false;
    }
    // Each needle carries its delimiters, so pid 12 does not match 123 and inode 45 does not match
    // 456; pid 812 and inode 4211 give " 812 " and ":4211 ".
    const QByteArray inode = ':' + QByteArray::number(quint64(st.st_ino)) + ' ';
    const QByteArray owner = ' ' + QByteArray::number(pid) + ' ';
    for (const QByteArray& line : locks.readAll().split('\n')) {
        // Only FLOCK lines count, so a POSIX lock on the same file by the same pid does not.
        if (line.contains("FLOCK") && line.contains(owner) && line.contains(inode)) {
            return true;
        }
    }
    return false;
}

int StopWith(QProcess& process, int signalNumber, int timeoutMs)
{
    // A process that has already ended gets no signal and reports -1, even if it exited normally.
    if (process.state() == QProcess::NotRunning) {
        return -1;
    }
    ::kill(static_cast<pid_t>(process.processId()), signalNumber);
    // If the signal does not end the process in time, it is killed and the result is -1, whether
    // the signal was ignored or only handled slowly.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(2000);
        return -1;
    }
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

CtlResult RunCtl(const QProcessEnvironment& env, const QStringList& args)
{
    QProcess ctl;
    ctl.setProcessEnvironment(env);
    // The tool comes from the same build folder as the program and runs in the environment it is
    // given.
    ctl.start(BinDir() + QStringLiteral("/quorvel-ctl"), args);
    CtlResult result;
    // After the 30 s timeout the default CtlResult comes back: exit code -1 with empty out and
    // err.
    if (!ctl.waitForFinished(30000)) {
        ctl.kill();
        ctl.waitForFinished(1000);
        return result;
    }
    result.exitCode = ctl.exitStatus() == QProcess::NormalExit ? ctl.exitCode() : -1;
    result.out = QString::fromUtf8(ctl.readAllStandardOutput());
    result.err = QString::fromUtf8(ctl.readAllStandardError());
    return result;
}

QStringList FolderState(const QString& folder)
{
    QStringList state;
    // Hidden and system entries and every subfolder are included; folders are listed as entries
    // themselves.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        state << QStringLiteral("%1 %2 %3")
                     .arg(info.filePath())
                     .arg(info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch());
    }
    // Sorting makes the result independent of QDirIterator's order, so an unchanged tree gives an
    // equal list.
    state.sort();
    return state;
}

QString EntryState(const QString& path)
{
    struct stat st
    {
    };
    // lstat describes a symbolic link itself, so a change to the link's target leaves this state
    // the same.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        return QStringLiteral("missing");
    }
    // The mode is shown in octal and the nanoseconds are padded to 9 digits, so 5 ns reads
    // .000000005 and the fraction keeps a fixed width.
    return QStringLiteral("inode %1, mode %2, %3 bytes, modified %4.%5")
        .arg(quint64(st.st_ino))
        .arg(st.st_mode, 0, 8)
        .arg(qint64(st.st_size))
        .arg(qint64(st.st_mtim.tv_sec))
        .arg(qint64(st.st_mtim.tv_nsec), 9, 10, QLatin1Char('0'));
}

bool AnswersOnTheBus(const QProcessEnvironment& env, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // The do-while makes at least one attempt even with a zero timeout, and a success that comes
    // only after the deadline still counts as false.
    do {
        if (RunCtl(env, {QStringLiteral("list")}).exitCode == 0) {
            return !deadline.hasExpired();
        }
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return false;
}

QString XdoTool(const QString& display, const QStringList& args)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("xdotool"), args);
    if (!tool.waitForFinished(10000)) {
        tool.kill();
        tool.waitForFinished(1000);
        // A timeout gives an empty answer, the same as a search that found nothing.
        return {};
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

QString WaitForNamedWindow(const QString& display, const QString& namePattern, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const QString ids =
            XdoTool(display, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                              QStringLiteral("--name"), namePattern});
        if (!ids.isEmpty()) {
            // xdotool search prints one window id per line; when several windows match, the first
            // is taken.
            return ids.split(u'\n').first();
        }
        QThread::msleep(100);
    }
    return {};
}

} // namespace qv::test
