#include "IniFile.h"

#include "AtomicFile.h"
#include "BoundedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutex>

#include <algorithm>
#include <ctime>
#include <map>
#include <sys/stat.h>

namespace qv {
namespace {

QString Fold(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

bool HasLineBreak(const QString& text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

std::optional<int> ParseInteger(const QString& text)
{
    QStringView s = QStringView(text).trimmed();
    bool negative = false;
    if (s.startsWith(u'-') || s.startsWith(u'+')) {
        negative = s.front() == u'-';
        s = s.mid(1);
    }
    bool ok = false;
    qint64 value = 0;
    if (s.startsWith(u"0x", Qt::CaseInsensitive)) {
        const QStringView digits = s.mid(2);
        // Only hex digits: the conversion itself would also take blanks and a sign.
        const bool allHex =
            !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
                return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f');
            });
        const uint hex = allHex ? digits.toUInt(&ok, 16) : 0;
        value = static_cast<qint32>(hex); // hexadecimal text is a 32-bit pattern
    } else if (!s.isEmpty() && s.front().isDigit()) {
        value = s.toLongLong(&ok, 10);
    }
    if (!ok) {
        return std::nullopt;
    }
    if (negative) {
        value = -value;
    }
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// IniDocument

IniDocument IniDocument::Parse(const QByteArray& bytes)
{
    if (bytes.size() > kMaxSectionLength) {
        throw std::length_error("an INI document longer than its line offsets reach");
    }
    IniDocument doc;
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF")) {
        view = view.sliced(3);
    }
    const QString text = QString::fromUtf8(view);
    // Each section keeps the stretch of the file after its header as its text, in one piece.
    qsizetype bodyStart = 0;
    const auto closeSection = [&](qsizetype bodyEnd) {
        if (!doc.m_sections.empty()) {
            Section& section = doc.m_sections.back();
            section.text = text.mid(bodyStart, bodyEnd - bodyStart);
            // A parse may stay cached all day: no room kept for lines that never come.
            section.entries.shrink_to_fit();
        }
    };
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0) {
            end = text.size();
        }
        qsizetype lineEnd = end;
        if (lineEnd > start && text.at(lineEnd - 1) == u'\r') {
            --lineEnd;
        }
        const QStringView line = QStringView(text).sliced(start, lineEnd - start);
        const qsizetype lineStart = start;
        start = end + 1;

        const QStringView trimmed = line.trimmed();
        if (trimmed.startsWith(u'[')) {
            closeSection(lineStart);
            bodyStart = std::min(start, text.size());
            qsizetype close = trimmed.indexOf(u']');
            if (close < 0) {
                close = trimmed.size();
            }
            Section section;
            section.name = trimmed.mid(1, close - 1).trimmed().toString();
            section.header = line.toString();
            doc.m_sections.push_back(std::move(section));
            continue;
        }
        if (doc.m_sections.empty()) {
            doc.m_preamble.push_back(line.toString());
        } else {
            Entry entry = Entry::Parse(line);
            entry.lineStart = static_cast<qint32>(lineStart - bodyStart);
            doc.m_sections.back().entries.push_back(entry);
        }
    }
    closeSection(text.size());
    doc.m_sections.shrink_to_fit();
    doc.Reindex();
    return doc;
}

IniDocument::Entry IniDocument::Entry::Parse(QStringView line)
{
    Entry entry;
    entry.lineLength = static_cast<qint32>(line.size());
    const qsizetype eq = line.indexOf(u'=');
    if (eq <= 0 || line.trimmed().startsWith(u';')) {
        return entry;
    }
    const QStringView key = line.first(eq).trimmed();
    const QStringView value = line.sliced(eq + 1).trimmed();
    if (key.isEmpty()) {
        return entry;
    }
    entry.keyStart = static_cast<qint32>(key.data() - line.data());
    entry.keyLength = static_cast<qint32>(key.size());
    if (!value.isEmpty()) {
        entry.valueStart = static_cast<qint32>(value.data() - line.data());
        entry.valueLength = static_cast<qint32>(value.size());
    }
    return entry;
}

void IniDocument::Section::ReplaceLine(int index, const QString& line)
{
    Entry& old = entries[size_t(index)];
    const qint32 delta = static_cast<qint32>(line.size()) - old.lineLength;
    text.replace(old.lineStart, old.lineLength, line);
    Entry entry = Entry::Parse(line);
    entry.lineStart = old.lineStart;
    old = entry;
    for (size_t e = size_t(index) + 1; e < entries.size(); ++e) {
        entries[e].lineStart += delta;
    }
}

void IniDocument::Section::InsertLine(int index, const QString& line)
{
    qsizetype at = text.size();
    if (size_t(index) < entries.size()) {
        at = entries[size_t(index)].lineStart;
    } else if (!text.isEmpty() && !text.endsWith(u'\n')) {
        text += u'\n'; // the file's last line had no line break
        at = text.size();
    }
    text.insert(at, line + u'\n');
    Entry entry = Entry::Parse(line);
    entry.lineStart = static_cast<qint32>(at);
    entries.insert(entries.begin() + index, entry);
    const qint32 shift = static_cast<qint32>(line.size()) + 1;
    for (size_t e = size_t(index) + 1; e < entries.size(); ++e) {
        entries[e].lineStart += shift;
    }
}

void IniDocument::Reindex()
{
    m_sectionIndex.clear();
    for (int i = 0; i < static_cast<int>(m_sections.size()); ++i) {
        Section& section = m_sections[i];
        section.keyCount =
            static_cast<int>(std::count_if(section.entries.begin(), section.entries.end(),
                                           [](const Entry& entry) { return entry.IsKey(); }));
        const QString folded = Fold(section.name);
        section.first = !m_sectionIndex.contains(folded);
        if (section.first) {
            m_sectionIndex.insert(folded, i);
        }
    }
}

QByteArray IniDocument::Serialize() const
{
    qsizetype length = 0;
    for (const QString& line : m_preamble) {
        length += line.size() + 1;
    }
    for (const Section& section : m_sections) {
        length += section.header.size() + 1;
        for (const Entry& entry : section.entries) {
            length += entry.lineLength + 1;
        }
    }
    QString out;
    out.reserve(length);
    for (const QString& line : m_preamble) {
        out += line;
        out += u'\n';
    }
    for (const Section& section : m_sections) {
        out += section.header;
        out += u'\n';
        for (const Entry& entry : section.entries) {
            out += section.Line(entry);
            out += u'\n';
        }
    }
    // The conversion reserves room for the worst case, three bytes a character; what is kept
    // (the cache holds it all day) is only what the text needs.
    QByteArray bytes = out.toUtf8();
    bytes.squeeze();
    return bytes;
}

int IniDocument::Section::FindKey(const QString& key) const
{
    const QStringView wanted = QStringView(key).trimmed();
    if (wanted.isEmpty()) {
        return -1;
    }
    // The first of duplicate keys wins, as readers have always seen it. Keys that match without
    // regard to case have the same length (case is folded one character at a time), so the
    // length rules out most keys before any character is compared.
    for (int e = 0; e < static_cast<int>(entries.size()); ++e) {
        if (entries[e].keyLength == wanted.size() &&
            Key(entries[e]).compare(wanted, Qt::CaseInsensitive) == 0) {
            return e;
        }
    }
    return -1;
}

const IniDocument::Section* IniDocument::FindSection(const QString& section) const
{
    const auto it = m_sectionIndex.constFind(Fold(section));
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections[*it];
}

IniDocument::SectionView IniDocument::View(const QString& section) const
{
    SectionView view;
    view.m_section = FindSection(section);
    return view;
}

std::optional<QString> IniDocument::SectionView::Value(const QString& key) const
{
    if (!m_section) {
        return std::nullopt;
    }
    const int e = m_section->FindKey(key);
    if (e < 0) {
        return std::nullopt;
    }
    return m_section->Value(m_section->entries[e]).left(kMaxValueLength).toString();
}

QString IniDocument::SectionView::ReadString(const QString& key, const QString& def) const
{
    return Value(key).value_or(def);
}

int IniDocument::SectionView::ReadInteger(const QString& key, int def) const
{
    const auto text = Value(key);
    if (!text) {
        return def;
    }
    return ParseInteger(*text).value_or(def);
}

bool IniDocument::SectionView::ReadBool(const QString& key, bool def) const
{
    return ReadInteger(key, def ? 1 : 0) != 0;
}

bool IniDocument::SectionView::Exists() const
{
    return m_section && m_section->keyCount > 0;
}

std::optional<QString> IniDocument::Value(const QString& section, const QString& key) const
{
    return View(section).Value(key);
}

QString IniDocument::ReadString(const QString& section, const QString& key,
                                const QString& def) const
{
    return View(section).ReadString(key, def);
}

int IniDocument::ReadInteger(const QString& section, const QString& key, int def) const
{
    return View(section).ReadInteger(key, def);
}

bool IniDocument::ReadBool(const QString& section, const QString& key, bool def) const
{
    return View(section).ReadBool(key, def);
}

QStringList IniDocument::SectionNames() const
{
    QStringList names;
    for (int i = 0; i < static_cast<int>(m_sections.size()); ++i) {
        const Section& s = m_sections[i];
        // Only the first of duplicate headers counts, and only while it holds a key.
        if (s.keyCount > 0 && s.first) {
            names.append(s.name);
        }
    }
    return names;
}

bool IniDocument::SectionExists(const QString& section) const
{
    return View(section).Exists();
}

QStringList IniDocument::Keys(const QString& section) const
{
    QStringList keys;
    if (const Section* s = FindSection(section)) {
        for (const Entry& entry : s->entries) {
            if (entry.IsKey()) {
                keys.append(s->Key(entry).toString());
            }
        }
    }
    return keys;
}

void IniDocument::SetValue(const QString& section, const QString& key, const QString& value)
{
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) {
        throw std::invalid_argument("a section name, key or value holds a line break");
    }
    if (section.trimmed().isEmpty() || section.contains(u']')) {
        throw std::invalid_argument("invalid section name");
    }
    if (key.trimmed().isEmpty() || key.contains(u'=') || key.trimmed().startsWith(u'[') ||
        key.trimmed().startsWith(u';')) {
        throw std::invalid_argument("invalid key name");
    }
    const QString storedValue = value.trimmed();
    const QString folded = Fold(section);
    auto it = m_sectionIndex.constFind(folded);
    if (it == m_sectionIndex.constEnd()) {
        Section s;
        s.name = section.trimmed();
        s.header = u'[' + s.name + u']';
        m_sections.push_back(std::move(s));
        it = m_sectionIndex.insert(folded, static_cast<int>(m_sections.size()) - 1);
    }
    Section& s = m_sections[*it];
    if (s.text.size() + key.size() + storedValue.size() + 2 > kMaxSectionLength) {
        throw std::invalid_argument("a section would grow longer than a file may be");
    }
    if (const int e = s.FindKey(key); e >= 0) {
        const QString line = s.Key(s.entries[e]).toString() + u'=' + storedValue;
        if (line != s.Line(s.entries[e])) {
            s.ReplaceLine(e, line);
            m_changed = true;
        }
        return;
    }
    m_changed = true;
    // A new key goes right after the section's last key, before any trailing blank lines.
    int insertAt = 0;
    for (int e = static_cast<int>(s.entries.size()) - 1; e >= 0; --e) {
        if (s.entries[e].IsKey()) {
            insertAt = e + 1;
            break;
        }
    }
    s.InsertLine(insertAt, key.trimmed() + u'=' + storedValue);
    ++s.keyCount;
}

void IniDocument::SetInteger(const QString& section, const QString& key, int value)
{
    SetValue(section, key, QString::number(value));
}

void IniDocument::SetBool(const QString& section, const QString& key, bool value)
{
    SetValue(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniDocument::EraseSection(const QString& section)
{
    const QString folded = Fold(section);
    const auto before = m_sections.size();
    std::erase_if(m_sections, [&](const Section& s) { return Fold(s.name) == folded; });
    if (m_sections.size() != before) {
        Reindex();
        m_changed = true;
    }
}

// ---------------------------------------------------------------------------------------------
// IniFile and its cache of parses

namespace {

struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileIdentity& o) const
    {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

FileIdentity IdentityOf(const struct stat& st)
{
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// File times advance in coarse steps, so two writes close together can leave the same identity.
// A parse is trusted without looking at the bytes only once the file has been quiet this long.
constexpr qint64 kQuietNanoseconds = 200'000'000;

bool QuietSince(const timespec& t)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const qint64 age =
        (qint64(now.tv_sec) - t.tv_sec) * 1'000'000'000 + (qint64(now.tv_nsec) - t.tv_nsec);
    return age > kQuietNanoseconds;
}

struct CachedParse
{
    FileIdentity identity;
    bool trusted = false;
    // The file's content while it is not trusted yet: a read then compares it, so that the parse
    // is kept when the file is as it was.
    QByteArray bytes;
    std::shared_ptr<const IniDocument> doc;
};

QMutex cacheMutex;
std::map<QString, CachedParse> cache;

const std::shared_ptr<const IniDocument>& EmptyDocument()
{
    static const auto empty = std::make_shared<const IniDocument>();
    return empty;
}

enum class LoadStatus
{
    Loaded,
    Missing,
    Refused, // there is something, but not a file whose bytes we could, or would, read
};

// Said once for each state of a file that is not read, not at every read of it.
std::map<QString, FileIdentity> toldRefusals;

void TellRefusal(const QString& fileName, const BoundedRead& read, qint64 limit)
{
    const FileIdentity identity = IdentityOf(read.status);
    const auto told = toldRefusals.find(fileName);
    if (told != toldRefusals.end() && told->second == identity) {
        return;
    }
    toldRefusals[fileName] = identity;
    qWarning("Quorvel: %s",
             qPrintable(QCoreApplication::translate("qv::IniFile", "%1 is not read: %2")
                            .arg(fileName, read.Reason(limit))));
}

// The parse of the file as it is now, reused from the cache only while the file is provably
// unchanged. A missing file, or one that is refused, gives an empty document; why it was
// refused is in refusal.
std::shared_ptr<const IniDocument> Load(const QString& fileName, qint64 limit, LoadStatus& status,
                                        BoundedRead* refusal = nullptr)
{
    const QByteArray path = QFile::encodeName(fileName);
    struct stat st = {};
    // The size is checked before the cache is asked: the same file may be read with another
    // limit elsewhere.
    if (::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= limit) {
        QMutexLocker lock(&cacheMutex);
        const auto it = cache.find(fileName);
        if (it != cache.end() && it->second.trusted && it->second.identity == IdentityOf(st)) {
            status = LoadStatus::Loaded;
            return it->second.doc;
        }
    }
    BoundedRead read = ReadBoundedFile(fileName, limit);
    if (read.result == BoundedRead::Result::Missing) {
        status = LoadStatus::Missing;
        return EmptyDocument();
    }
    if (read.result != BoundedRead::Result::Read) {
        status = LoadStatus::Refused;
        QMutexLocker lock(&cacheMutex);
        TellRefusal(fileName, read, limit);
        if (refusal) {
            *refusal = std::move(read);
        }
        return EmptyDocument();
    }

    status = LoadStatus::Loaded;
    QMutexLocker lock(&cacheMutex);
    toldRefusals.erase(fileName);
    CachedParse& entry = cache[fileName];
    if (!entry.doc || entry.bytes != read.bytes) {
        entry.doc = std::make_shared<const IniDocument>(IniDocument::Parse(read.bytes));
        entry.bytes = std::move(read.bytes);
    }
    entry.identity = IdentityOf(read.status);
    entry.trusted = QuietSince(read.status.st_mtim) && QuietSince(read.status.st_ctim);
    if (entry.trusted) {
        // From now on the file's identity tells whether it changed; its bytes were kept only to
        // tell that while it was too fresh to trust, and would be as large as the file all day.
        entry.bytes = QByteArray();
    }
    return entry.doc;
}

} // namespace

// No file larger than the offsets of a parse reach is ever read.
IniFile::IniFile(QString fileName, qint64 sizeLimit)
    : m_fileName(std::move(fileName)),
      m_sizeLimit(std::min<qint64>(sizeLimit, IniDocument::kMaxSectionLength))
{
}

void IniFile::ReleaseKeptContents()
{
    QMutexLocker lock(&cacheMutex);
    for (auto& [fileName, entry] : cache) {
        entry.bytes = QByteArray();
    }
}

std::shared_ptr<const IniDocument> IniFile::Read() const
{
    LoadStatus status = LoadStatus::Loaded;
    return Load(m_fileName, m_sizeLimit, status);
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    return Read()->ReadString(section, key, def);
}

int IniFile::ReadInteger(const QString& section, const QString& key, int def) const
{
    return Read()->ReadInteger(section, key, def);
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool def) const
{
    return Read()->ReadBool(section, key, def);
}

QStringList IniFile::SectionNames() const
{
    return Read()->SectionNames();
}

bool IniFile::SectionExists(const QString& section) const
{
    return Read()->SectionExists(section);
}

void IniFile::Update(const std::function<void(IniDocument&)>& edit)
{
    LoadStatus status = LoadStatus::Loaded;
    BoundedRead refusal;
    const auto current = Load(m_fileName, m_sizeLimit, status, &refusal);
    if (status == LoadStatus::Refused) {
        // Only a document read whole is ever written back: writing now would replace content
        // we never saw with next to nothing.
        const QString reason =
            refusal.result == BoundedRead::Result::Failed
                ? QCoreApplication::translate("qv::IniFile", "the file cannot be read")
                : refusal.Reason(m_sizeLimit);
        throw IniError(QCoreApplication::translate("qv::IniFile", "Unable to write to %1: %2")
                           .arg(m_fileName, reason)
                           .toStdString());
    }
    IniDocument changed = *current;
    changed.ClearChanged();
    try {
        edit(changed);
    } catch (const std::invalid_argument& e) {
        throw IniError(QCoreApplication::translate("qv::IniFile", "Unable to write to %1: %2")
                           .arg(m_fileName, QString::fromUtf8(e.what()))
                           .toStdString());
    }
    if (!changed.Changed()) {
        return; // nothing changes, and erasing from a missing file must not create it
    }
    const QByteArray bytes = changed.Serialize();
    if (bytes.size() > m_sizeLimit) {
        // What this program could not read back, it does not write.
        throw IniError(QCoreApplication::translate("qv::IniFile",
                                                   "Unable to write to %1: it would grow larger "
                                                   "than %2")
                           .arg(m_fileName, LimitText(m_sizeLimit))
                           .toStdString());
    }
    try {
        WriteFileAtomically(m_fileName, bytes);
    } catch (const std::runtime_error& e) {
        throw IniError(QCoreApplication::translate("qv::IniFile", "Unable to write to %1: %2")
                           .arg(m_fileName, QString::fromUtf8(e.what()))
                           .toStdString());
    }
    // Keep the parse we already have; the next read checks it against the file.
    QMutexLocker lock(&cacheMutex);
    CachedParse& entry = cache[m_fileName];
    entry.doc = std::make_shared<const IniDocument>(std::move(changed));
    entry.bytes = bytes;
    entry.trusted = false;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    Update([&](IniDocument& doc) { doc.SetValue(section, key, value); });
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    Update([&](IniDocument& doc) { doc.SetInteger(section, key, value); });
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    Update([&](IniDocument& doc) { doc.SetBool(section, key, value); });
}

void IniFile::EraseSection(const QString& section)
{
    Update([&](IniDocument& doc) { doc.EraseSection(section); });
}

} // namespace qv
