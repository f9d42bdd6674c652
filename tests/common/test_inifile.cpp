// The INI layer on real files: what reads return, what writes leave in the file byte for byte,
// which writes are refused, and that reads never serve a stale parse.
#include "CommonTestHelpers.h"

#include "common/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using qv::IniDocument;
using qv::LimitText;
namespace FileLimit = qv::FileLimit;
using qv::IniError;
using qv::IniFile;
using namespace qv::test;

using IniAction = std::function<void(IniFile&)>;
// Registers the std::function type with the meta-type system, so data tables can have an IniAction
// column and QFETCH can read it back.
Q_DECLARE_METATYPE(IniAction)

namespace {

// A null QByteArray in a table stands for "no such file".
const QByteArray kNoFile;

// Builds count copies of c. The reading table uses it for values at and past the 2047-character
// read limit.
QByteArray Repeated(char c, int count)
{
    return QByteArray(count, c);
}

// Counts what a folder watcher sees happen to one file name.
class FolderWatch
{
public:
    // Opens a non-blocking inotify instance on the folder for renames into it, in-place writes and
    // creations. If inotify_init1 fails, m_fd stays negative and IsValid reports it.
    explicit FolderWatch(const QString& folder)
    {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0) {
            ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(),
                                IN_MOVED_TO | IN_MODIFY | IN_CREATE);
        }
    }
    // Closing the descriptor also drops its watch.
    ~FolderWatch()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    bool IsValid() const { return m_fd >= 0; }

    // Events so far for the name: how often it was replaced by a rename, and how often it was
    // written in place.
    void Collect(const QByteArray& name, int& replaced, int& modified)
    {
        // Aligned for inotify_event so the reinterpret_cast below reads the header fields at a
        // proper alignment.
        alignas(inotify_event) char buffer[8192];
        // Drains every event queued since the watch began or since the last call. A non-blocking
        // read returns -1 once the queue is empty, which ends the loop.
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0) {
                return;
            }
            // Each record is a fixed header followed by len bytes of NUL-padded name, so adding
            // the header size and len reaches the next record.
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // Events with len 0 are about the watched folder itself and carry no name. The
                // comparison uses the NUL-terminated name.
                if (event->len > 0 && name == event->name) {
                    // The counts add to whatever the caller's ints already hold, so totals build
                    // up across calls; updateReplacesTheFile… expects 3 after two calls.
                    replaced += (event->mask & IN_MOVED_TO) ? 1 : 0;
                    modified += (event->mask & IN_MODIFY) ? 1 : 0;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_fd = -1;
};

} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT

private:
    // Recreated by init before every test function and data row, so each one starts in an empty
    // folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;

    // A null array leaves no file. An empty but non-null one writes an empty file, which is what
    // the "empty file gives the default" row needs.
    void SetFile(const QByteArray& bytes)
    {
        if (!bytes.isNull()) {
            QVERIFY(PutBytes(m_path, bytes));
        }
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("alarms.ini"));
    }

    // After each row, no temporary file of an interrupted or refused write may be left in the
    // folder. Then the folder is dropped.
    void cleanup()
    {
        const QStringList left = TemporaryFilesIn(m_dir->path());
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
        m_dir.reset();
    }

    // ---- reading ----------------------------------------------------------------------------

    void readString_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        const QByteArray alarm = "[Alarm1]\nType=Daily\nMessage=Tea#13time\nEmpty=\n";
        QTest::addRow("missing file gives the default") << kNoFile << "Alarm1"
                                                        << "Type"
                                                        << "def";
        QTest::addRow("empty file gives the default") << QByteArray("") << "Alarm1"
                                                      << "Type"
                                                      << "def";
        QTest::addRow("missing section") << alarm << "Alarm2"
                                         << "Type"
                                         << "def";
        QTest::addRow("missing key") << alarm << "Alarm1"
                                     << "Weeks"
                                     << "def";
        QTest::addRow("stored value") << alarm << "Alarm1"
                                      << "Type"
                                      << "Daily";
        // Section and key names match whatever their case, both in the request and in the file.
        QTest::addRow("section name in other case") << alarm << "ALARM1"
                                                    << "Type"
                                                    << "Daily";
        QTest::addRow("key name in other case") << alarm << "alarm1"
                                                << "tYPE"
                                                << "Daily";
        // Case-insensitive matching has to cover non-ASCII letters too, not just A to Z.
        QTest::addRow("non-ASCII key name in other case")
            << QByteArray("[A]\n\xc3\x84nderung=yes\n") << "a"
            << "\xc3\xa4NDERUNG"
            << "yes";
        QTest::addRow("empty value is not the default") << alarm << "Alarm1"
                                                        << "Empty"
                                                        << "";
        // Spaces and tabs around both the key and the value are dropped; blanks inside the value
        // stay.
        QTest::addRow("blanks around key and value")
            << QByteArray("[A]\n  Key \t=   spaced value  \t\n") << "A"
            << "key"
            << "spaced value";
        // Blanks outside the brackets and inside them around the name are dropped, so "[ A ]" is
        // section "A".
        QTest::addRow("blanks around the header") << QByteArray("  [ A ]  \nk=1\n") << "a"
                                                  << "k"
                                                  << "1";
        // Only the first '=' splits key from value; later ones belong to the value.
        QTest::addRow("equals sign inside the value")
            << QByteArray("[A]\nParamFile=-x=1 -y=2\n") << "A"
            << "ParamFile"
            << "-x=1 -y=2";
        // A line starting with ';' is a comment even when it looks like key=value.
        QTest::addRow("comment line is not a key") << QByteArray("[A]\n;k=commented\n") << "A"
                                                   << "k"
                                                   << "def";
        QTest::addRow("key before any section belongs to none")
            << QByteArray("k=stray\n[A]\nother=1\n") << "A"
            << "k"
            << "def";
        QTest::addRow("key of the next section is not found")
            << QByteArray("[A]\nx=1\n[B]\nk=2\n") << "A"
            << "k"
            << "def";
        // Of two keys that match without regard to case, the first wins. Writing replaces that
        // same first one.
        QTest::addRow("first of two equal keys") << QByteArray("[A]\nk=first\nK=second\n") << "A"
                                                 << "k"
                                                 << "first";
        // The CR of a CRLF line end is not part of the value, including on the last line.
        QTest::addRow("CRLF line ends") << QByteArray("[A]\r\nk=windows\r\nz=last\r\n") << "A"
                                        << "k"
                                        << "windows";
        QTest::addRow("CRLF last line") << QByteArray("[A]\r\nk=1\r\nz=last\r\n") << "A"
                                        << "z"
                                        << "last";
        // A UTF-8 byte order mark at the very start is skipped, so the first header is still
        // recognised.
        QTest::addRow("UTF-8 byte order mark before the first header")
            << QByteArray("\xEF\xBB\xBF[A]\nk=bom\n") << "A"
            << "k"
            << "bom";
        QTest::addRow("UTF-8 text") << QByteArray("[A]\nMessage=Grüße ☕\n") << "A"
                                    << "Message" << QString::fromUtf8("Grüße ☕");
        QTest::addRow("no line break at the end") << QByteArray("[A]\nk=last") << "A"
                                                  << "k"
                                                  << "last";
        // Reads return at most 2047 characters: a 2047-character value comes back whole, while a
        // 3000-character one comes back as its first 2047.
        QTest::addRow("value of 2047 characters is read whole")
            << "[A]\nk=" + Repeated('v', 2047) + "\n"
            << "A"
            << "k" << QString(Repeated('v', 2047));
        QTest::addRow("longer value is cut to 2047 characters")
            << "[A]\nk=" + Repeated('w', 3000) + "\n"
            << "A"
            << "k" << QString(Repeated('w', 2047));
    }

    // The default "def" is a value no row stores, so each check shows whether a stored value or
    // the default came back.
    void readString()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        SetFile(content);

        const IniFile ini(m_path);
        QCOMPARE(ini.ReadString(section, key, QStringLiteral("def")), expected);
        QCOMPARE(QFileInfo::exists(m_path), !content.isNull()); // reading creates nothing
    }

    // -99 marks a refused value: the whole text must be a 32-bit integer, decimal or hex with 0x
    // or 0X, and any sign must come before the prefix.
    void readInteger_data()
    {
        QTest::addColumn<QByteArray>("value"); // null: the key is missing
        QTest::addColumn<int>("expected");

        QTest::addRow("missing key") << kNoFile << -99;
        QTest::addRow("decimal") << QByteArray("42") << 42;
        QTest::addRow("negative") << QByteArray("-7") << -7;
        QTest::addRow("plus sign") << QByteArray("+5") << 5;
        QTest::addRow("zero") << QByteArray("0") << 0;
        QTest::addRow("largest") << QByteArray("2147483647") << 2147483647;
        // Written as -2147483647 - 1 because the literal 2147483648 does not fit an int before
        // negation.
        QTest::addRow("smallest") << QByteArray("-2147483648") << int(-2147483647 - 1);
        QTest::addRow("too large") << QByteArray("2147483648") << -99;
        QTest::addRow("too small") << QByteArray("-2147483649") << -99;
        QTest::addRow("far too large") << QByteArray("99999999999999999999999") << -99;
        QTest::addRow("hexadecimal") << QByteArray("0x1F") << 31;
        QTest::addRow("hexadecimal, capital X") << QByteArray("0X1f") << 31;
        QTest::addRow("negative hexadecimal") << QByteArray("-0x10") << -16;
        // Hex up to 32 bits is read as a bit pattern, so 0xFFFFFFFF gives -1. 0x100000000 needs 33
        // bits and is refused.
        QTest::addRow("hexadecimal 32-bit pattern") << QByteArray("0xFFFFFFFF") << -1;
        QTest::addRow("hexadecimal beyond 32 bits") << QByteArray("0x100000000") << -99;
        QTest::addRow("bare hexadecimal prefix") << QByteArray("0x") << -99;
        QTest::addRow("hexadecimal with a bad digit") << QByteArray("0x1G") << -99;
        QTest::addRow("blank inside hexadecimal") << QByteArray("0x 5") << -99;
        QTest::addRow("sign inside hexadecimal") << QByteArray("0x-5") << -99;
        QTest::addRow("word") << QByteArray("five") << -99;
        QTest::addRow("number then text") << QByteArray("12abc") << -99;
        QTest::addRow("decimal fraction") << QByteArray("1.5") << -99;
        QTest::addRow("empty") << QByteArray("") << -99;
        QTest::addRow("two signs") << QByteArray("+-5") << -99;
        QTest::addRow("blank inside") << QByteArray("1 2") << -99;
    }

    void readInteger()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, expected);
        // The missing-key row still writes a file with section A and another key, so only the key
        // is absent.
        SetFile(value.isNull() ? QByteArray("[A]\nother=1\n") : "[A]\nn=" + value + "\n");
        QCOMPARE(IniFile(m_path).ReadInteger(QStringLiteral("A"), QStringLiteral("n"), -99),
                 expected);
    }

    // A boolean reads as any integer ReadInteger accepts: zero is false, any other is true. Text
    // that is no integer, "true" included, gives the default. Each row runs with both defaults, so
    // only unparsed values follow def.
    void readBool_data()
    {
        QTest::addColumn<QByteArray>("value"); // null: the key is missing
        QTest::addColumn<bool>("def");
        QTest::addColumn<bool>("expected");

        for (const bool def : {false, true}) {
            const char* d = def ? "default true" : "default false";
            QTest::addRow("missing key, %s", d) << kNoFile << def << def;
            QTest::addRow("word, %s", d) << QByteArray("yes") << def << def;
            QTest::addRow("\"true\", %s", d) << QByteArray("true") << def << def;
            QTest::addRow("1, %s", d) << QByteArray("1") << def << true;
            QTest::addRow("0, %s", d) << QByteArray("0") << def << false;
            QTest::addRow("2, %s", d) << QByteArray("2") << def << true;
            QTest::addRow("-1, %s", d) << QByteArray("-1") << def << true;
            QTest::addRow("0x0, %s", d) << QByteArray("0x0") << def << false;
        }
    }

    void readBool()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, def);
        QFETCH(bool, expected);
        SetFile(value.isNull() ? QByteArray("[A]\nother=1\n") : "[A]\nb=" + value + "\n");
        QCOMPARE(IniFile(m_path).ReadBool(QStringLiteral("A"), QStringLiteral("b"), def), expected);
    }

    // Sections come in file order. A header without keys does not count, a header repeated in
    // another case merges under the first spelling, and lines before the first header belong to no
    // section.
    void sectionNames_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("names");

        QTest::addRow("missing file") << kNoFile << QStringList{};
        QTest::addRow("file order, not sorted")
            << QByteArray("[Alarm3]\nid=3\n[Alarm1]\nid=1\n[Alarm2]\nid=2\n")
            << QStringList{"Alarm3", "Alarm1", "Alarm2"};
        QTest::addRow("a section without keys does not exist")
            << QByteArray("[Alarm1]\nid=1\n[Alarm4]\n; only a comment\n\n[Alarm2]\nid=2\n")
            << QStringList{"Alarm1", "Alarm2"};
        QTest::addRow("a header repeated in other case is listed once")
            << QByteArray("[Alarm1]\nid=1\n[Alarm2]\nid=2\n[ALARM1]\nType=Once\n")
            << QStringList{"Alarm1", "Alarm2"};
        QTest::addRow("lines before the first header")
            << QByteArray("; written by hand\nstray=1\n\n[Alarm1]\nid=1\n")
            << QStringList{"Alarm1"};
    }

    // SectionExists is asked with lower-cased names to show case-insensitive lookup. Alarm4's
    // header has no keys, so it must not exist.
    void sectionNames()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, names);
        SetFile(content);

        const IniFile ini(m_path);
        QCOMPARE(ini.SectionNames(), names);
        for (const QString& name : names) {
            QVERIFY2(ini.SectionExists(name.toLower()), qPrintable(name));
        }
        QVERIFY(!ini.SectionExists(QStringLiteral("Alarm4")));
        QVERIFY(!ini.SectionExists(QStringLiteral("Alarm9")));
    }

    // ---- writing ----------------------------------------------------------------------------

    void writes_data()
    {
        QTest::addColumn<QByteArray>("before"); // null: no file
        QTest::addColumn<IniAction>("action");
        QTest::addColumn<QByteArray>("after"); // null: still no file

        // The captured const char* values point to string literals, which live for the whole
        // program, so the lambdas can run later in writes.
        auto write = [](const char* s, const char* k, const char* v) {
            return IniAction([=](IniFile& ini) {
                ini.WriteString(QString::fromUtf8(s), QString::fromUtf8(k), QString::fromUtf8(v));
            });
        };
        auto erase = [](const char* s) {
            return IniAction([=](IniFile& ini) { ini.EraseSection(QString::fromUtf8(s)); });
        };

        // Only the value on the key's own line changes; comments, blank lines and other sections
        // stay byte for byte.
        QTest::addRow("replacing a value keeps every other line")
            << QByteArray("; alarms\n[Alarm1]\nType=Once\n; note\nDateTime=45000.5\n\n"
                          "[Alarm2]\nType=Daily\n")
            << write("Alarm1", "DateTime", "45001")
            << QByteArray("; alarms\n[Alarm1]\nType=Once\n; note\nDateTime=45001\n\n"
                          "[Alarm2]\nType=Daily\n");
        // The key's and the header's stored spellings are kept; only the value is replaced.
        QTest::addRow("names in other case replace the stored key")
            << QByteArray("[Alarm1]\nOpenFile=a\nDayOfMonth=3\n")
            << write("ALARM1", "Dayofmonth", "4")
            << QByteArray("[Alarm1]\nOpenFile=a\nDayOfMonth=4\n");
        QTest::addRow("first of two equal keys is replaced")
            << QByteArray("[A]\nk=1\nk=2\n") << write("A", "K", "3")
            << QByteArray("[A]\nk=3\nk=2\n");
        // A new key goes right after the last key line of its section, ahead of the blank lines
        // that follow it, not at the section's very end.
        QTest::addRow("new key after the section's last key, before blank lines")
            << QByteArray("[A]\nx=1\n\n\n[B]\ny=2\n") << write("a", "RDateTime", "45002.25")
            << QByteArray("[A]\nx=1\nRDateTime=45002.25\n\n\n[B]\ny=2\n");
        // A missing final line break is added before the new key is appended.
        QTest::addRow("new key in a last section without a final line break")
            << QByteArray("[A]\nx=1") << write("A", "n", "5") << QByteArray("[A]\nx=1\nn=5\n");
        QTest::addRow("new key is not taken from a comment")
            << QByteArray("[A]\n;k=1\nx=0\n") << write("A", "k", "2")
            << QByteArray("[A]\n;k=1\nx=0\nk=2\n");
        QTest::addRow("new key is not taken from a line before the first header")
            << QByteArray("k=1\n[A]\nx=1\n") << write("A", "k", "2")
            << QByteArray("k=1\n[A]\nx=1\nk=2\n");
        // A new section is appended after everything, including the trailing blank line.
        QTest::addRow("new section at the end of the file")
            << QByteArray("[Alarm1]\nid=1\n\n") << write("Alarm2", "id", "2")
            << QByteArray("[Alarm1]\nid=1\n\n[Alarm2]\nid=2\n");
        // A header that exists but has no keys takes the new key in place, although SectionNames
        // does not list such a section.
        QTest::addRow("key goes under an existing header without keys")
            << QByteArray("[Alarm1]\nid=1\n[Alarm4]\n[Alarm2]\nid=2\n")
            << write("alarm4", "id", "4")
            << QByteArray("[Alarm1]\nid=1\n[Alarm4]\nid=4\n[Alarm2]\nid=2\n");
        QTest::addRow("first write creates the file")
            << kNoFile << write("Alarm1", "Type", "Once") << QByteArray("[Alarm1]\nType=Once\n");
        // On writing, the key and the value are trimmed of blanks just as on reading.
        QTest::addRow("value is stored without surrounding blanks")
            << kNoFile << write("A", " k ", "  padded value \t")
            << QByteArray("[A]\nk=padded value\n");
        QTest::addRow("UTF-8 value")
            << kNoFile << write("A", "Message", "Grüße ☕") << QByteArray("[A]\nMessage=Grüße ☕\n");
        // Booleans are stored as 1 and 0, integers in decimal. Writing n a second time replaces
        // its value where it already stands, ahead of on and off.
        QTest::addRow("integers and booleans") << kNoFile << IniAction([](IniFile& ini) {
            ini.WriteInteger(QStringLiteral("A"), QStringLiteral("n"), -42);
            ini.WriteBool(QStringLiteral("A"), QStringLiteral("on"), true);
            ini.WriteBool(QStringLiteral("A"), QStringLiteral("off"), false);
            ini.WriteInteger(QStringLiteral("A"), QStringLiteral("n"), 2147483647);
        }) << QByteArray("[A]\nn=2147483647\non=1\noff=0\n");
        // Erasing removes the header and every line up to the next header, comments and blank
        // lines included.
        QTest::addRow("erasing removes the header and all its lines")
            << QByteArray("[A]\nx=1\n[B]\ny=2\n; note\n\nz=3\n[C]\nw=4\n") << erase("b")
            << QByteArray("[A]\nx=1\n[C]\nw=4\n");
        // Every header matching the name without regard to case is removed with its lines.
        QTest::addRow("erasing removes a repeated header too")
            << QByteArray("[A]\nx=1\n[B]\ny=2\n[C]\nw=4\n[b]\nv=5\n") << erase("B")
            << QByteArray("[A]\nx=1\n[C]\nw=4\n");
        // Nothing to erase means no rewrite: the CRLF line ends stay exactly as they were.
        QTest::addRow("erasing a missing section leaves the file")
            << QByteArray("[A]\r\nx=1\r\n") << erase("B") << QByteArray("[A]\r\nx=1\r\n");
        QTest::addRow("erasing from a missing file does not create it")
            << kNoFile << erase("Alarm1") << kNoFile;
        // Once erased, a section written again is new and goes to the end of the file.
        QTest::addRow("erased section written again goes to the end")
            << QByteArray("[A]\nx=1\n[B]\ny=2\n") << IniAction([](IniFile& ini) {
                   ini.EraseSection(QStringLiteral("A"));
                   ini.WriteString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("9"));
               })
            << QByteArray("[B]\ny=2\n[A]\nx=9\n");
        // Update applies all the edits to one document and writes the result once.
        QTest::addRow("several edits in one update")
            << QByteArray("[Alarm1]\nid=1\n[Alarm2]\nid=2\n") << IniAction([](IniFile& ini) {
                   ini.Update([](IniDocument& doc) {
                       doc.EraseSection(QStringLiteral("Alarm1"));
                       doc.SetValue(QStringLiteral("Alarm2"), QStringLiteral("Type"),
                                    QStringLiteral("Once"));
                       doc.SetInteger(QStringLiteral("Alarm3"), QStringLiteral("id"), 3);
                       doc.SetBool(QStringLiteral("Alarm3"), QStringLiteral("Enabled"), true);
                   });
               })
            << QByteArray("[Alarm2]\nid=2\nType=Once\n[Alarm3]\nid=3\nEnabled=1\n");
        // In the rewritten file every line ends in LF, even those that had CRLF. Setting x twice
        // keeps only the last value, in x's original place.
        QTest::addRow("values that grow and shrink, then a new key, in one section")
            << QByteArray("[A]\r\nx=1\r\ny=22\r\n\r\n[B]\nz=3\n") << IniAction([](IniFile& ini) {
                   ini.Update([](IniDocument& doc) {
                       doc.SetValue(QStringLiteral("A"), QStringLiteral("x"),
                                    QStringLiteral("100000"));
                       doc.SetValue(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("2"));
                       doc.SetValue(QStringLiteral("A"), QStringLiteral("n"),
                                    QStringLiteral("new"));
                       doc.SetValue(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("7"));
                   });
               })
            << QByteArray("[A]\nx=7\ny=2\nn=new\n\n[B]\nz=3\n");
        // Writing the value already stored is expected to leave every byte as it is: the CRLF, the
        // blanks around '=' and the missing final line break.
        QTest::addRow("the same value again leaves the file as it is")
            << QByteArray("[A]\r\nx = 1\r\n[B]\ny=2") << write("B", "y", "2")
            << QByteArray("[A]\r\nx = 1\r\n[B]\ny=2");
    }

    void writes()
    {
        QFETCH(QByteArray, before);
        QFETCH(IniAction, action);
        QFETCH(QByteArray, after);
        SetFile(before);

        IniFile ini(m_path);
        action(ini);
        QCOMPARE(QFileInfo::exists(m_path), !after.isNull());
        QCOMPARE(BytesOf(m_path), after);
    }

    // A file with a byte order mark and CRLF lines, edited twice, must still parse to the same
    // sections, keys and values. The CR must not end up doubled.
    void writeIntoCrlfFileWithBomKeepsEveryValue()
    {
        SetFile("\xEF\xBB\xBF[A]\r\nx=1\r\ny=two words\r\n\r\n[B]\r\nz=3\r\n");
        IniFile ini(m_path);
        ini.WriteString(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("2"));
        ini.WriteString(QStringLiteral("A"), QStringLiteral("n"), QStringLiteral("new"));

        // Whatever line ends the file has now, a fresh parse of its bytes sees the same values.
        const IniDocument doc = IniDocument::Parse(BytesOf(m_path));
        QCOMPARE(doc.SectionNames(), (QStringList{"A", "B"}));
        QCOMPARE(doc.Keys(QStringLiteral("A")), (QStringList{"x", "y", "n"}));
        QCOMPARE(doc.ReadString(QStringLiteral("A"), QStringLiteral("x"), {}), QStringLiteral("1"));
        QCOMPARE(doc.ReadString(QStringLiteral("A"), QStringLiteral("y"), {}), QStringLiteral("2"));
        QCOMPARE(doc.ReadString(QStringLiteral("A"), QStringLiteral("n"), {}),
                 QStringLiteral("new"));
        QCOMPARE(doc.ReadString(QStringLiteral("B"), QStringLiteral("z"), {}), QStringLiteral("3"));
        QVERIFY(!BytesOf(m_path).contains("\r\r"));
    }

    // Writing has no 2047-character cap: all 3000 characters reach the file, while a read returns
    // 2047.
    void longValueIsStoredWhole()
    {
        IniFile ini(m_path);
        const QString value(3000, u'x');
        ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), value);
        QCOMPARE(BytesOf(m_path), "[A]\nk=" + value.toLatin1() + "\n");
        QCOMPARE(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), {}).size(), 2047);
    }

    // A write that would break the file's line structure is refused before anything is
    // written: the error names the file, and the file (or its absence) stays as it was.
    void refusedWrites_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<IniAction>("action");

        // Section, key and value are taken as QStrings by value, so rows can pass "" and a lone
        // "\r" inside a name.
        auto write = [](QString s, QString k, QString v) {
            return IniAction([=](IniFile& ini) { ini.WriteString(s, k, v); });
        };
        const QByteArray existing = "[Alarm1]\nMessage=old\n";
        // Every refused write is tried both on an existing file and where no file exists yet.
        for (const QByteArray& before : {existing, kNoFile}) {
            const char* where = before.isNull() ? "no file" : "existing file";
            QTest::addRow("LF in value, %s", where)
                << before << write("Alarm1", "Message", "line 1\nline 2");
            QTest::addRow("CR in value, %s", where)
                << before << write("Alarm1", "Message", "line 1\rline 2");
            QTest::addRow("CR LF in value, %s", where)
                << before << write("Alarm1", "Message", "line 1\r\nline 2");
            QTest::addRow("line break at the end of the value, %s", where)
                << before << write("Alarm1", "Message", "line 1\n");
            QTest::addRow("line break in key, %s", where)
                << before << write("Alarm1", "Mess\nage", "x");
            QTest::addRow("line break in section, %s", where)
                << before << write("Alarm1\r", "Message", "x");
            // An '=' in a key or a ']' in a section name would make the written line parse
            // differently, so both are refused.
            QTest::addRow("equals sign in key, %s", where) << before << write("Alarm1", "a=b", "x");
            QTest::addRow("closing bracket in section, %s", where)
                << before << write("Alarm]1", "Message", "x");
            // A key of blanks trims to nothing and is refused like an empty one.
            QTest::addRow("empty key, %s", where) << before << write("Alarm1", " ", "x");
            QTest::addRow("empty section, %s", where) << before << write("", "Message", "x");
            // A bad edit late in an Update refuses the whole update, so the valid first edit is
            // not written either.
            QTest::addRow("bad second edit of an update, %s", where)
                << before << IniAction([](IniFile& ini) {
                       ini.Update([](IniDocument& doc) {
                           doc.SetValue(QStringLiteral("Alarm1"), QStringLiteral("Message"),
                                        QStringLiteral("fine"));
                           doc.SetValue(QStringLiteral("Alarm2"), QStringLiteral("Message"),
                                        QStringLiteral("two\nlines"));
                       });
                   });
        }
    }

    // The IniError text must contain the path. Afterwards the file's bytes and the folder's
    // entries, with no temporary file, must match the state before.
    void refusedWrites()
    {
        QFETCH(QByteArray, before);
        QFETCH(IniAction, action);
        SetFile(before);

        IniFile ini(m_path);
        try {
            action(ini);
            QFAIL("the write was not refused");
        } catch (const IniError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(m_path), e.what());
        }
        QCOMPARE(QFileInfo::exists(m_path), !before.isNull());
        QCOMPARE(BytesOf(m_path), before.isNull() ? QByteArray() : before);
        QCOMPARE(
            QDir(m_dir->path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            before.isNull() ? QStringList{} : QStringList{"alarms.ini"});
    }

    // The watch starts after the first write so that write's events are not counted. A
    // five-section Update must show one rename onto alarms.ini and no in-place write; the
    // WriteString and EraseSection after it add one rename each, for 3 in all.
    void updateReplacesTheFileOnceAndNeverWritesInPlace()
    {
        IniFile ini(m_path);
        ini.WriteString(QStringLiteral("Alarm1"), QStringLiteral("id"), QStringLiteral("1"));
        FolderWatch watch(m_dir->path());
        QVERIFY(watch.IsValid());

        ini.Update([](IniDocument& doc) {
            for (int i = 1; i <= 5; ++i) {
                doc.SetInteger(QStringLiteral("Alarm%1").arg(i), QStringLiteral("id"), i);
                doc.SetValue(QStringLiteral("Alarm%1").arg(i), QStringLiteral("Type"),
                             QStringLiteral("Once"));
            }
        });
        int replaced = 0;
        int modified = 0;
        watch.Collect("alarms.ini", replaced, modified);
        QCOMPARE(replaced, 1);
        QCOMPARE(modified, 0);
        QCOMPARE(ini.SectionNames().size(), 5);

        ini.WriteString(QStringLiteral("Alarm2"), QStringLiteral("Type"), QStringLiteral("Daily"));
        ini.EraseSection(QStringLiteral("Alarm3"));
        watch.Collect("alarms.ini", replaced, modified);
        QCOMPARE(replaced, 3);
        QCOMPARE(modified, 0);
    }

    // Writing where the folder is missing is refused with the path in the error. The folder is not
    // created, and a read then gives the default.
    void writeIntoMissingFolderIsRefused()
    {
        const QString folder = m_dir->filePath(QStringLiteral("gone"));
        const QString path = folder + QStringLiteral("/alarms.ini");
        IniFile ini(path);
        try {
            ini.WriteString(QStringLiteral("Alarm1"), QStringLiteral("id"), QStringLiteral("1"));
            QFAIL("the write was not refused");
        } catch (const IniError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(path), e.what());
        }
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(ini.ReadString(QStringLiteral("Alarm1"), QStringLiteral("id"), {}), QString());
    }

    // A folder standing under the file's name reads as empty and refuses writes. It must still be
    // a folder afterwards, and empty.
    void folderInPlaceOfTheFileIsLeftAlone()
    {
        QVERIFY(QDir().mkdir(m_path));
        IniFile ini(m_path);
        QCOMPARE(ini.ReadString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("d")),
                 QStringLiteral("d"));
        QVERIFY_THROWS_EXCEPTION(IniError, ini.WriteString(QStringLiteral("A"), QStringLiteral("k"),
                                                           QStringLiteral("v")));
        QVERIFY(QFileInfo(m_path).isDir());
        QVERIFY(QDir(m_path).isEmpty());
    }

    // A file we cannot read might hold anything; replacing it would lose it.
    void unreadableFileIsNeverOverwritten()
    {
        // Permission bits don't stop root from reading, so under root the test is handed to
        // RunCurrentTestUnprivileged and this run returns.
        if (RunningAsRoot()) {
            RunCurrentTestUnprivileged();
            return;
        }
        const QByteArray content = "[Alarm1]\nid=1\nType=Once\n";
        SetFile(content);
        // Mode 0200: the owner may write but not read, so a read fails while a replacement could
        // still succeed.
        QVERIFY(QFile::setPermissions(m_path, QFile::WriteOwner));

        IniFile ini(m_path);
        // A failed read gives the default, just as a missing file does.
        QCOMPARE(
            ini.ReadString(QStringLiteral("Alarm1"), QStringLiteral("id"), QStringLiteral("d")),
            QStringLiteral("d"));
        try {
            ini.WriteString(QStringLiteral("Alarm2"), QStringLiteral("id"), QStringLiteral("2"));
            QFAIL("the write was not refused");
        } catch (const IniError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(m_path), e.what());
        }
        QVERIFY_THROWS_EXCEPTION(IniError, ini.EraseSection(QStringLiteral("Alarm1")));
        // The mode must be unchanged. Read permission is then restored only so the test can
        // compare the bytes.
        QCOMPARE(ModeOf(m_path), 0200);
        QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(BytesOf(m_path), content);
    }

    // Whatever stands under the name beyond what a file of its kind can be -- larger than the
    // limit of its kind, or no regular file at all -- is said once on stderr, naming it, reads
    // as empty, and is never written: it stays exactly as it was.
    void fileBeyondItsKindIsLeftAlone_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QString>("what"); // "over": sparse, one byte past the limit
        // Each limit constant is tried with a file one byte past it and with a FIFO. The sparse
        // terabyte file is tried once, with the smallest kind.
        const struct
        {
            const char* kind;
            qint64 limit;
        } kinds[] = {
            {"skin or calendar INI file", FileLimit::kSmallIni},
            {"settings file", FileLimit::kSettings},
            {"alarm file", FileLimit::kAlarms},
        };
        for (const auto& k : kinds) {
            QTest::addRow("%s, one byte over %s", k.kind, qPrintable(LimitText(k.limit)))
                << k.limit << "over";
            QTest::addRow("%s, a FIFO", k.kind) << k.limit << "fifo";
        }
        QTest::addRow("skin or calendar INI file, 1 TB on a few KB of disk")
            << FileLimit::kSmallIni << "terabyte";
    }

    void fileBeyondItsKindIsLeftAlone()
    {
        QFETCH(qint64, limit);
        QFETCH(QString, what);
        const QByteArray path = QFile::encodeName(m_path);
        const QByteArray head = "[Alarm1]\nid=1\n";
        // The FIFO is created with no writer, so it never has any content to read.
        if (what == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else {
            SetFile(head);
            // truncate extends the file with a hole, so it takes almost no disk space: limit + 1
            // bytes for "over", or 1 << 40 bytes, 1099511627776, for "terabyte".
            const qint64 size = what == QLatin1String("over") ? limit + 1 : qint64(1) << 40;
            QCOMPARE(::truncate(path.constData(), size), 0);
        }
        // Inode, mode, size, blocks and modification time are compared after the refused writes. A
        // replacement would change the inode, and filling the hole would change the blocks.
        struct stat before = {};
        QCOMPARE(::stat(path.constData(), &before), 0);

        const QRegularExpression note(QStringLiteral("^Quorvel: ") +
                                      QRegularExpression::escape(m_path) + QStringLiteral(" "));
        // ignoreMessage swallows exactly one matching warning, and failOnWarning then fails the
        // test on any further match. Together they require the warning exactly once over the three
        // reads below.
        QTest::ignoreMessage(QtWarningMsg, note);
        QTest::failOnWarning(note); // once, not at every read
        IniFile ini(m_path, limit);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(ini.ReadString(QStringLiteral("Alarm1"), QStringLiteral("id"),
                                    QStringLiteral("none")),
                     QStringLiteral("none"));
        }
        QCOMPARE(ini.SectionNames(), QStringList{});

        const IniAction writes[] = {
            [](IniFile& f) {
                f.WriteString(QStringLiteral("Alarm2"), QStringLiteral("id"), QStringLiteral("2"));
            },
            [](IniFile& f) { f.EraseSection(QStringLiteral("Alarm1")); },
        };
        for (const IniAction& write : writes) {
            try {
                write(ini);
                QFAIL("the write was not refused");
            } catch (const IniError& e) {
                QVERIFY2(QString::fromUtf8(e.what()).contains(m_path), e.what());
            }
        }

        struct stat after = {};
        QCOMPARE(::stat(path.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_blocks, before.st_blocks);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        // For "over", every byte is checked: the head and then zeros. For "terabyte", only the
        // first 4096 bytes are read.
        if (what == QLatin1String("over")) {
            QCOMPARE(BytesOf(m_path), head + QByteArray(limit + 1 - head.size(), '\0'));
        } else if (what == QLatin1String("terabyte")) {
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.read(4096), head + QByteArray(4096 - head.size(), '\0'));
        }
    }

    // A size can say less than the file holds (files under /proc say 0): the read still stops
    // one byte past the limit.
    void readStopsPastTheLimitWhateverTheSizeSays()
    {
        // /proc/self/status is not empty but reports size 0. With a limit of 64, the read must
        // still stop at 65 bytes and treat the file as over the limit: one warning and no
        // sections.
        const QString status = QStringLiteral("/proc/self/status");
        QCOMPARE(QFileInfo(status).size(), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Quorvel: ") +
                                                              QRegularExpression::escape(status) +
                                                              QStringLiteral(" ")));
        IniFile ini(status, 64);
        QCOMPARE(ini.Read()->SectionNames(), QStringList{});
    }

    // What the program could not read back, it does not write.
    void writeBeyondTheLimitIsRefused()
    {
        // With a limit of 64, the 8-byte content plus the new 66-byte line ("long=", 60 x's, LF)
        // would make 74 bytes, so the write is refused.
        const QByteArray content = "[A]\nk=1\n";
        SetFile(content);
        IniFile ini(m_path, 64);
        QCOMPARE(ini.ReadInteger(QStringLiteral("A"), QStringLiteral("k"), 0), 1);
        try {
            ini.WriteString(QStringLiteral("A"), QStringLiteral("long"), QString(60, u'x'));
            QFAIL("the write was not refused");
        } catch (const IniError& e) {
            QVERIFY2(QString::fromUtf8(e.what()).contains(m_path), e.what());
        }
        QCOMPARE(BytesOf(m_path), content);
        // After the refusal, the readable document still holds only k; the refused edit is not
        // kept in memory either.
        QCOMPARE(ini.Read()->Keys(QStringLiteral("A")), QStringList{"k"});
    }

    // The file system's refusals reach the caller as errors naming the file; nothing changes.
    void writeRefusedByPermissions_data()
    {
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<int>("folderMode");

        // A read-only file in a writable folder and a writable file in a read-only folder must
        // both refuse the write, even where a rename would have worked.
        QTest::addRow("read-only file") << 0444 << 0700;
        QTest::addRow("read-only folder") << 0600 << 0500;
    }

    void writeRefusedByPermissions()
    {
        if (RunningAsRoot()) {
            RunCurrentTestUnprivileged();
            return;
        }
        QFETCH(int, fileMode);
        QFETCH(int, folderMode);
        const QByteArray content = "[Alarm1]\nid=1\n";
        SetFile(content);
        const QByteArray file = QFile::encodeName(m_path);
        const QByteArray folder = QFile::encodeName(m_dir->path());
        QCOMPARE(::chmod(file.constData(), fileMode), 0);
        QCOMPARE(::chmod(folder.constData(), folderMode), 0);

        IniFile ini(m_path);
        QCOMPARE(ini.ReadInteger(QStringLiteral("Alarm1"), QStringLiteral("id"), 0), 1);
        QString error;
        try {
            ini.WriteString(QStringLiteral("Alarm1"), QStringLiteral("Type"), QStringLiteral("x"));
        } catch (const IniError& e) {
            error = QString::fromUtf8(e.what());
        }
        ::chmod(folder.constData(), 0700);
        QVERIFY2(error.contains(m_path), qPrintable(error));
        QCOMPARE(ModeOf(m_path), fileMode);
        QCOMPARE(BytesOf(m_path), content);
    }

    // The link's target is relative to the link's folder. The write must reach the target and
    // leave the link in place; a rename onto the link's name would have replaced it.
    void symbolicLinkIsKeptAndItsTargetWritten()
    {
        const QString real = m_dir->filePath(QStringLiteral("elsewhere/alarms-real.ini"));
        QVERIFY(QDir().mkpath(QFileInfo(real).path()));
        QVERIFY(PutBytes(real, "[Alarm1]\nid=1\n"));
        QVERIFY(QFile::link(QStringLiteral("elsewhere/alarms-real.ini"), m_path));

        IniFile ini(m_path);
        QCOMPARE(ini.ReadInteger(QStringLiteral("Alarm1"), QStringLiteral("id"), 0), 1);
        ini.WriteString(QStringLiteral("Alarm1"), QStringLiteral("Type"), QStringLiteral("Once"));

        QVERIFY(QFileInfo(m_path).isSymLink());
        QCOMPARE(BytesOf(real), QByteArray("[Alarm1]\nid=1\nType=Once\n"));
        QCOMPARE(ini.ReadString(QStringLiteral("Alarm1"), QStringLiteral("Type"), {}),
                 QStringLiteral("Once"));
    }

    // A newly created file gets mode 0600. An existing file's mode, here 0644, is kept when the
    // file is replaced.
    void fileModes()
    {
        IniFile ini(m_path);
        ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("1"));
        QCOMPARE(ModeOf(m_path), 0600);

        QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ReadGroup | QFile::ReadOther));
        ini.WriteString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("2"));
        QCOMPARE(ModeOf(m_path), 0644);
    }

    // ---- freshness --------------------------------------------------------------------------

    // Another program rewrites the file in place right after our own write or read: same size,
    // same inode. Where file time stamps are coarse, the rewrite usually gets the very time
    // stamps of the content before it, so only the bytes tell the two apart. Every read must
    // see it.
    void readSeesRewriteInPlaceByAnotherProgram_data()
    {
        QTest::addColumn<bool>("readBeforeRewrite");
        QTest::addColumn<bool>("keptContentsReleased");
        QTest::addRow("right after our write") << false << false;
        QTest::addRow("after our write and a read") << true << false;
        QTest::addRow("after our write, its copy let go") << false << true;
        QTest::addRow("after a read, the copy let go") << true << true;
    }

    // The counter is zero-padded to three digits, so "ours-007" and "them-007" have the same
    // length and the rewrite keeps the file size. Fifty rounds raise the chance of hitting equal
    // time stamps.
    void readSeesRewriteInPlaceByAnotherProgram()
    {
        QFETCH(bool, readBeforeRewrite);
        QFETCH(bool, keptContentsReleased);
        const QString s = QStringLiteral("Alarm1");
        const QString k = QStringLiteral("Type");
        IniFile ini(m_path);
        for (int i = 0; i < 50; ++i) {
            const QString ours = QStringLiteral("ours-%1").arg(i, 3, 10, QLatin1Char('0'));
            const QString theirs = QStringLiteral("them-%1").arg(i, 3, 10, QLatin1Char('0'));
            ini.WriteString(s, k, ours);
            const QByteArray written = BytesOf(m_path);
            if (readBeforeRewrite) {
                QCOMPARE(ini.ReadString(s, k, {}), ours);
            }
            if (keptContentsReleased) {
                // ReleaseKeptContents drops the kept copies; a read right after it must still
                // return our own value.
                IniFile::ReleaseKeptContents();
                QCOMPARE(ini.ReadString(s, k, {}), ours);
            }
            QByteArray external = written;
            external.replace(ours.toUtf8(), theirs.toUtf8());
            QCOMPARE(external.size(), written.size());
            QFile file(m_path);
            // ReadWrite opens without truncating, so the inode and size stay while only the bytes
            // change.
            QVERIFY(file.open(QIODevice::ReadWrite)); // in place: no truncation, same inode
            QCOMPARE(file.write(external), external.size());
            file.close();

            // Both the object that wrote and a fresh one must see the other program's value.
            QCOMPARE(ini.ReadString(s, k, {}), theirs);
            QCOMPARE(IniFile(m_path).ReadString(s, k, {}), theirs);
        }
    }

    // Each round another program renames a new file onto the name, giving a new inode. At the end
    // the file is removed, and reads must give the default and no sections.
    void readSeesReplacementByAnotherProgram()
    {
        const QString s = QStringLiteral("Alarm1");
        const QString k = QStringLiteral("Type");
        IniFile ini(m_path);
        for (int i = 0; i < 20; ++i) {
            ini.WriteString(s, k, QStringLiteral("ours-%1").arg(i, 2, 10, QLatin1Char('0')));
            QCOMPARE(ini.ReadString(s, k, {}),
                     QStringLiteral("ours-%1").arg(i, 2, 10, QLatin1Char('0')));
            const QString next = m_dir->filePath(QStringLiteral("next.ini"));
            QVERIFY(PutBytes(next, QStringLiteral("[Alarm1]\nType=them-%1\n")
                                       .arg(i, 2, 10, QLatin1Char('0'))
                                       .toUtf8()));
            QCOMPARE(::rename(QFile::encodeName(next).constData(),
                              QFile::encodeName(m_path).constData()),
                     0);
            QCOMPARE(ini.ReadString(s, k, {}),
                     QStringLiteral("them-%1").arg(i, 2, 10, QLatin1Char('0')));
        }
        QVERIFY(QFile::remove(m_path));
        QCOMPARE(ini.ReadString(s, k, QStringLiteral("gone")), QStringLiteral("gone"));
        QCOMPARE(ini.SectionNames(), QStringList{});
    }

    // A file that has been quiet for a while may be served from the cache; an edit that puts
    // back the old modification time (as copying tools do) must still be seen.
    void readSeesQuietFileEditedWithRestoredTime()
    {
        IniFile ini(m_path);
        ini.WriteString(QStringLiteral("Alarm1"), QStringLiteral("Type"), QStringLiteral("Daily"));
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The modification time is set an hour back, so the file counts as quiet long before the
        // reads.
        const QDateTime oldTime = QDateTime::currentDateTime().addSecs(-3600);
        QVERIFY(file.setFileTime(oldTime, QFileDevice::FileModificationTime));
        file.close();
        QThread::msleep(600); // let the file settle
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(ini.ReadString(QStringLiteral("Alarm1"), QStringLiteral("Type"), {}),
                     QStringLiteral("Daily"));
        }

        QVERIFY(file.open(QIODevice::ReadWrite));
        // "Type=Lunch" is as long as "Type=Daily", so the size stays 20 bytes. With the old time
        // restored as well, only the bytes differ from what was read before.
        QCOMPARE(file.write("[Alarm1]\nType=Lunch\n"), qint64(20));
        QVERIFY(file.flush());
        QVERIFY(file.setFileTime(oldTime, QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(QFileInfo(m_path).lastModified(), oldTime);

        QCOMPARE(ini.ReadString(QStringLiteral("Alarm1"), QStringLiteral("Type"), {}),
                 QStringLiteral("Lunch"));
    }

    // Read returns a document that keeps its content: later writes to the file change new reads,
    // not this one.
    void snapshotIsNotChangedByLaterWrites()
    {
        IniFile ini(m_path);
        ini.WriteString(QStringLiteral("Alarm1"), QStringLiteral("Type"), QStringLiteral("Once"));
        const auto before = ini.Read();
        ini.WriteString(QStringLiteral("Alarm1"), QStringLiteral("Type"), QStringLiteral("Daily"));
        ini.WriteString(QStringLiteral("Alarm2"), QStringLiteral("Type"), QStringLiteral("Weekly"));

        QCOMPARE(before->ReadString(QStringLiteral("Alarm1"), QStringLiteral("Type"), {}),
                 QStringLiteral("Once"));
        QCOMPARE(before->SectionNames(), QStringList{"Alarm1"});
        QCOMPARE(ini.Read()->SectionNames(), (QStringList{"Alarm1", "Alarm2"}));
    }
};

// RunTests, a helper, runs the test object with the command-line arguments.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestIniFile test;
    return RunTests(test, argc, argv);
}

#include "test_inifile.moc"
