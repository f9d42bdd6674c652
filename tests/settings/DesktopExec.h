// Reads the Exec line of a desktop entry back into arguments, as a launcher following the
// Desktop Entry rules does: the "string" escapes first, then the quoting, "%%" last.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qv::test {

// Undoes the four Desktop Entry escapes \s, \n, \t and \r. After a backslash any other character
// is kept without the backslash, so a doubled backslash becomes one.
inline QString UnescapeDesktopString(const QString& value)
{
    QString out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // The bound check leaves a backslash that ends the value in place as a literal character.
        if (value[i] == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            out += next == u's'   ? QChar(u' ')
                   : next == u'n' ? QChar(u'\n')
                   : next == u't' ? QChar(u'\t')
                   : next == u'r' ? QChar(u'\r')
                                  : next;
        } else {
            out += value[i];
        }
    }
    return out;
}

// Only the last line starting with "Exec=" counts, because each match overwrites value; with no
// such line the result is an empty list. Only a plain space separates arguments here; a tab stays
// inside an argument.
inline QStringList ParseDesktopExec(const QByteArray& entry)
{
    QString value;
    for (const QString& line : QString::fromUtf8(entry).split(u'\n')) {
        if (line.startsWith(QLatin1String("Exec="))) {
            value = line.mid(5);
        }
    }
    const QString text = UnescapeDesktopString(value);
    QStringList args;
    QString current;
    bool inQuotes = false;
    // any marks that an argument has begun, so "" yields one empty argument while a run of spaces
    // yields none.
    bool any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c == u'"') {
                inQuotes = false;
            } else if (c == u'\\' && i + 1 < text.size()) {
                current += text[++i];
            } else {
                current += c;
            }
        } else if (c == u'"') {
            inQuotes = any = true;
        } else if (c == u' ') {
            if (any) {
                args << current;
            }
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any) {
        args << current;
    }
    // "%%" is turned into "%" only after splitting, so "100%%d" ends as "100%d"; other field codes
    // such as %f are left untouched.
    for (QString& arg : args) {
        arg.replace(QStringLiteral("%%"), QStringLiteral("%"));
    }
    return args;
}

} // namespace qv::test
