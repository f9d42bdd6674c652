#include "Autostart.h"

#include "common/AtomicFile.h"
#include "common/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace qv::Autostart {
namespace {

bool RemoveEntry(const QString& fileName, QString* error)
{
    // A dangling link exists too, and a link is removed itself, not what it points to.
    const QFileInfo info(fileName);
    if (!info.exists() && !info.isSymLink()) {
        return true;
    }
    QFile file(fileName);
    if (!file.remove()) {
        if (error) {
            *error = QCoreApplication::translate("qv::Autostart", "Unable to remove %1: %2")
                         .arg(fileName, file.errorString());
        }
        return false;
    }
    return true;
}

// Escapes of the Desktop Entry "string" type, applied to the whole Exec value.
QString EscapeString(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

QString Folder()
{
    const QString base = ConfigHome();
    return base.isEmpty() ? QString() : base + QStringLiteral("/autostart");
}

QString EntryFileName()
{
    const QString folder = Folder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/Tarnwick.desktop");
}

QString LiteEntryFileName()
{
    const QString folder = Folder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/TarnwickLite.desktop");
}

QString ExecValue(const QString& executable)
{
    // Inside double quotes only these four need a backslash; "%" starts a field code anywhere.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : executable) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
            quoted += u'\\';
        }
        quoted += c;
        if (c == u'%') {
            quoted += u'%';
        }
    }
    quoted += u'"';
    return EscapeString(quoted);
}

bool SetRunAtLogin(bool on, const QString& executable, QString* error)
{
    if (Folder().isEmpty()) {
        // With no configuration folder there is no entry to remove, and making the folder would
        // move the program's own files away from where they are.
        if (on && error) {
            *error = QCoreApplication::translate("qv::Autostart",
                                                 "the configuration folder %1 does not exist; "
                                                 "the login entry is not written")
                         .arg(qEnvironmentVariable("XDG_CONFIG_HOME"));
        }
        return !on;
    }
    if (!on) {
        return RemoveEntry(EntryFileName(), error);
    }
    const QString folder = Folder();
    if (!QDir().mkpath(folder)) {
        if (error) {
            *error = QCoreApplication::translate("qv::Autostart", "Unable to create the folder %1")
                         .arg(folder);
        }
        return false;
    }
    // The atomic write would follow a link and change whatever it points to.
    if (QFileInfo(EntryFileName()).isSymLink() && !RemoveEntry(EntryFileName(), error)) {
        return false;
    }
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Quorvel\n"
                                         "Comment=Alarm clock\n"
                                         "Exec=%1\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(ExecValue(executable));
    try {
        WriteFileAtomically(EntryFileName(), entry.toUtf8());
    } catch (const std::runtime_error& e) {
        if (error) {
            *error = QCoreApplication::translate("qv::Autostart", "Unable to write to %1: %2")
                         .arg(EntryFileName(), QString::fromUtf8(e.what()));
        }
        return false;
    }
    return RemoveEntry(LiteEntryFileName(), error);
}

} // namespace qv::Autostart
