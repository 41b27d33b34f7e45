#pragma once

// Messages that blow up in an HTML5 parser: formatting elements, each unlike
// the others, left open inside a paragraph and followed by many paragraphs,
// each of which the parser opens all of them in again; and markup nested
// very deep. Text is ASCII.

#include <string>
#include <vector>

namespace fixture {

// The start tag of formatting element number `i`.
using OpeningTag = std::string (*)(int i);

std::string amplifyingMarkup(OpeningTag tag, int elements, int paragraphs);

// <b id=iNNNNNN>.
std::string boldWithId(int i);
// <font> with face, colour and size, the face as long as the sanitiser keeps.
std::string longFont(int i);

struct AmplifyingMessage {
    const char* name;
    std::string html;
};

// The three sizes of the issue: about 3.9 KB, 28.9 KB and 160 KB.
std::vector<AmplifyingMessage> amplifyingMessages();

// `open` written `times` times, then a word: markup nested that deep, or
// deeper where the parser adds elements of its own, as the body and row of
// a table around each cell.
std::string nestedMarkup(const std::string& open, int times);

// The most "<table><td>" the tag budget lets through (about 22.5 KB): read
// as 8,192 elements, one inside the other.
inline constexpr int kMostNestedTableCells = 2048;

} // namespace fixture
