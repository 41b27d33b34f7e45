#include "HyperLinksDecorator.h"

#include "platform/regex/Regex.h"
#include "platform/text/Gbk.h"

namespace client {

namespace {

// Groups: 1 scheme or "www.", 3 host, 5 port with its colon, 6 path, 9 query
// with its "?", 11 fragment with its "#".
constexpr std::string_view kAddress =
    R"re((?i)((FTP|HTTPS?)://|www\.)([\w\d\-]+(\.[\w\d\-]+)+)(:\d\d?\d?\d?\d?)?(((/[%+\w\d\-\\\.]*)+)*))re"
    R"re((\?[^\s=&]+=[^\s=&]+(&[^\s=&]+=[^\s=&]+)*)?(#[\w\d\-%+]+)?)re";

const platform::regex::Regex& addressExpression() {
    static const platform::regex::Regex expression{kAddress};
    return expression;
}

// Walks the character starts of a text left to right.
class CharacterStarts {
public:
    explicit CharacterStarts(std::string_view text) : text_(text) {}
    // Whether `pos` (never less than the last one asked) starts a character,
    // not the second byte of a Chinese one.
    bool at(std::size_t pos) {
        while (next_ < pos)
            next_ += platform::text::charWidthAt(text_, next_);
        return next_ == pos;
    }

private:
    std::string_view text_;
    std::size_t next_ = 0;
};

// A quote or angle bracket typed into an address must not end the attribute.
void appendAttributeSafe(std::string& out, std::string_view href) {
    for (char c : href) {
        if (c == '"')
            out += "%22";
        else if (c == '<')
            out += "%3C";
        else if (c == '>')
            out += "%3E";
        else
            out += c;
    }
}

// Written straight into the output: an address may be as long as the text.
void appendLink(std::string& out, const platform::regex::RegexMatch& m, unsigned mask) {
    const bool www = platform::text::equalsNoCase(m.group(1), "www.");
    out += "<a href=\"";
    if (www) out += "http://";
    appendAttributeSafe(out, m.group(0));
    out += "\" target=\"_blank\">";
    if (mask & LinkScheme) out += www ? std::string_view("http://") : m.group(1);
    if (mask & LinkHost) {
        if (www) out += "www.";
        out += m.group(3);
    }
    if (mask & LinkPort) out += m.group(5);
    if (mask & LinkPath) out += m.group(6);
    if (mask & LinkQuery) out += m.group(9);
    if (mask & LinkFragment) out += m.group(11);
    out += "</a>";
}

} // namespace

std::string DecorateHyperLinks(std::string_view text, unsigned mask) {
    const platform::regex::Regex& expression = addressExpression();
    std::string out;
    // Room for the text and, for a text that is one address, its link.
    out.reserve(2 * text.size() + 64);
    std::size_t copied = 0;
    CharacterStarts starts(text);
    auto m = expression.search(text);
    while (m) {
        if (!starts.at(m->start())) {
            m = expression.search(text, m->start() + 1);
            continue;
        }
        out.append(text, copied, m->start() - copied);
        appendLink(out, *m, mask);
        copied = m->end();
        m = expression.next(*m);
    }
    out.append(text, copied);
    return out;
}

} // namespace client
