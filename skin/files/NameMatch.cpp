/*
 * Matches names against masks with "*", "?" and "[...]" sets, and splits lists of masks.
 * MatchesMask hands over to matchFrom, which walks name and mask together, calling itself for "*"
 * and matchSet for "[". All of it works on bytes and folds only ASCII letters, so "?" takes one
 * byte, not one multi-byte character.
 */
#include "NameMatch.h"

namespace skin {

namespace {

char foldByte(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Matches one "[...]" set at mask[m] (just after "["); sets `end` to the
// position after "]". A set without "]" is taken literally.
bool matchSet(std::string_view mask, std::size_t m, char c, std::size_t& end) {
    // The search starts one past the first member, so "[]a]" is a set of "]" and "a".
    const std::size_t close = mask.find(']', m + 1);
    if (close == std::string_view::npos) {
        end = std::string_view::npos;
        return false;
    }
    end = close + 1;
    bool negate = false;
    if (mask[m] == '!') {
        negate = true;
        ++m;
    }
    bool found = false;
    for (std::size_t i = m; i < close; ++i) {
        // A range needs a byte on both sides of the "-": in "[a-]" it is an ordinary member.
        if (i + 2 < close && mask[i + 1] == '-') {
            found = found || (c >= foldByte(mask[i]) && c <= foldByte(mask[i + 2]));
            i += 2;
        } else {
            found = found || c == foldByte(mask[i]);
        }
    }
    return found != negate;
}

bool matchFrom(std::string_view name, std::size_t n, std::string_view mask, std::size_t m) {
    while (m < mask.size()) {
        const char p = mask[m];
        if (p == '*') {
            // Includes rest == name.size(), so "*" can stand for nothing and "a*" matches "a".
            for (std::size_t rest = n; rest <= name.size(); ++rest)
                if (matchFrom(name, rest, mask, m + 1)) return true;
            return false;
        }
        if (n >= name.size()) return false;
        const char c = foldByte(name[n]);
        if (p == '[') {
            std::size_t end = 0;
            const bool inSet = matchSet(mask, m + 1, c, end);
            // Without a closing "]" the code falls through and compares "[" as a plain character.
            if (end != std::string_view::npos) {
                if (!inSet) return false;
                m = end;
                ++n;
                continue;
            }
        }
        if (p != '?' && foldByte(p) != c) return false;
        ++m;
        ++n;
    }
    return n == name.size();
}

} // namespace

std::string FoldAscii(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        c = foldByte(c);
    return folded;
}

bool MatchesMask(std::string_view name, std::string_view mask) {
    // "*.*" is taken here because the walk would demand a dot and refuse "readme".
    if (mask == "*" || mask == "*.*") return true;
    return matchFrom(name, 0, mask, 0);
}

std::vector<std::string> SplitMasks(std::string_view masks, std::string_view separators) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Empty parts are dropped after trimming: "*.wav; ;*.mp3" split at ";" gives two masks.
    while (start <= masks.size()) {
        std::size_t end = masks.find_first_of(separators, start);
        if (end == std::string_view::npos) end = masks.size();
        std::string_view part = masks.substr(start, end - start);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        if (!part.empty()) parts.emplace_back(part);
        start = end + 1;
    }
    return parts;
}

} // namespace skin
