#pragma once

// Reads a piece of HTML the way a browser reads it into the body of a page,
// into a plain tree. Text is GBK both ways.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::html {

enum class Namespace { Html, Svg, MathMl };

struct Attribute {
    std::string name;  // lower case
    std::string value; // entities decoded
};

struct Node {
    // Character: one that GBK cannot hold, such as a no-break space.
    enum class Kind { Element, Text, Character };
    Kind kind = Kind::Text;
    // Text: the text with entities decoded.
    std::string text;
    char32_t character = 0;
    // Element: the tag name in lower case.
    std::string tag;
    Namespace ns = Namespace::Html;
    std::vector<Attribute> attributes;
    std::vector<Node> children;

    // The value of the first attribute of that name; nullptr when absent.
    const std::string* attribute(std::string_view name) const;
};

// More tags than any message needs; beyond it the parser's time grows
// without a useful bound.
constexpr std::size_t kMaxTags = 4096;
// Elements nested deeper than any message needs. The tree is made, and
// freed, by recursion: its depth bounds the stack they take, which a few
// hundred tags that nest elements of the parser's own would overflow.
constexpr std::size_t kMaxDepth = 256;
// A few tags can stand for very many elements: formatting left open is
// opened again in every paragraph that follows. Room for a message's own
// elements with that reopening, far from what a small piece can blow up to.
constexpr std::size_t kMaxElements = 2 * kMaxTags;
// The memory the parser may take for its own tree while it reads, where the
// reopening happens: about twice what a message of a thousand links takes.
// Checked at each allocation, so the parse stops there.
constexpr std::size_t kMaxParserBytes = 2u << 20;

// The top-level nodes of the piece, in order; comments are left out.
// Nothing when the piece holds more than kMaxTags "<" signs, or when it
// reads as more than kMaxElements elements, as elements nested more than
// kMaxDepth deep, or needs more than kMaxParserBytes to read.
std::optional<std::vector<Node>> parseFragment(std::string_view gbkHtml);

} // namespace platform::html
