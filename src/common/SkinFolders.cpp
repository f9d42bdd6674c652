#include "SkinFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <cstdio>

namespace qv {
namespace {

// Bounds a walk however the folders are laid out: a skins folder is the user's to fill, by
// download, archive or mistake.
constexpr int kMaxSkinFolders = 10000;

class Walker
{
public:
    QList<TSkinFolder> found;

    // The skins folders as they really are; a link is followed only to a folder inside one.
    void SetRoots(const QStringList& roots)
    {
        for (const QString& root : roots) {
            const QString real = root.isEmpty() ? QString() : QFileInfo(root).canonicalFilePath();
            if (!real.isEmpty()) {
                m_realRoots << (real.endsWith(u'/') ? real : real + u'/');
            }
        }
    }

    // realFolder: the folder's path with every link resolved.
    void Walk(const QString& folder, const QString& realFolder, int root, int depth)
    {
        if (depth > kMaxSkinDepth || m_full) {
            return;
        }
        const QFileInfoList entries =
            QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& entry : entries) {
            // Only a link needs resolving; below a resolved folder a plain one is its own path.
            const QString real = entry.isSymLink() ? entry.canonicalFilePath()
                                                   : realFolder + u'/' + entry.fileName();
            // A link that leads out of the skins folders (to "/", a home folder, another disk)
            // is no skin: the walk would go wherever it points, and a skin drawn from there
            // would be read from anywhere.
            if (real.isEmpty() || (entry.isSymLink() && !InsideRoots(real))) {
                continue;
            }
            if (found.size() >= kMaxSkinFolders) {
                m_full = true;
                std::fprintf(stderr, "quorvel: more than %d skin folders; stopped looking in %s\n",
                             kMaxSkinFolders, qPrintable(QDir::toNativeSeparators(folder)));
                return;
            }
            found.append({entry.fileName(), entry.filePath(), root, false});
            // Each real folder is walked once, however many links lead to it.
            if (!m_walked.contains(real)) {
                m_walked.insert(real);
                Walk(entry.filePath(), real, root, depth + 1);
                if (m_full) {
                    return;
                }
            }
        }
    }

    // Marks the skins folder as walked and gives its resolved path, empty when it is missing.
    QString Enter(const QString& rootFolder)
    {
        const QString real = QFileInfo(rootFolder).canonicalFilePath();
        if (!real.isEmpty()) {
            m_walked.insert(real);
        }
        return real;
    }

private:
    bool InsideRoots(const QString& real) const
    {
        const QString withSlash = real + u'/';
        return std::any_of(m_realRoots.begin(), m_realRoots.end(),
                           [&](const QString& root) { return withSlash.startsWith(root); });
    }

    QSet<QString> m_walked;
    QStringList m_realRoots;
    bool m_full = false;
};

// One walk per set of skins folders, until RescanSkinFolders: the list, the calendar's menu
// and every redraw read the same result.
struct Walked
{
    QList<TSkinFolder> folders;
    QHash<QString, QString> drawn; // name -> path of the folder drawn
};
QMutex cacheMutex;
QHash<QString, Walked> cache;

QList<TSkinFolder> Walk(const QStringList& roots)
{
    Walker walker;
    walker.SetRoots(roots);
    for (int i = 0; i < roots.size(); ++i) {
        const QString real = roots[i].isEmpty() ? QString() : walker.Enter(roots[i]);
        if (!real.isEmpty()) {
            walker.Walk(roots[i], real, i, 1);
        }
    }
    // The first of a name below the last root that has it: later roots win, and within a root
    // the first one found.
    QHash<QString, qsizetype> drawn;
    for (qsizetype i = 0; i < walker.found.size(); ++i) {
        const TSkinFolder& folder = walker.found[i];
        const auto it = drawn.constFind(folder.name);
        if (it == drawn.cend() || walker.found[*it].root < folder.root) {
            drawn.insert(folder.name, i);
        }
    }
    for (const qsizetype i : std::as_const(drawn)) {
        walker.found[i].drawn = true;
    }
    return walker.found;
}

QString WithSlash(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

// The walk of these roots, made now unless it was made before.
Walked WalkOnce(const QStringList& roots)
{
    const QString key = roots.join(u'\n');
    {
        QMutexLocker lock(&cacheMutex);
        const auto known = cache.constFind(key);
        if (known != cache.cend()) {
            return *known;
        }
    }
    Walked walked;
    walked.folders = Walk(roots);
    for (const TSkinFolder& folder : std::as_const(walked.folders)) {
        if (folder.drawn) {
            walked.drawn.insert(folder.name, folder.path);
        }
    }
    QMutexLocker lock(&cacheMutex);
    cache.insert(key, walked);
    return walked;
}

} // namespace

QList<TSkinFolder> FindSkinFolders(const QStringList& roots)
{
    return WalkOnce(roots).folders;
}

void RescanSkinFolders()
{
    QMutexLocker lock(&cacheMutex);
    cache.clear();
}

QString SkinFolderFor(const QStringList& roots, const QString& name)
{
    return name.isEmpty() ? QString() : WalkOnce(roots).drawn.value(name);
}

QString UserDataFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        const QString home = QDir::homePath();
        if (home.isEmpty() || home == QDir::rootPath()) {
            return {};
        }
        base = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(base + QStringLiteral("/quorvel"));
}

QString UserSkinsFolder()
{
    const QString folder = UserDataFolder();
    return folder.isEmpty() ? folder : folder + QStringLiteral("/skins/");
}

QString UserCalendarsFolder()
{
    const QString folder = UserDataFolder();
    return folder.isEmpty() ? folder : folder + QStringLiteral("/Calendars/");
}

QStringList SkinRoots(const QString& shippedSkinsFolder)
{
    return {WithSlash(shippedSkinsFolder), UserSkinsFolder()};
}

QStringList CalendarSkinRoots(const QString& shippedCalendarsFolder)
{
    return {WithSlash(shippedCalendarsFolder), UserCalendarsFolder()};
}

} // namespace qv
