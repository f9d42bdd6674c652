// Text files of the INI kind: "[Section]" header lines followed by "Key=Value" lines.
//
// Section and key names match without regard to case. Writing a key replaces its value in
// place; a new key goes to the end of its section and a new section to the end of the file.
// A section exists only while it holds at least one key. Values read back up to 2,047
// characters. Every write replaces the whole file atomically (temporary file in the same
// folder, fsync, rename), so a crash leaves the old file or the new one, never a torn one.
// Each file has a size limit: a larger file, or anything but a regular file, is neither read
// nor ever written.
#pragma once

#include "BoundedFile.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace qv {

// A write that could not be made; the text names the file. Nothing was changed.
class IniError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One parsed file, kept line by line so that writing changes only what it must.
class IniDocument
{
    struct Section;

public:
    static constexpr qsizetype kMaxValueLength = 2047;
    // What a section's text may hold in memory, in UTF-16 units; far above any file's limit,
    // and half of what the 32-bit offsets of its lines reach.
    static constexpr qsizetype kMaxSectionLength = 0x3FFF'FFFF;

    IniDocument() = default;
    static IniDocument Parse(const QByteArray& bytes);
    QByteArray Serialize() const;

    // The value as stored (trimmed, at most kMaxValueLength characters), or nothing.
    std::optional<QString> Value(const QString& section, const QString& key) const;
    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    // Decimal, or hexadecimal with a "0x" prefix; anything else (also out of range) gives def.
    int ReadInteger(const QString& section, const QString& key, int def) const;
    // An integer other than 0 is true; text that is not a number gives def.
    bool ReadBool(const QString& section, const QString& key, bool def) const;

    // Reads many keys of one section, having found the section once.
    class SectionView
    {
    public:
        std::optional<QString> Value(const QString& key) const;
        QString ReadString(const QString& key, const QString& def) const;
        int ReadInteger(const QString& key, int def) const;
        bool ReadBool(const QString& key, bool def) const;
        // Whether the section holds at least one key.
        bool Exists() const;

    private:
        friend class IniDocument;
        const Section* m_section = nullptr;
    };
    SectionView View(const QString& section) const;

    // Whether an edit since the parse changed what Serialize gives.
    bool Changed() const { return m_changed; }
    void ClearChanged() { m_changed = false; }

    // Names of the sections that hold at least one key, in file order, each once.
    QStringList SectionNames() const;
    bool SectionExists(const QString& section) const;
    QStringList Keys(const QString& section) const;

    // Throws std::invalid_argument when a name or value would break the file's structure
    // (a line break anywhere, "=" in a key, "]" in a section name, an empty name) or make the
    // section longer than kMaxSectionLength.
    void SetValue(const QString& section, const QString& key, const QString& value);
    void SetInteger(const QString& section, const QString& key, int value);
    void SetBool(const QString& section, const QString& key, bool value);
    void EraseSection(const QString& section);

private:
    // A line of a section, as offsets into the section's text: a parse that stays cached all
    // day holds each section's text once, not each of its lines as a string of its own.
    // 32 bits are enough: a file is parsed only within its size limit (FileLimit, 64 MiB at
    // most, and UTF-8 never decodes to more UTF-16 units than it has bytes), and SetValue
    // refuses to let a section grow past kMaxSectionLength.
    struct Entry
    {
        qint32 lineStart = 0; // in the section's text
        qint32 lineLength = 0;
        qint32 keyStart = 0;  // in the line
        qint32 keyLength = 0; // 0 for comments, blanks and other non-key lines
        qint32 valueStart = 0;
        qint32 valueLength = 0;

        // The key and value of a line, its start left at 0.
        static Entry Parse(QStringView line);
        bool IsKey() const { return keyLength > 0; }
    };
    struct Section
    {
        QString name;
        QString header;
        QString text; // the lines, as read or written
        std::vector<Entry> entries;
        int keyCount = 0;
        bool first = true; // not a later header of a name that came before

        QStringView Line(const Entry& e) const
        {
            return QStringView(text).sliced(e.lineStart, e.lineLength);
        }
        QStringView Key(const Entry& e) const { return Line(e).sliced(e.keyStart, e.keyLength); }
        QStringView Value(const Entry& e) const
        {
            return Line(e).sliced(e.valueStart, e.valueLength);
        }
        // The first entry with this key, or -1. Sections hold a few dozen keys at most, so a
        // scan costs less than an index would in memory: many files stay parsed all day.
        int FindKey(const QString& key) const;
        void ReplaceLine(int index, const QString& line);
        void InsertLine(int index, const QString& line);
    };

    const Section* FindSection(const QString& section) const;
    void Reindex();

    bool m_changed = false;
    std::vector<QString> m_preamble; // lines before the first section header
    std::vector<Section> m_sections;
    QHash<QString, int> m_sectionIndex; // folded name -> first section with that name
};

// An INI file on disk. Reads see every write made before them, by this program or another;
// a parse is reused only while the file is provably unchanged.
class IniFile
{
public:
    // sizeLimit: the largest file read (FileLimit); the default suits a skin's INI file and the
    // program's own small data files.
    explicit IniFile(QString fileName, qint64 sizeLimit = FileLimit::kSmallIni);

    const QString& FileName() const { return m_fileName; }
    qint64 SizeLimit() const { return m_sizeLimit; }

    // The whole file as it is now; a missing file reads as an empty one, and so does one that
    // is larger than the limit or no regular file (said once on stderr). Use one snapshot to
    // read many keys consistently.
    std::shared_ptr<const IniDocument> Read() const;

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    QStringList SectionNames() const;
    bool SectionExists(const QString& section) const;

    // Each write is one atomic replacement of the file; a refused write throws IniError
    // ("Unable to write to <file>: ...") and leaves the file as it was. A file that could not be
    // read is never written, nor is a result larger than the limit.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void EraseSection(const QString& section);
    // Applies all edits to the current content and writes the result as one replacement.
    void Update(const std::function<void(IniDocument&)>& edit);

    // Lets go of the file contents kept to recognise a freshly written file as unchanged (as
    // large as the files themselves). Only costs the next read of such a file a parse; for
    // when the program goes quiet.
    static void ReleaseKeptContents();

private:
    QString m_fileName;
    qint64 m_sizeLimit;
};

} // namespace qv
