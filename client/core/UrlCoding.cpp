#include "UrlCoding.h"

namespace client {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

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
        if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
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
        int d = hexDigit(c);
        if (d < 0) return 0;
        value = value * 16 + static_cast<std::uint64_t>(d);
    }
    return static_cast<std::int64_t>(value);
}

std::string URLEncode(std::string_view text, bool spaceAsPlus) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        if (isUnreserved(b)) {
            out += c;
        } else if (c == ' ') {
            out += spaceAsPlus ? "+" : "%20";
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        }
    }
    return out;
}

} // namespace client
