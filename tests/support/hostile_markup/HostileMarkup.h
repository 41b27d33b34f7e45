#pragma once

// Messages that blow up in an HTML5 parser: formatting elements, each unlike
// the others, left open inside a paragraph and followed by many paragraphs,
// each of which the parser opens all of them in again. Text is ASCII.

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

} // namespace fixture
