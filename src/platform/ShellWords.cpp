/*
 * Splits a line into words in one pass, keeping the word being built and whether one has begun.
 * Blanks end a word; backslashes and quotes decide which characters reach it.
 */
#include "ShellWords.h"

namespace qv {

QStringList SplitShellWords(const QString& line)
{
    QStringList words;
    QString word;
    bool inWord = false; // also true for a word made only of quotes: "" is an empty argument
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line[i];
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
            if (inWord) {
                words.append(word);
                word.clear();
                inWord = false;
            }
            continue;
        }
        inWord = true;
        if (c == u'\\') {
            // A backslash as the last character adds nothing, but the word still counts as begun,
            // so a line of just a backslash gives one empty word.
            if (i + 1 < n) {
                ++i;
                // A backslash before a line break joins the lines.
                if (line[i] != u'\n') {
                    word += line[i];
                }
            }
        } else if (c == u'\'') {
            // Stops on the closing quote, which the outer loop's ++i then steps past; with no
            // closing quote it stops at the end.
            for (++i; i < n && line[i] != u'\''; ++i) {
                word += line[i];
            }
        } else if (c == u'"') {
            for (++i; i < n && line[i] != u'"'; ++i) {
                // Any other backslash stays as written: "a\b" gives a\b, while "a\"b" gives a"b.
                if (line[i] == u'\\' && i + 1 < n &&
                    QStringView(u"$`\"\\\n").contains(line[i + 1])) {
                    ++i;
                    // Both the backslash and the line break are dropped; continue moves past the
                    // line break.
                    if (line[i] == u'\n') {
                        continue;
                    }
                }
                word += line[i];
            }
        } else {
            word += c;
        }
    }
    if (inWord) {
        words.append(word);
    }
    return words;
}

} // namespace qv
