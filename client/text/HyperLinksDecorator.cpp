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
std::string attributeSafe(std::string_view href) {
    std::string out;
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
    return out;
}

std::string link(const platform::regex::RegexMatch& m, unsigned mask) {
    bool www = platform::text::equalsNoCase(m.group(1), "www.");
    std::string scheme = www ? "http://" : std::string(m.group(1));
    std::string host = (www ? "www." : "") + std::string(m.group(3));
    std::string href = (www ? "http://" : "") + std::string(m.group(0));

    std::string text;
    if (mask & LinkScheme) text += scheme;
    if (mask & LinkHost) text += host;
    if (mask & LinkPort) text += m.group(5);
    if (mask & LinkPath) text += m.group(6);
    if (mask & LinkQuery) text += m.group(9);
    if (mask & LinkFragment) text += m.group(11);
    return "<a href=\"" + attributeSafe(href) + "\" target=\"_blank\">" + text + "</a>";
}

} // namespace

std::string DecorateHyperLinks(std::string_view text, unsigned mask) {
    const platform::regex::Regex& expression = addressExpression();
    std::string out;
    std::size_t copied = 0;
    CharacterStarts starts(text);
    auto m = expression.search(text);
    while (m) {
        if (!starts.at(m->start())) {
            m = expression.search(text, m->start() + 1);
            continue;
        }
        out.append(text, copied, m->start() - copied);
        out += link(*m, mask);
        copied = m->end();
        m = expression.next(*m);
    }
    out.append(text, copied);
    return out;
}

} // namespace client
