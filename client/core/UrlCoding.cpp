/*
 * Converts text to and from percent-encoding and reads hexadecimal numbers, working on single
 * bytes with no knowledge of GBK character boundaries.
 */
#include "UrlCoding.h"

#include "Hex.h"

namespace client {

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_';
}

} // namespace

std::string URLDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // The bound admits an escape at the very end: in "%41", 0 + 2 < 3 holds and 4 * 16 + 1
        // gives 65, "A". In "%4" it fails and the "%" is copied.
        if (c == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 &&
            HexDigitValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
            i += 2;
        } else {
            out += c == '+' ? ' ' : c;
        }
    }
    return out;
}

std::int64_t HexToInt64(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && (digits.back() == 'H' || digits.back() == 'h')) digits.remove_suffix(1);
    std::uint64_t value = 0;
    for (char c : digits) {
        int d = HexDigitValue(c);
        if (d < 0) return 0;
        // "1FH" gives 1 * 16 + 15 = 31. Unsigned arithmetic wraps, so beyond 16 digits only the
        // last 16 count.
        value = value * 16 + static_cast<std::uint64_t>(d);
    }
    return static_cast<std::int64_t>(value);
}

std::string URLEncode(std::string_view text, bool spaceAsPlus) {
    std::string out;
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        if (isUnreserved(b)) {
            out += c;
        } else if (c == ' ') {
            out += spaceAsPlus ? "+" : "%20";
        } else {
            out += '%';
            AppendHexByte(out, b);
        }
    }
    return out;
}

} // namespace client
