/*
 * Turns a function name and GBK arguments into the text of a script call. scriptCall checks the
 * name first, then converts each argument to UTF-8 and quotes it through jsonString, which escapes
 * whatever could end the literal. The name is the one part written without quotes, so it has to
 * pass isScriptFunctionName before any text is built. No state is kept between calls.
 */
#include "ScriptCall.h"

#include "platform/text/Gbk.h"

#include <cstdio>
#include <stdexcept>

namespace platform::web {

std::string jsonString(std::string_view utf8) {
    std::string out = "\"";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // Line and paragraph separators (E2 80 A8/A9) end a line in older script engines.
        if (c == 0xE2 && i + 2 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(utf8[i + 2]) & 0xFE) == 0xA8) {
            // The 0xFE mask in the test above drops the lowest bit, so A8 and A9 both match; the
            // last byte then picks the escape.
            out += static_cast<unsigned char>(utf8[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            // Passes the two bytes after E2; the loop's own step passes E2 itself.
            i += 2;
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

namespace {

bool isIdentifierStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$';
}

bool isIdentifierPart(char c) {
    return isIdentifierStart(c) || (c >= '0' && c <= '9');
}

} // namespace

bool isScriptFunctionName(std::string_view name) {
    // True wherever a part of the name has yet to begin. ".a" and "a..b" fail at a dot, while "a."
    // and the empty name fail at the final return.
    bool atStart = true;
    for (char c : name) {
        if (c == '.') {
            if (atStart) return false;
            atStart = true;
        } else if (atStart ? isIdentifierStart(c) : isIdentifierPart(c)) {
            atStart = false;
        } else {
            return false;
        }
    }
    return !atStart;
}

void requireScriptFunctionName(std::string_view name) {
    if (!isScriptFunctionName(name))
        throw std::invalid_argument("not a script function name: " + std::string(name));
}

std::string scriptCall(std::string_view function, const std::vector<std::string>& gbkArguments) {
    requireScriptFunctionName(function);
    std::string call(function);
    call += '(';
    for (std::size_t i = 0; i < gbkArguments.size(); ++i) {
        if (i > 0) call += ',';
        call += jsonString(text::gbkToUtf8(gbkArguments[i]));
    }
    return call + ')';
}

} // namespace platform::web
