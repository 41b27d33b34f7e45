#include "HtmlParser.h"

#include "ParseArena.h"

#include "platform/text/Gbk.h"

#include <algorithm>
#include <csetjmp>
#include <gumbo.h>
#include <memory>
#include <utility>

namespace platform::html {

const std::string* Node::attribute(std::string_view name) const {
    for (const auto& a : attributes)
        if (a.name == name) return &a.value;
    return nullptr;
}

namespace {

using text::gbkToUtf8;
using text::utf8ToGbk;

std::string tagNameOf(const GumboElement& element) {
    if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);
    GumboStringPiece name = element.original_tag;
    gumbo_tag_from_original_text(&name);
    return text::asciiLower(std::string_view(name.data, name.length));
}

Namespace namespaceOf(GumboNamespaceEnum ns) {
    switch (ns) {
    case GUMBO_NAMESPACE_SVG:
        return Namespace::Svg;
    case GUMBO_NAMESPACE_MATHML:
        return Namespace::MathMl;
    default:
        return Namespace::Html;
    }
}

// Text GBK cannot hold in full comes as text nodes between character nodes.
void appendText(const char* utf8, std::vector<Node>& to) {
    auto textNode = [](std::string gbk) {
        Node node;
        node.text = std::move(gbk);
        return node;
    };
    std::string rest = utf8ToGbk(utf8, [&](std::string& gbk, char32_t c) {
        if (!gbk.empty()) to.push_back(textNode(std::exchange(gbk, {})));
        Node character;
        character.kind = Node::Kind::Character;
        character.character = c;
        to.push_back(character);
    });
    if (!rest.empty()) to.push_back(textNode(std::move(rest)));
}

// Gumbo's tree into ours, counting elements and their depth against the budget.
class Converter {
public:
    // False once the tree holds more than kMaxElements elements or nests
    // them deeper than kMaxDepth; `depth` is that of the elements in `from`.
    bool children(const GumboVector& from, std::vector<Node>& to, std::size_t depth = 1) {
        for (unsigned i = 0; i < from.length; ++i)
            if (!node(*static_cast<const GumboNode*>(from.data[i]), to, depth)) return false;
        return true;
    }

private:
    bool node(const GumboNode& node, std::vector<Node>& to, std::size_t depth) {
        switch (node.type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_CDATA:
        case GUMBO_NODE_WHITESPACE:
            appendText(node.v.text.text, to);
            return true;
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE:
            return element(node.v.element, to, depth);
        default: // comments, and the document node that a fragment never holds
            return true;
        }
    }

    bool element(const GumboElement& element, std::vector<Node>& to, std::size_t depth) {
        if (++elements_ > kMaxElements || depth > kMaxDepth) return false;
        Node out;
        out.kind = Node::Kind::Element;
        out.tag = tagNameOf(element);
        out.ns = namespaceOf(element.tag_namespace);
        for (unsigned i = 0; i < element.attributes.length; ++i) {
            const auto* a = static_cast<const GumboAttribute*>(element.attributes.data[i]);
            out.attributes.push_back({text::asciiLower(a->name), utf8ToGbk(a->value)});
        }
        if (!children(element.children, out.children, depth + 1)) return false;
        to.push_back(std::move(out));
        return true;
    }

    std::size_t elements_ = 0;
};

// Null when the arena ran out. Only plain values live in this frame, as the
// arena's jump back here requires.
GumboOutput* parseIn(ParseArena& arena, const GumboOptions& options, const std::string& utf8) {
    if (setjmp(arena.exhausted) != 0) return nullptr;
    return gumbo_parse_with_options(&options, utf8.data(), utf8.size());
}

} // namespace

std::optional<std::vector<Node>> parseFragment(std::string_view gbkHtml) {
    if (static_cast<std::size_t>(std::count(gbkHtml.begin(), gbkHtml.end(), '<')) > kMaxTags)
        return std::nullopt;
    const std::string utf8 = gbkToUtf8(gbkHtml);
    ParseArena arena(kMaxParserBytes);
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &ParseArena::allocate;
    options.deallocator = &ParseArena::deallocate;
    options.userdata = &arena;
    options.fragment_context = GUMBO_TAG_BODY;
    // Each recorded error copies the stack of open elements: on hostile
    // nesting that alone costs memory by the square of the length.
    options.max_errors = 0;
    auto destroy = [&options](GumboOutput* output) { gumbo_destroy_output(&options, output); };
    std::unique_ptr<GumboOutput, decltype(destroy)> output(parseIn(arena, options, utf8), destroy);
    if (!output) return std::nullopt;
    std::vector<Node> nodes;
    // A fragment's nodes are the children of the html element the parser puts around them.
    if (!Converter().children(output->root->v.element.children, nodes)) return std::nullopt;
    return nodes;
}

} // namespace platform::html
