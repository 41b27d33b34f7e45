/*
 * Takes a form upload apart: boundaryOf finds the separator in the Content-Type header,
 * readMultipart cuts the body at each occurrence of it, and partData picks a part by name. The
 * boundary is searched as bare text, not as a whole line, so it must not occur inside the data.
 */
#include "tests/support/demo_host/Multipart.h"

#include "platform/text/Gbk.h"

namespace fixture {

namespace {

constexpr std::string_view kCRLF = "\r\n";

// The value of `key="..."` in a header line; "" when absent.
std::string quotedParameter(std::string_view headers, std::string_view key) {
    const std::string marker = std::string(key) + "=\"";
    std::size_t at = 0;
    // "name=" must not be found inside "filename=".
    while ((at = platform::text::findNoCase(headers, marker, at)) != std::string_view::npos) {
        const bool whole = at == 0 || headers[at - 1] == ' ' || headers[at - 1] == ';';
        // Advanced before the `continue`, or the search would find the same spot again forever.
        at += marker.size();
        if (!whole) continue;
        const std::size_t end = headers.find('"', at);
        // Without a closing quote the value runs to the end of the headers.
        return std::string(
            headers.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    }
    return {};
}

// Where the data before the separator at `at` ends: before its "--" and the line break.
std::size_t dataEnd(std::string_view body, std::size_t at) {
    // In "abc\r\n--B" the boundary is at 7; dropping "--" gives 5 and dropping the line break
    // gives 3, the length of "abc".
    if (at >= 2 && body.substr(at - 2, 2) == "--") at -= 2;
    if (at >= 2 && body.substr(at - 2, 2) == kCRLF) at -= 2;
    return at;
}

} // namespace

std::optional<std::string> boundaryOf(std::string_view contentType) {
    const std::size_t at = platform::text::findNoCase(contentType, "boundary=");
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view value = contentType.substr(at + 9);
    // Cuts off later parameters, then the quotes: boundary="x1"; charset=utf-8 gives x1.
    value = value.substr(0, value.find(';'));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (value.empty()) return std::nullopt;
    return std::string(value);
}

std::vector<FormPart> readMultipart(std::string_view body, std::string_view boundary) {
    std::vector<FormPart> parts;
    if (boundary.empty()) return parts;
    std::size_t separator = body.find(boundary);
    while (separator != std::string_view::npos) {
        const std::size_t lineEnd = body.find(kCRLF, separator + boundary.size());
        if (lineEnd == std::string_view::npos) break;
        const std::size_t start = lineEnd + kCRLF.size();
        const std::size_t next = body.find(boundary, start);
        const std::size_t end = next == std::string_view::npos ? body.size() : dataEnd(body, next);
        // With nothing between two separators, as in "B\r\n--B", dataEnd steps back past `start`;
        // the check then gives an empty part instead of a wrapped length. It has no blank line and
        // is dropped, as is what follows the closing separator.
        const std::string_view part = body.substr(start, end > start ? end - start : 0);
        const std::size_t headersEnd = part.find("\r\n\r\n");
        if (headersEnd != std::string_view::npos) {
            const std::string_view headers = part.substr(0, headersEnd);
            parts.push_back({quotedParameter(headers, "name"), quotedParameter(headers, "filename"),
                             std::string(part.substr(headersEnd + 4))});
        }
        separator = next;
    }
    return parts;
}

// The first part of that name wins; the data is returned as a copy.
std::optional<std::string> partData(const std::vector<FormPart>& parts, std::string_view name) {
    for (const FormPart& part : parts)
        if (part.name == name) return part.data;
    return std::nullopt;
}

} // namespace fixture
