/*
 * Cuts GBK text by byte counts, splits it at separators and trims it. Where a position could fall
 * inside a two-byte character, the code steps from the start of the text by whole characters.
 */
#include "TextCut.h"

#include "platform/text/Gbk.h"

namespace client {

using platform::text::charWidthAt;

std::string LeftString(std::string_view text, std::size_t count) {
    return std::string(platform::text::cutBytes(text, count));
}

std::string RightString(std::string_view text, std::size_t count) {
    if (text.size() <= count) return std::string(text);
    std::size_t start = 0;
    // May pass the wanted start by one byte: for D6 D0 41 and a count of 2 it goes from 0 to 2,
    // leaving "A".
    while (start < text.size() - count)
        start += charWidthAt(text, start);
    return std::string(text.substr(start));
}

std::vector<std::string> SplitString(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t pieceStart = 0, pos = 0;
    while (!separator.empty() && pos < text.size()) {
        // Compared at character starts only, so a trail byte 7C does not split at "|".
        if (text.substr(pos, separator.size()) == separator) {
            pieces.emplace_back(text.substr(pieceStart, pos - pieceStart));
            pos += separator.size();
            pieceStart = pos;
        } else {
            pos += charWidthAt(text, pos);
        }
    }
    pieces.emplace_back(text.substr(pieceStart));
    return pieces;
}

std::string Trim(std::string_view text) {
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

} // namespace client
