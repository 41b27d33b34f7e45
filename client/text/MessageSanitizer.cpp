#include "MessageSanitizer.h"

#include "HtmlEscape.h"

#include "platform/html/HtmlParser.h"
#include "platform/text/Gbk.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <string>

namespace client {

namespace {

using platform::html::Node;
using platform::text::asciiLower;

// Elements whose content is code or a stand-in for something we never show:
// gone with all they hold.
constexpr std::array kDroppedWithContent = {"script", "style",    "template", "iframe",   "frame", "frameset",
                                            "object", "noscript", "noembed",  "noframes", "head",  "title"};
constexpr std::array kPlainFormatting = {"b", "i", "u", "strong", "em"};

template <std::size_t N> bool isOneOf(const std::string& tag, const std::array<const char*, N>& names) {
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return tag == name; });
}

bool isAsciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string_view trimmed(std::string_view s) {
    // What a browser trims around an attribute value or a URL: spaces and control bytes.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A link or picture address of one of the schemes allowed, trimmed; "" when it is none.
std::string safeUrl(std::string_view value, std::initializer_list<std::string_view> schemes) {
    value = trimmed(value);
    const std::string lower = asciiLower(value);
    for (auto scheme : schemes)
        if (lower.starts_with(scheme) && lower.size() > scheme.size()) return std::string(value);
    return {};
}

// "#rgb", "#rrggbb" or a colour name.
bool isSafeColour(std::string_view v) {
    if (v.empty() || v.size() > 32) return false;
    if (v.front() == '#') {
        v.remove_prefix(1);
        return (v.size() == 3 || v.size() == 6) &&
               std::all_of(v.begin(), v.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
    }
    return std::all_of(v.begin(), v.end(),
                       [](unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// The font element's sizes: 1 to 7, or a step up or down.
bool isSafeFontSizeNumber(std::string_view v) {
    if (!v.empty() && (v.front() == '+' || v.front() == '-')) v.remove_prefix(1);
    return v.size() == 1 && v.front() >= '1' && v.front() <= '7';
}

// "12px", "10.5pt", "120%", "1em" or a keyword such as "x-large".
bool isSafeCssFontSize(std::string_view v) {
    if (v.empty() || v.size() > 16) return false;
    if (std::isdigit(static_cast<unsigned char>(v.front()))) {
        std::size_t i = 0;
        while (i < v.size() && (std::isdigit(static_cast<unsigned char>(v[i])) || v[i] == '.'))
            ++i;
        const std::string unit = asciiLower(v.substr(i));
        return unit == "px" || unit == "pt" || unit == "em" || unit == "%";
    }
    return std::all_of(v.begin(), v.end(),
                       [](unsigned char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
}

// Font names, GBK ones too, in a list: no character that could start a
// function, an escape, a comment or another declaration.
bool isSafeFontFamily(std::string_view v) {
    if (v.empty() || v.size() > 128) return false;
    return std::all_of(v.begin(), v.end(), [](unsigned char c) {
        return isAsciiAlnum(c) || c >= 0x80 || c == ' ' || c == ',' || c == '-' || c == '_' || c == '\'';
    });
}

// The declarations of a style attribute that set colour, size or face with
// safe values, written anew; the rest is left out.
std::string safeStyle(std::string_view style) {
    std::string out;
    while (!style.empty()) {
        const std::size_t end = std::min(style.find(';'), style.size());
        const std::string_view declaration = style.substr(0, end);
        style.remove_prefix(std::min(end + 1, style.size()));
        const std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string property = asciiLower(trimmed(declaration.substr(0, colon)));
        const std::string_view value = trimmed(declaration.substr(colon + 1));
        const bool safe = (property == "color" && isSafeColour(value)) ||
                          (property == "font-size" && isSafeCssFontSize(value)) ||
                          (property == "font-family" && isSafeFontFamily(value));
        if (!safe) continue;
        if (!out.empty()) out += ';';
        out.append(property).append(":").append(value);
    }
    return out;
}

void writeAttribute(std::string& out, std::string_view name, std::string_view value) {
    out.append(" ").append(name).append("=\"").append(EscapeHtml(value)).append("\"");
}

// font and span: colour, size and face, as attributes or as style.
void writeFontAttributes(std::string& out, const Node& element) {
    const std::string* colour = element.attribute("color");
    if (colour && isSafeColour(trimmed(*colour))) writeAttribute(out, "color", trimmed(*colour));
    const std::string* size = element.attribute("size");
    if (size && isSafeFontSizeNumber(trimmed(*size))) writeAttribute(out, "size", trimmed(*size));
    const std::string* face = element.attribute("face");
    if (face && isSafeFontFamily(trimmed(*face))) writeAttribute(out, "face", trimmed(*face));
    if (const std::string* style = element.attribute("style")) {
        const std::string kept = safeStyle(*style);
        if (!kept.empty()) writeAttribute(out, "style", kept);
    }
}

// Walks the tree with a stack of its own: a message may nest as deep as the
// parser lets it, and this stays small on any thread.
class Writer {
public:
    std::string out;

    void nodes(const std::vector<Node>& top) {
        std::vector<Open> open{{&top}};
        while (!open.empty()) {
            // Past the budget the result is dropped: writing on is wasted.
            if (out.size() > kMaxSanitizedBytes) return;
            Open& innermost = open.back();
            if (innermost.next == innermost.children->size()) {
                out += innermost.end;
                if (innermost.link) insideLink_ = false;
                open.pop_back();
                continue;
            }
            if (std::optional<Open> inner = start((*innermost.children)[innermost.next++]))
                open.push_back(std::move(*inner));
        }
    }

private:
    // An element whose start is written: its children left to write, then its end.
    struct Open {
        const std::vector<Node>* children;
        std::size_t next = 0;
        std::string end{};
        bool link = false;
    };

    // Writes the node, or the start of an element whose children follow.
    std::optional<Open> start(const Node& node) {
        if (node.kind == Node::Kind::Text) {
            out += EscapeHtml(node.text);
            return std::nullopt;
        }
        if (node.kind == Node::Kind::Character) {
            out.append("&#").append(std::to_string(node.character)).append(";");
            return std::nullopt;
        }
        // SVG and MathML hold scripts and links of their own.
        if (node.ns != platform::html::Namespace::Html || isOneOf(node.tag, kDroppedWithContent))
            return std::nullopt;
        const std::string& tag = node.tag;
        if (tag == "br") {
            out += "<br>";
        } else if (isOneOf(tag, kPlainFormatting)) {
            return wrapped(node, "");
        } else if (tag == "font" || tag == "span") {
            std::string attributes;
            writeFontAttributes(attributes, node);
            return wrapped(node, attributes);
        } else if (tag == "a") {
            return link(node);
        } else if (tag == "img") {
            const std::string* src = node.attribute("src");
            const std::string url = src ? safeUrl(*src, {"http://", "https://"}) : std::string();
            if (!url.empty()) {
                out += "<img";
                writeAttribute(out, "src", url);
                out += ">";
            }
        } else {
            return Open{&node.children};
        }
        return std::nullopt;
    }

    Open wrapped(const Node& element, const std::string& attributes) {
        out.append("<").append(element.tag).append(attributes).append(">");
        return {&element.children, 0, "</" + element.tag + ">"};
    }

    // Links open outside the view; a link inside a link would not read back
    // as it was written, so only the outer one stays.
    Open link(const Node& element) {
        const std::string* href = element.attribute("href");
        const std::string url = href ? safeUrl(*href, {"http://", "https://", "ftp://"}) : std::string();
        if (url.empty() || insideLink_) return {&element.children};
        std::string attributes;
        writeAttribute(attributes, "href", url);
        attributes += " target=\"_blank\" rel=\"noopener noreferrer\"";
        insideLink_ = true;
        Open open = wrapped(element, attributes);
        open.link = true;
        return open;
    }

    bool insideLink_ = false;
};

} // namespace

std::string SanitizeMessageHtml(std::string_view html) {
    const auto nodes = platform::html::parseFragment(html);
    if (!nodes) return EscapeHtml(html);
    Writer writer;
    writer.nodes(*nodes);
    if (writer.out.size() > kMaxSanitizedBytes) return EscapeHtml(html);
    return writer.out;
}

} // namespace client
