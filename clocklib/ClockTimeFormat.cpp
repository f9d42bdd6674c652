/*
 * Rewrites a QLocale time format by parsing it into tokens, editing the token list and writing it
 * back as a format string. Tokenize splits the format into literal text (quoted or not, with
 * neighbouring pieces merged), AM/PM markers and runs of one field letter. ClockTimeFormat edits
 * the list in a fixed order: it adds or removes seconds, then switches between twelve and 24
 * hours, then sets the hour's digit count. Serialize then quotes every literal that holds a letter
 * or a quote. Removals take the neighbouring separator with them, so no stray ":" or space is left
 * behind.
 */
#include "ClockTimeFormat.h"

#include <algorithm>
#include <vector>

namespace qv::clocklib {
namespace {

struct Token
{
    enum class Kind
    {
        Literal,
        Field,
        AmPm
    };
    Kind kind = Kind::Literal;
    QChar letter;  // Field: h, H, m, s, z or t
    int count = 0; // Field: how often the letter repeats
    QString text;  // Literal: the text shown; AmPm: the pattern as written ("AP", "a", ...)
};

using Tokens = std::vector<Token>;

bool IsField(const Token& token, QChar letter)
{
    return token.kind == Token::Kind::Field && token.letter == letter;
}

bool HasLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

void AppendLiteral(Tokens& tokens, const QString& text)
{
    // Merging keeps the text between two fields in one Literal token, so HourMinuteSeparator and
    // RemoveWithSeparator see a separator such as ": " as a single token.
    if (!tokens.empty() && tokens.back().kind == Token::Kind::Literal) {
        tokens.back().text += text;
    } else {
        tokens.push_back({Token::Kind::Literal, {}, 0, text});
    }
}

Tokens Tokenize(const QString& format)
{
    Tokens tokens;
    const qsizetype size = format.size();
    for (qsizetype i = 0; i < size;) {
        const QChar c = format[i];
        if (c == u'\'') {
            // Quoted text runs to the next lone quote; a doubled quote stands for one.
            QString text;
            qsizetype j = i + 1;
            // Two quotes next to each other outside quoted text stand for one literal quote, so
            // "''" gives "'".
            if (j < size && format[j] == u'\'') {
                AppendLiteral(tokens, QStringLiteral("'"));
                i = j + 1;
                continue;
            }
            while (j < size) {
                if (format[j] == u'\'') {
                    if (j + 1 < size && format[j + 1] == u'\'') {
                        text += u'\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                text += format[j++];
            }
            AppendLiteral(tokens, text);
            // An unclosed quote runs to the end of the format; j is then size and i becomes size +
            // 1, which still ends the loop.
            i = j + 1;
        } else if (c == u'a' || c == u'A') {
            // The marker is kept as written, so "AP", "ap", "Ap", "a" and "A" all survive. An "a"
            // not followed by "p" takes a single character, so "h:mm a" gives the AmPm text "a".
            const qsizetype length = (i + 1 < size && format[i + 1].toLower() == u'p') ? 2 : 1;
            tokens.push_back({Token::Kind::AmPm, {}, 0, format.mid(i, length)});
            i += length;
        } else if (QStringView(u"hHmszt").contains(c)) {
            qsizetype j = i;
            while (j < size && format[j] == c) {
                ++j;
            }
            // For "HH:mm" this gives Field H with count 2, then Literal ":", then Field m with
            // count 2.
            tokens.push_back({Token::Kind::Field, c, int(j - i), {}});
            i = j;
        } else {
            AppendLiteral(tokens, QString(c));
            ++i;
        }
    }
    return tokens;
}

QString Serialize(const Tokens& tokens)
{
    QString format;
    for (const Token& token : tokens) {
        switch (token.kind) {
        case Token::Kind::Field:
            format += QString(token.count, token.letter);
            break;
        case Token::Kind::AmPm:
            format += token.text;
            break;
        case Token::Kind::Literal:
            // Unquoted letters would be read back as fields, so a literal with a letter is quoted
            // and its quotes are doubled: the literal o'clock becomes 'o''clock'.
            if (HasLetter(token.text) || token.text.contains(u'\'')) {
                QString quoted = token.text;
                format += u'\'' + quoted.replace(u'\'', QStringLiteral("''")) + u'\'';
            } else {
                format += token.text;
            }
            break;
        }
    }
    // Whitespace left at either end by removals, or by the locale format, is dropped.
    return format.trimmed();
}

// Removes a token together with the separator that joined it to the rest: the text before it,
// or for a leading token (AM/PM first, as in Korean) the text after it.
void RemoveWithSeparator(Tokens& tokens, std::size_t index)
{
    tokens.erase(tokens.begin() + qsizetype(index));
    const auto isSeparator = [&](std::size_t i) {
        return i < tokens.size() && tokens[i].kind == Token::Kind::Literal &&
               !HasLetter(tokens[i].text);
    };
    // The separator before the token wins. For "h:mm:ss AP" with the seconds removed, the ":"
    // before "ss" goes and the result is "h:mm AP".
    if (index > 0 && isSeparator(index - 1)) {
        tokens.erase(tokens.begin() + qsizetype(index - 1));
    } else if (isSeparator(index)) {
        tokens.erase(tokens.begin() + qsizetype(index));
    }
}

template <typename Pred> void RemoveAllWithSeparator(Tokens& tokens, Pred pred)
{
    for (std::size_t i = tokens.size(); i-- > 0;) {
        if (pred(tokens[i])) {
            RemoveWithSeparator(tokens, i);
        }
    }
}

// The text between hours and minutes, when it is a plain separator such as ":" or ".".
QString HourMinuteSeparator(const Tokens& tokens)
{
    // Only a literal without letters counts. In "HH'h'mm" the text between the fields is "h", so
    // the default ":" is used.
    for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
        const bool hour = IsField(tokens[i], u'h') || IsField(tokens[i], u'H');
        if (hour && tokens[i + 1].kind == Token::Kind::Literal && IsField(tokens[i + 2], u'm')) {
            const QString& text = tokens[i + 1].text;
            if (!text.isEmpty() && !HasLetter(text)) {
                return text;
            }
        }
    }
    return QStringLiteral(":");
}

void AddSeconds(Tokens& tokens)
{
    const auto hasSeconds =
        std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return IsField(t, u's'); });
    const auto lastMinute = std::find_if(tokens.rbegin(), tokens.rend(),
                                         [](const Token& t) { return IsField(t, u'm'); });
    if (hasSeconds || lastMinute == tokens.rend()) {
        return;
    }
    const QString separator = HourMinuteSeparator(tokens);
    // base() of a reverse iterator points just past the token it refers to, so seconds land right
    // after the last minutes field. "h.mm AP" becomes "h.mm.ss AP", using the locale's "."
    // separator.
    const auto at = lastMinute.base();
    tokens.insert(at,
                  {{Token::Kind::Literal, {}, 0, separator}, {Token::Kind::Field, u's', 2, {}}});
}

void UseTwelveHours(Tokens& tokens)
{
    bool hasAmPm = false;
    for (Token& token : tokens) {
        if (IsField(token, u'H')) {
            // The hour becomes a one-digit twelve-hour field; the leadingZero step in
            // ClockTimeFormat may change the count afterwards.
            token = {Token::Kind::Field, u'h', 1, {}};
        }
        hasAmPm = hasAmPm || token.kind == Token::Kind::AmPm;
    }
    if (!hasAmPm) {
        // AM/PM is added at the end after a space, so "HH:mm" becomes "h:mm AP".
        AppendLiteral(tokens, QStringLiteral(" "));
        tokens.push_back({Token::Kind::AmPm, {}, 0, QStringLiteral("AP")});
    }
}

void UseTwentyFourHours(Tokens& tokens)
{
    for (Token& token : tokens) {
        if (IsField(token, u'h')) {
            // "h:mm AP" becomes "HH:mm": the AP marker goes with the space before it.
            token = {Token::Kind::Field, u'H', 2, {}};
        }
    }
    RemoveAllWithSeparator(tokens, [](const Token& t) { return t.kind == Token::Kind::AmPm; });
}

} // namespace

QString ClockTimeFormat(const QString& localeFormat, bool withSeconds,
                        std::optional<bool> twelveHour, std::optional<bool> leadingZero)
{
    Tokens tokens = Tokenize(localeFormat);
    if (withSeconds) {
        AddSeconds(tokens);
    } else {
        // Milliseconds go together with the seconds, each with its separator.
        RemoveAllWithSeparator(tokens,
                               [](const Token& t) { return IsField(t, u's') || IsField(t, u'z'); });
    }
    if (twelveHour) {
        // The format is switched only when its current form differs from the form asked for;
        // nullopt keeps the locale's choice.
        const bool localeTwelveHour = std::any_of(tokens.begin(), tokens.end(), [](const Token& t) {
            return t.kind == Token::Kind::AmPm || IsField(t, u'h');
        });
        if (*twelveHour && !localeTwelveHour) {
            UseTwelveHours(tokens);
        } else if (!*twelveHour && localeTwelveHour) {
            UseTwentyFourHours(tokens);
        }
    }
    if (leadingZero) {
        for (Token& token : tokens) {
            if (IsField(token, u'h') || IsField(token, u'H')) {
                // This applies to twelve-hour and 24-hour fields alike, after any switch above.
                token.count = *leadingZero ? 2 : 1;
            }
        }
    }
    return Serialize(tokens);
}

} // namespace qv::clocklib
