#pragma once

// A Perl-style regular expression over 8-bit text (not UTF mode, so \w and
// friends stay ASCII and GBK bytes are plain bytes): compile once, then walk
// the matches left to right or replace them with "$n" templates.

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::regex {

class RegexError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RegexMatch {
    static constexpr std::size_t kMaxGroups = 15;
    static constexpr std::size_t npos = std::string_view::npos;

    // Offsets into the subject; group 0 is the whole match. A group that did
    // not take part has offset npos.
    struct Span {
        std::size_t offset = npos;
        std::size_t length = 0;
    };
    std::string_view subject;
    std::vector<Span> groups;

    std::size_t start() const { return groups[0].offset; }
    std::size_t end() const { return groups[0].offset + groups[0].length; }
    // The text of group n; empty when it did not take part or does not exist.
    std::string_view group(std::size_t n) const;
};

class Regex {
public:
    // RegexError with the engine's message when the pattern does not compile
    // or has more than RegexMatch::kMaxGroups groups.
    explicit Regex(std::string_view pattern);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    // The first match that starts at or after `from`; RegexError when the
    // engine gives up (match limit), never a partial answer.
    std::optional<RegexMatch> search(std::string_view subject, std::size_t from = 0) const;
    // The match after `previous`; an empty match moves on by one byte so the
    // walk always ends.
    std::optional<RegexMatch> next(const RegexMatch& previous) const;

    // Every match replaced by `templ`, where "$n" (one digit) or "${nn}"
    // stands for group n and any other "$" is literal.
    std::string replaceAll(std::string_view subject, std::string_view templ) const;

private:
    struct Code;
    std::unique_ptr<Code> code_;
};

} // namespace platform::regex
