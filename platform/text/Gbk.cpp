/*
 * Walks GBK text by whole characters and converts it to and from UTF-8 with iconv. Cutting, case
 * folding and searching step by charWidthAt(), because the second byte of a GBK character can
 * equal an ASCII letter. Positions must therefore start on a character boundary. The conversions
 * share one loop that hands whatever iconv refuses to a callback; each thread keeps its own
 * converter for each direction.
 */
#include "Gbk.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace platform::text {

std::size_t charWidthAt(std::string_view s, std::size_t pos) {
    // A lead byte at the end of the text, or without a valid trail byte, counts as one byte, so a
    // walk never steps past the end.
    if (pos + 1 < s.size() && isLeadByte(static_cast<unsigned char>(s[pos])) &&
        isTrailByte(static_cast<unsigned char>(s[pos + 1])))
        return 2;
    return 1;
}

std::string_view cutBytes(std::string_view s, std::size_t maxBytes) {
    if (s.size() <= maxBytes) return s;
    std::size_t end = 0;
    while (end < s.size()) {
        std::size_t width = charWidthAt(s, end);
        // Stops before a character that would be split: two double-byte characters cut to 3 bytes
        // leave 2.
        if (end + width > maxBytes) break;
        end += width;
    }
    return s.substr(0, end);
}

namespace {

char foldLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char foldUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

template <typename Fold> std::string foldAscii(std::string_view s, Fold fold) {
    std::string out(s);
    for (std::size_t i = 0; i < out.size();) {
        std::size_t width = charWidthAt(out, i);
        // In the pair B0 41 the second byte looks like "A"; folding it would turn the character
        // into another one.
        if (width == 1) out[i] = fold(out[i]);
        i += width;
    }
    return out;
}

// Whether `needle` matches at `pos`, character by character.
bool matchesAt(std::string_view hay, std::size_t pos, std::string_view needle) {
    std::size_t i = pos, j = 0;
    while (j < needle.size()) {
        if (i >= hay.size()) return false;
        std::size_t wh = charWidthAt(hay, i), wn = charWidthAt(needle, j);
        // Keeps a needle that ends in a lone lead byte from matching the first half of a
        // double-byte character.
        if (wh != wn) return false;
        if (wh == 1) {
            if (foldLower(hay[i]) != foldLower(needle[j])) return false;
        } else if (hay.substr(i, 2) != needle.substr(j, 2)) {
            return false;
        }
        i += wh;
        j += wn;
    }
    return true;
}

} // namespace

std::string asciiLower(std::string_view s) {
    return foldAscii(s, foldLower);
}
std::string asciiUpper(std::string_view s) {
    return foldAscii(s, foldUpper);
}

bool holdsControlByte(std::string_view s) {
    return std::any_of(s.begin(), s.end(),
                       [](char c) { return isControlByte(static_cast<unsigned char>(c)); });
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    // matchesAt() only tests whether `b` begins there, so the sizes must be equal too.
    return a.size() == b.size() && matchesAt(a, 0, b);
}

namespace {

// The first match at or after `pos`, which must be a character boundary.
std::size_t findFromBoundary(std::string_view haystack, std::string_view needle, std::size_t pos) {
    // An empty needle matches at once, at `pos` itself.
    for (; pos + needle.size() <= haystack.size(); pos += charWidthAt(haystack, pos))
        if (matchesAt(haystack, pos, needle)) return pos;
    return std::string_view::npos;
}

} // namespace

std::size_t findNoCase(std::string_view haystack, std::string_view needle, std::size_t from) {
    if (from > haystack.size()) return std::string_view::npos;
    // Walk character by character from the start so `from` lands on a boundary.
    std::size_t pos = 0;
    // A `from` in the middle of a character moves to the next one: 1 becomes 2 when the text
    // starts with a double-byte character.
    while (pos < from)
        pos += charWidthAt(haystack, pos);
    return findFromBoundary(haystack, needle, pos);
}

std::string replaceAllNoCase(std::string_view s, std::string_view from, std::string_view to) {
    // An empty `from` would match at the same place forever.
    if (from.empty()) return std::string(s);
    // Only `s` is searched, never the output, so text that `to` brings in is not replaced again.
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    // A match ends on a character boundary, so the search goes on from there
    // and never walks the text before it again.
    for (std::size_t hit; (hit = findFromBoundary(s, from, pos)) != std::string_view::npos;
         pos = hit + from.size())
        out.append(s.substr(pos, hit - pos)).append(to);
    out.append(s.substr(pos));
    return out;
}

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; at a byte sequence it cannot take, lets `bad` write what
    // stands for it and answer how many bytes it takes.
    template <typename Bad> std::string run(std::string_view in, Bad bad) {
        // The converter is reused, so any state an earlier run left is cleared first.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        // Two GBK bytes usually become three in UTF-8: 10 bytes reserve 19. More text than that
        // still fits, as the string grows.
        out.reserve(in.size() * 3 / 2 + 4);
        char buffer[1024];
        char* src = const_cast<char*>(in.data());
        std::size_t left = in.size();
        while (left > 0) {
            char* dst = buffer;
            std::size_t room = sizeof buffer;
            std::size_t rc = iconv(cd_, &src, &left, &dst, &room);
            out.append(buffer, dst);
            // E2BIG only means that the buffer is full; iconv has moved src and left on, and the
            // next round continues there.
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
                // `bad` must answer at least 1, or the loop would not advance. The limit keeps
                // `left` from wrapping below zero.
                std::size_t n = std::min(left, bad(out, std::string_view(src, left)));
                src += n;
                left -= n;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

private:
    iconv_t cd_;
};

std::size_t utf8SequenceLength(std::string_view s) {
    auto c = static_cast<unsigned char>(s[0]);
    // Judged by the lead byte alone; a stray continuation byte (80 to BF) has length 1. The result
    // is never 0, which run() needs.
    std::size_t n = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    for (std::size_t i = 1; i < n; ++i)
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return i; // a broken sequence: drop only what belongs to it
    return n;
}

// The character a whole sequence of `length` bytes encodes.
char32_t utf8CodePoint(std::string_view s, std::size_t length) {
    static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    // The table is indexed by length and strips the length marker. E4 B8 AD gives 4, then 0x138,
    // then 0x4E2D.
    char32_t c = static_cast<unsigned char>(s[0]) & kLeadBits[length];
    for (std::size_t i = 1; i < length; ++i)
        c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return c;
}

} // namespace

bool isUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The shortest each length may encode.
        const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                  : 0;
        // Refuses stray continuation bytes, the leads C0, C1 and F5 upwards, and sequences that
        // are cut short.
        if (length == 0 || utf8SequenceLength(s.substr(i)) != length) return false;
        static constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
        const char32_t c = utf8CodePoint(s.substr(i), length);
        // Overlong forms, surrogates and values past the Unicode range are refused too: E0 80 80
        // decodes to 0, below the 0x800 that three bytes must reach.
        if (c < kShortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::string gbkToUtf8(std::string_view gbk) {
    thread_local Converter converter("UTF-8", "CP936");
    return converter.run(gbk, [](std::string& out, std::string_view) -> std::size_t {
        out.push_back('?');
        // Gives up a single byte, so the one after it is read afresh: 81 31 becomes "?1".
        return 1;
    });
}

std::string utf8ToGbk(std::string_view utf8) {
    return utf8ToGbk(utf8, [](std::string& gbk, char32_t) { gbk.push_back('?'); });
}

std::string utf8ToGbk(std::string_view utf8, const std::function<void(std::string& gbk, char32_t)>& unheld) {
    thread_local Converter converter("CP936", "UTF-8");
    return converter.run(utf8, [&unheld](std::string& out, std::string_view rest) {
        const std::size_t length = utf8SequenceLength(rest);
        const auto lead = static_cast<unsigned char>(rest[0]);
        // Tells a complete character that GBK lacks from broken input. F0 9F 98 80 reaches
        // `unheld` as 0x1F600; a cut-off E2 82 has length 2 instead of 3 and becomes one "?".
        const bool whole = lead >= 0xC0 && length == (lead < 0xE0 ? 2u : lead < 0xF0 ? 3u : 4u);
        if (whole)
            unheld(out, utf8CodePoint(rest, length));
        else
            out.push_back('?');
        return length;
    });
}

} // namespace platform::text
