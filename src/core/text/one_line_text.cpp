#include "text/one_line_text.h"

namespace tessalune {

namespace {

// The length of the well-formed UTF-8 sequence at the start of text, or 0
// when it does not start with one (overlong forms and surrogates included).
std::size_t Utf8Length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

void AppendHex(std::string& out, unsigned char byte) {
    constexpr char Digits[] = "0123456789abcdef";
    out += "\\x";
    out += Digits[byte >> 4];
    out += Digits[byte & 0xF];
}

// Control characters and bytes that are not UTF-8 as escapes; quotes and
// backslashes too when the text goes between quotes.
std::string Escaped(std::string_view text, bool escapeQuotes) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            const std::size_t length = Utf8Length(text.substr(i));
            // C1 controls (U+0080 to U+009F) are as unprintable as C0 ones.
            const bool control = length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0;
            if (length == 0 || control) {
                for (std::size_t k = 0; k < (control ? 2 : 1); ++k) AppendHex(out, static_cast<unsigned char>(text[i + k]));
                i += control ? 2 : 1;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
        case '"': out += escapeQuotes ? "\\\"" : "\""; break;
        case '\\': out += escapeQuotes ? "\\\\" : "\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (byte < 0x20 || byte == 0x7F)
                AppendHex(out, byte);
            else
                out += c;
        }
        ++i;
    }
    return out;
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string escaped = Escaped(text, true);
    if (escaped.size() <= MostQuotedBytes) return '"' + escaped + '"';
    // Cut where a character begins, and say how long the text was.
    std::size_t cut = MostQuotedBytes;
    while (cut > 0 && (static_cast<unsigned char>(escaped[cut]) & 0xC0) == 0x80) --cut;
    escaped.resize(cut);
    return '"' + escaped + "\"... (" + std::to_string(text.size()) + " bytes in all)";
}

std::string OneLine(std::string_view text) { return Escaped(text, false); }

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = Utf8Length(text.substr(i));
        if (length == 0) return false;
        i += length;
    }
    return true;
}


}  // namespace tessalune
