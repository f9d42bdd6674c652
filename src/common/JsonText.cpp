/*
 * Appends a QString to a byte array as a quoted JSON string, escaping its UTF-8 bytes one by one.
 */
#include "JsonText.h"

namespace qv {

void AppendJsonString(QByteArray& out, const QString& text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    // Bytes of multi-byte UTF-8 sequences are all 0x80 or above, so they pass through unchanged;
    // only ASCII quotes, backslashes and control bytes are rewritten.
    const QByteArray utf8 = text.toUtf8();
    for (const char byte : utf8) {
        const auto c = static_cast<unsigned char>(byte);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xf];
            } else {
                out += char(c);
            }
        }
    }
    out += '"';
}

} // namespace qv
