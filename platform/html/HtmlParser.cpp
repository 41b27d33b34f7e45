#include "HtmlParser.h"

#include "platform/text/Gbk.h"

#include <algorithm>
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

void appendChildren(const GumboVector& from, std::vector<Node>& to);

void appendNode(const GumboNode& node, std::vector<Node>& to) {
    switch (node.type) {
    case GUMBO_NODE_TEXT:
    case GUMBO_NODE_CDATA:
    case GUMBO_NODE_WHITESPACE:
        appendText(node.v.text.text, to);
        break;
    case GUMBO_NODE_ELEMENT:
    case GUMBO_NODE_TEMPLATE: {
        const GumboElement& element = node.v.element;
        Node out;
        out.kind = Node::Kind::Element;
        out.tag = tagNameOf(element);
        out.ns = namespaceOf(element.tag_namespace);
        for (unsigned i = 0; i < element.attributes.length; ++i) {
            const auto* a = static_cast<const GumboAttribute*>(element.attributes.data[i]);
            out.attributes.push_back({text::asciiLower(a->name), utf8ToGbk(a->value)});
        }
        appendChildren(element.children, out.children);
        to.push_back(std::move(out));
        break;
    }
    default: // comments, and the document node that a fragment never holds
        break;
    }
}

void appendChildren(const GumboVector& from, std::vector<Node>& to) {
    for (unsigned i = 0; i < from.length; ++i)
        appendNode(*static_cast<const GumboNode*>(from.data[i]), to);
}

} // namespace

std::optional<std::vector<Node>> parseFragment(std::string_view gbkHtml) {
    if (static_cast<std::size_t>(std::count(gbkHtml.begin(), gbkHtml.end(), '<')) > kMaxTags)
        return std::nullopt;
    const std::string utf8 = gbkToUtf8(gbkHtml);
    GumboOptions options = kGumboDefaultOptions;
    options.fragment_context = GUMBO_TAG_BODY;
    // Each recorded error copies the stack of open elements: on hostile
    // nesting that alone costs memory by the square of the length.
    options.max_errors = 0;
    auto destroy = [&options](GumboOutput* output) { gumbo_destroy_output(&options, output); };
    std::unique_ptr<GumboOutput, decltype(destroy)> output(
        gumbo_parse_with_options(&options, utf8.data(), utf8.size()), destroy);
    std::vector<Node> nodes;
    // A fragment's nodes are the children of the html element the parser puts around them.
    appendChildren(output->root->v.element.children, nodes);
    return nodes;
}

} // namespace platform::html
