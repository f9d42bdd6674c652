// Small helpers for the tests of the shared helpers: file bytes and modes, temporary files left
// in a folder, and running permission checks without root.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv::test {

inline QByteArray BytesOf(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// Writes the file directly, the way another program would.
inline bool PutBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return file.write(bytes) == bytes.size() && file.flush();
}

// Permission bits of the file itself (a symbolic link is not followed).
inline int ModeOf(const QString& fileName)
{
    struct stat st
    {
    };
    if (::lstat(QFile::encodeName(fileName).constData(), &st) != 0) {
        return -1;
    }
    return static_cast<int>(st.st_mode & 07777);
}

// Hidden files named like the temporary files of an atomic write (".name.XXXXXX") anywhere
// below the folder.
inline QStringList TemporaryFilesIn(const QString& folder)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.[A-Za-z0-9]{6}$"));
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (pattern.match(it.fileName()).hasMatch()) {
            found.append(it.filePath());
        }
    }
    return found;
}

// Permission checks mean nothing to root. When the tests run as root, such a test runs again in
// a copy of the test executable that has given up root (see RunTests).
inline constexpr char kUnprivilegedArg[] = "--unprivileged";
inline constexpr int kCannotDropRoot = 77;

inline bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

// Runs the current test function in an unprivileged copy of this executable and fails when the
// copy fails. Skips when root cannot be given up here.
inline void RunCurrentTestUnprivileged()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(
        QCoreApplication::applicationFilePath(),
        {QString::fromLatin1(kUnprivilegedArg), QString::fromLatin1(QTest::currentTestFunction())});
    QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished(5000);
        QFAIL("the unprivileged run did not finish");
    }
    const QByteArray output = child.readAll();
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == kCannotDropRoot) {
        QSKIP("running as root and unable to switch to an unprivileged user");
    }
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
}

// main() of a test executable that may be asked to run as an unprivileged user.
inline int RunTests(QObject& test, int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], kUnprivilegedArg) == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        const uid_t uid = nobody ? nobody->pw_uid : 65534;
        const gid_t gid = nobody ? nobody->pw_gid : 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 ||
            ::geteuid() == 0) {
            return kCannotDropRoot;
        }
        QStringList args{QString::fromLocal8Bit(argv[0])};
        for (int i = 2; i < argc; ++i) {
            args.append(QString::fromLocal8Bit(argv[i]));
        }
        return QTest::qExec(&test, args);
    }
    return QTest::qExec(&test, argc, argv);
}

} // namespace qv::test
