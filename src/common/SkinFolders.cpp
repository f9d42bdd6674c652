#include "SkinFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace qv {
namespace {

class Walker
{
public:
    QList<TSkinFolder> found;

    void Walk(const QString& folder, int root, int depth)
    {
        if (depth > kMaxSkinDepth) {
            return;
        }
        const QFileInfoList entries =
            QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& entry : entries) {
            found.append({entry.fileName(), entry.filePath(), root, false});
            // Each real folder is walked once, however many links lead to it.
            const QString real = entry.canonicalFilePath();
            if (!real.isEmpty() && !m_walked.contains(real)) {
                m_walked.insert(real);
                Walk(entry.filePath(), root, depth + 1);
            }
        }
    }

    void Enter(const QString& rootFolder)
    {
        const QString real = QFileInfo(rootFolder).canonicalFilePath();
        if (!real.isEmpty()) {
            m_walked.insert(real);
        }
    }

private:
    QSet<QString> m_walked;
};

QString WithSlash(const QString& folder)
{
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

QList<TSkinFolder> FindSkinFolders(const QStringList& roots)
{
    Walker walker;
    for (int i = 0; i < roots.size(); ++i) {
        if (!roots[i].isEmpty()) {
            walker.Enter(roots[i]);
            walker.Walk(roots[i], i, 1);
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

QString SkinFolderFor(const QStringList& roots, const QString& name)
{
    if (name.isEmpty()) {
        return {};
    }
    for (const TSkinFolder& folder : FindSkinFolders(roots)) {
        if (folder.drawn && folder.name == name) {
            return folder.path;
        }
    }
    return {};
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
