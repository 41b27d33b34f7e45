/*
 * Compiles a pattern with PCRE2, adds machine code where it can, and searches 8-bit text with it.
 * replaceAll() walks the matches through search() and next(), which resumes at the end of the
 * previous match, and copies the text between them. A match holds a view of its subject, so the
 * subject must outlive it. Searches on one thread share that thread's JIT stack, while the match
 * data is made anew for each search.
 */
#include "Regex.h"

// Must come before pcre2.h, which uses it to map the generic names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace platform::regex {

namespace {

std::string engineMessage(int code) {
    PCRE2_UCHAR buffer[256];
    if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0) return "error " + std::to_string(code);
    return reinterpret_cast<const char*>(buffer);
}

struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

// The compiled machine code's stack, one per thread (a stack serves one match
// at a time); reserved up front, its pages taken as a long match needs them.
class JitStack {
public:
    JitStack()
        : stack_(pcre2_jit_stack_create(32 * 1024, 16 * 1024 * 1024, nullptr)),
          context_(pcre2_match_context_create(nullptr)) {
        // With no callback, PCRE2 takes the last argument as the stack itself.
        if (stack_ && context_) pcre2_jit_stack_assign(context_, nullptr, stack_);
    }
    ~JitStack() {
        pcre2_match_context_free(context_);
        pcre2_jit_stack_free(stack_);
    }
    JitStack(const JitStack&) = delete;
    JitStack& operator=(const JitStack&) = delete;

    // Null when either allocation failed; pcre2_match() then runs with its default settings.
    pcre2_match_context* context() const { return stack_ && context_ ? context_ : nullptr; }

private:
    pcre2_jit_stack* stack_;
    pcre2_match_context* context_;
};

pcre2_match_context* jitContext() {
    thread_local JitStack stack;
    return stack.context();
}

} // namespace

struct Regex::Code {
    pcre2_code* code = nullptr;
    // Also runs when the Regex constructor throws, since code_ is already built by then; freeing
    // null does nothing.
    ~Code() { pcre2_code_free(code); }
};

std::string_view RegexMatch::group(std::size_t n) const {
    // The offset is tested before substr(), which would throw for npos.
    if (n >= groups.size() || groups[n].offset == npos) return {};
    return subject.substr(groups[n].offset, groups[n].length);
}

Regex::Regex(std::string_view pattern) : code_(std::make_unique<Code>()) {
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    code_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), 0, &error,
                                &errorOffset, nullptr);
    if (!code_->code)
        throw RegexError("regular expression does not compile at offset " + std::to_string(errorOffset) +
                         ": " + engineMessage(error));
    // Machine code where the platform has it: the interpreter's cost per byte
    // grows with the groups a long match repeats. Without it, the interpreter.
    pcre2_jit_compile(code_->code, PCRE2_JIT_COMPLETE);
    std::uint32_t groupCount = 0;
    pcre2_pattern_info(code_->code, PCRE2_INFO_CAPTURECOUNT, &groupCount);
    // The count leaves out group 0, so a pattern with 15 groups passes and one with 16 is refused.
    if (groupCount > RegexMatch::kMaxGroups)
        throw RegexError("regular expression has " + std::to_string(groupCount) + " groups, at most " +
                         std::to_string(RegexMatch::kMaxGroups) + " are allowed");
}

// Defaulted here, where Code is a complete type that unique_ptr can delete.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

std::optional<RegexMatch> Regex::search(std::string_view subject, std::size_t from) const {
    // next() relies on this after an empty match at the very end. A start equal to the size is
    // still searched, as an empty match may be there.
    if (from > subject.size()) return std::nullopt;
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(
        pcre2_match_data_create_from_pattern(code_->code, nullptr));
    if (!data) throw RegexError("out of memory for a regular expression match");
    const auto subjectStart = reinterpret_cast<PCRE2_SPTR>(subject.data());
    // The whole subject goes in with a start offset instead of a cut-off tail, so "^" and
    // lookbehinds still see the text before `from`.
    int rc = pcre2_match(code_->code, subjectStart, subject.size(), from, 0, data.get(), jitContext());
    // A match deeper than the machine code's stack: the interpreter has the answer.
    if (rc == PCRE2_ERROR_JIT_STACKLIMIT)
        rc = pcre2_match(code_->code, subjectStart, subject.size(), from, PCRE2_NO_JIT, data.get(), nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) return std::nullopt;
    if (rc < 0) throw RegexError("regular expression match failed: " + engineMessage(rc));

    RegexMatch match;
    match.subject = subject;
    // Taken from the pattern: its groups plus one for the whole match, so groups[0] exists in any
    // match returned.
    std::uint32_t pairs = pcre2_get_ovector_count(data.get());
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
    match.groups.resize(pairs);
    for (std::uint32_t i = 0; i < pairs; ++i) {
        // The span keeps its default offset npos, which group() reads as "did not take part".
        if (ovector[2 * i] == PCRE2_UNSET) continue;
        match.groups[i] = {ovector[2 * i], ovector[2 * i + 1] - ovector[2 * i]};
    }
    return match;
}

std::optional<RegexMatch> Regex::next(const RegexMatch& previous) const {
    std::size_t from = previous.end();
    // An empty match at 3 would be found again from 3, so the search goes on from 4.
    if (previous.groups[0].length == 0) ++from;
    return search(previous.subject, from);
}

namespace {

// Appends `templ` with its group references filled from `match`.
void expandTemplate(std::string& out, std::string_view templ, const RegexMatch& match) {
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < templ.size(); ++i) {
        if (templ[i] == '$' && i + 1 < templ.size() && isDigit(templ[i + 1])) {
            // Takes one digit only: "$12" is group 1 followed by a literal "2", while "${12}" is
            // group 12.
            out += match.group(static_cast<std::size_t>(templ[i + 1] - '0'));
            ++i;
            continue;
        }
        if (templ[i] == '$' && i + 1 < templ.size() && templ[i + 1] == '{') {
            std::size_t close = templ.find('}', i + 2);
            std::string_view digits =
                close == std::string_view::npos ? std::string_view{} : templ.substr(i + 2, close - i - 2);
            // With at most two characters, the first and the last are all of them, so stoul() gets
            // only digits. Otherwise the "$" is copied as it stands.
            if (!digits.empty() && digits.size() <= 2 && isDigit(digits[0]) && isDigit(digits.back())) {
                out += match.group(std::stoul(std::string(digits)));
                i = close;
                continue;
            }
        }
        out += templ[i];
    }
}

} // namespace

std::string Regex::replaceAll(std::string_view subject, std::string_view templ) const {
    std::string out;
    std::size_t copied = 0;
    // Replacing "x*" in "ab" by "-" finds empty matches at 0, 1 and 2 and gives "-a-b-"; the
    // search from 3 is past the end and stops the walk.
    for (auto match = search(subject); match; match = next(*match)) {
        out.append(subject, copied, match->start() - copied);
        expandTemplate(out, templ, *match);
        copied = match->end();
    }
    out.append(subject, copied);
    return out;
}

} // namespace platform::regex
