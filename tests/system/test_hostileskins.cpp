// The real program started over skin folders that a download, an archive or a mistake could
// leave: whatever they hold, it answers on the bus within seconds, shows its calendar and stays
// alive, names on stderr each file it leaves unread, and leaves the folders as they were.
#include "support/PrivateBus.h"
#include "support/ProgramProcess.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace qv::test;

namespace {

// How long start-up may take before the program counts as stuck; it answers in well under a
// second on an idle machine.
constexpr int kAnswerWithinMs = 10000;

// Makes the link's parent folder first, since QFile::link does not create folders. The && stops at
// the first failure, so the link is not tried if the folder cannot be made.
bool MakeLink(const QString& target, const QString& link)
{
    return QDir().mkpath(QFileInfo(link).path()) && QFile::link(target, link);
}

// A picture as large as a calendar may be, every other pixel transparent.
bool WriteCheckerboard(const QString& file)
{
    // 4096 × 4096 pixels at four bytes each is 64 MiB once decoded, however small the PNG ends up
    // on disk.
    QImage image(4096, 4096, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Format_ARGB32 keeps one 32-bit QRgb per pixel, so each scan line can be filled directly
        // as an array of width entries.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // (x + y) % 2 alternates along rows and columns. Pixel (0,0) is fully transparent and
            // (1,0) is opaque, so no two neighbours along a row or column match.
            line[x] = (x + y) % 2 ? qRgba(40, 60, 90, 255) : qRgba(0, 0, 0, 0);
        }
    }
    return QDir().mkpath(QFileInfo(file).path()) && image.save(file, "PNG");
}

// A file that says it holds 1 TB and takes a few KB of disk.
bool MakeTerabyteFile(const QString& file)
{
    // The temporary QFile lives to the end of the full expression, so the file exists and is still
    // open when truncate sets its length to 2^40 = 1,099,511,627,776 bytes without writing any
    // data.
    return QDir().mkpath(QFileInfo(file).path()) && QFile(file).open(QIODevice::WriteOnly) &&
           ::truncate(QFile::encodeName(file).constData(), qint64(1) << 40) == 0;
}

bool MakeFifo(const QString& file)
{
    // mkfifo fails if the name already exists. Opening a FIFO to read blocks until some writer
    // opens it, so a reader that opens it plainly never returns.
    return QDir().mkpath(QFileInfo(file).path()) &&
           ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0;
}

} // namespace

// Runs once per row of answersAndStaysAlive_data. Each row builds one hostile tree under a fresh
// temporary folder and starts the program over it.
class HostileSkinsTest : public QObject
{
    Q_OBJECT

private slots:
    // The tree strings are compared verbatim in answersAndStaysAlive to choose how the folders are
    // built, so a new row needs a matching branch there.
    void answersAndStaysAlive_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<bool>("showCalendar");
        // Files below the user's data folder that the program must name as left unread.
        QTest::addColumn<QStringList>("unread");
        QTest::addRow("a link to /") << "link to root" << false << QStringList();
        QTest::addRow("a link loop") << "link loop" << false << QStringList();
        QTest::addRow("1,000 calendar skins, each with a subfolder")
            << "thousand" << true << QStringList();
        QTest::addRow("a checkerboard calendar.png, the calendar shown")
            << "checkerboard" << true << QStringList();
        const QString skinIni = QStringLiteral("quorvel/skins/Gold/skin.ini");
        const QString configIni = QStringLiteral("quorvel/Calendars/Vista/config.ini");
        // Unread paths are relative to the folder passed as XDG_DATA_HOME, where the test prefixes
        // them with the data folder.
        QTest::addRow("a sparse 1 TB skin.ini under the default skin's name")
            << "terabyte skin.ini" << false << QStringList{skinIni};
        QTest::addRow("a FIFO in place of skin.ini")
            << "FIFO skin.ini" << false << QStringList{skinIni};
        QTest::addRow("a sparse 1 TB config.ini under the default calendar's name, the calendar "
                      "shown")
            << "terabyte config.ini" << true << QStringList{configIni};
        QTest::addRow("a FIFO in place of config.ini, the calendar shown")
            << "FIFO config.ini" << true << QStringList{configIni};
    }

    void answersAndStaysAlive()
    {
        QFETCH(QString, tree);
        QFETCH(bool, showCalendar);
        QFETCH(QStringList, unread);
        QTemporaryDir tmp;
        const QString data = tmp.filePath(QStringLiteral("data"));
        const QString calendars = data + QStringLiteral("/quorvel/Calendars");
        const QString skins = data + QStringLiteral("/quorvel/skins");
        // The last else takes every tree not named above, here the two config.ini rows.
        if (tree == QLatin1String("link to root")) {
            QVERIFY(MakeLink(QStringLiteral("/"), calendars + QStringLiteral("/Pack")));
            QVERIFY(MakeLink(QStringLiteral("/"), skins + QStringLiteral("/Pack")));
        } else if (tree == QLatin1String("link loop")) {
            // A/again points back at A, so a walk that follows links never reaches an end.
            QVERIFY(QDir().mkpath(calendars + QStringLiteral("/A")));
            QVERIFY(
                MakeLink(calendars + QStringLiteral("/A"), calendars + QStringLiteral("/A/again")));
            // Each MakeLink also creates the folder holding the link. This leaves B/to-c pointing
            // at C and C/to-b pointing at B, a loop of two steps.
            QVERIFY(MakeLink(skins + QStringLiteral("/B"), skins + QStringLiteral("/C/to-b")));
            QVERIFY(MakeLink(skins + QStringLiteral("/C"), skins + QStringLiteral("/B/to-c")));
        } else if (tree == QLatin1String("thousand")) {
            // Makes Skin0 to Skin999, each holding an empty images folder and no files.
            for (int i = 0; i < 1000; ++i) {
                QVERIFY(QDir().mkpath(calendars + QStringLiteral("/Skin%1/images").arg(i)));
            }
        } else if (tree == QLatin1String("checkerboard")) {
            // Under the default skin's name, so it is the one drawn.
            const QString vista = calendars + QStringLiteral("/Vista");
            QVERIFY(WriteCheckerboard(vista + QStringLiteral("/calendar.png")));
            // QFile::copy fails if the destination exists. The picture was written first, so the
            // folder is already there.
            QVERIFY(QFile::copy(BinDir() + QStringLiteral("/Calendars/Vista/config.ini"),
                                vista + QStringLiteral("/config.ini")));
        } else if (tree.endsWith(QLatin1String("skin.ini"))) {
            const QString ini = skins + QStringLiteral("/Gold/skin.ini");
            // The row name's prefix picks the kind: "FIFO skin.ini" gets a FIFO, "terabyte
            // skin.ini" a 1 TB file.
            QVERIFY(tree.startsWith(QLatin1String("FIFO")) ? MakeFifo(ini) : MakeTerabyteFile(ini));
        } else {
            // The shipped picture, so that only the configuration is hostile.
            const QString vista = calendars + QStringLiteral("/Vista");
            QVERIFY(QDir().mkpath(vista));
            QVERIFY(QFile::copy(BinDir() + QStringLiteral("/Calendars/Vista/calendar.png"),
                                vista + QStringLiteral("/calendar.png")));
            const QString ini = vista + QStringLiteral("/config.ini");
            QVERIFY(tree.startsWith(QLatin1String("FIFO")) ? MakeFifo(ini) : MakeTerabyteFile(ini));
        }
        // Both snapshots are taken before the program starts, so the comparisons after it stops
        // catch anything it wrote, removed or touched.
        const QStringList treeBefore = FolderState(data);
        QStringList unreadBefore;
        for (const QString& file : unread) {
            unreadBefore << EntryState(data + u'/' + file);
        }

        PrivateBus bus;
        QVERIFY2(bus.IsRunning(), qPrintable(bus.Error()));
        VirtualDisplay display;
        QVERIFY2(display.IsRunning(), qPrintable(display.Error()));
        ProgramRun run = PrepareRun(tmp, display.Display());
        run.env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.Address());
        // Pointing XDG_DATA_HOME at the prepared folder makes the program search quorvel/Calendars
        // and quorvel/skins under it.
        run.env.insert(QStringLiteral("XDG_DATA_HOME"), data);
        ChildProgram program;
        program.setProcessEnvironment(run.env);
        QByteArray said; // everything on its stderr so far
        // Each call appends what has arrived since the last call and returns everything seen so
        // far.
        const auto saidSoFar = [&] {
            QCoreApplication::processEvents(); // takes in what waits in the pipe
            return said += program.readAllStandardError();
        };
        QElapsedTimer started;
        started.start();
        program.start(run.executable, {});
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));

        // quorvel-ctl list exiting with 0 is taken as the program answering. qWaitFor calls it
        // repeatedly until it succeeds or 10000 ms pass.
        const auto answers = [&] {
            return RunCtl(run.env, {QStringLiteral("list")}).exitCode == 0;
        };
        QVERIFY2(QTest::qWaitFor(answers, kAnswerWithinMs),
                 qPrintable(QStringLiteral("no answer on the bus: start-up is stuck in the skin "
                                           "folders; stderr: ") +
                            QString::fromLocal8Bit(saidSoFar())));
        qInfo("first answer on the bus after %lld ms", started.elapsed());

        // After the calendar window appears, the bus is asked again to show that drawing the
        // hostile picture or configuration did not stall the program.
        if (showCalendar) {
            QCOMPARE(RunCtl(run.env, {QStringLiteral("calendar")}).exitCode, 0);
            QVERIFY(!WaitForNamedWindow(display.Display(), QStringLiteral("^Calendar$")).isEmpty());
            QVERIFY(answers());
        }
        QCOMPARE(program.state(), QProcess::Running);
        const QString told = QString::fromLocal8Bit(saidSoFar());
        for (const QString& file : unread) {
            // The trailing space requires the full path to be followed by more text. A name that
            // only begins with the expected path does not count.
            QVERIFY2(told.contains(QStringLiteral("Quorvel: ") + data + u'/' + file + u' '),
                     qPrintable(told));
        }
        QCOMPARE(StopWith(program, SIGTERM), 0);
        // Compared only after the program has ended, so writes made while shutting down are caught
        // too.
        QCOMPARE(FolderState(data), treeBefore);
        QStringList unreadAfter;
        for (const QString& file : unread) {
            unreadAfter << EntryState(data + u'/' + file);
        }
        QCOMPARE(unreadAfter, unreadBefore);
    }
};

// Gives the test a QCoreApplication, which processEvents and QProcess rely on. The program's
// windows live on the virtual display, not in this process.
QTEST_GUILESS_MAIN(HostileSkinsTest)
#include "test_hostileskins.moc"
