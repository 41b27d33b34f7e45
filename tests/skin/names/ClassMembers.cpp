/*
 * Reads C++ header text without a compiler and finds members whose names differ only in letter
 * case from a member inherited from a base class. The text becomes a flat list of tokens; the
 * reader of classes walks it and hands its position by reference to the readers of bases and
 * members, which move it forward. Everything is decided from the order of tokens, with no macros
 * expanded and no scopes resolved, so classes are known by their last name alone. The comparison
 * works only on the resulting class lists and can be used on lists gathered from different
 * folders.
 */
#include "ClassMembers.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace skin::test {

namespace {

using Tokens = std::vector<std::string>;

// The first character is enough because the tokenizer cuts whole words: numbers start with a digit
// and punctuation is neither a letter nor an underscore.
bool isIdentifier(const std::string& token) {
    return !token.empty() && (std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_');
}

// Words that can stand where a member name is expected but are none. In a declaration ending in
// const or override, for example, the last token must not be taken for a name.
const std::set<std::string>& keywords() {
    static const std::set<std::string> words{
        "alignas",  "auto",          "bool",      "char",     "class",    "const",    "constexpr", "decltype",
        "default",  "delete",        "double",    "enum",     "explicit", "false",    "final",     "float",
        "friend",   "inline",        "int",       "long",     "mutable",  "noexcept", "nullptr",   "operator",
        "override", "private",       "protected", "public",   "return",   "short",    "signed",    "sizeof",
        "static",   "static_assert", "struct",    "template", "this",     "true",     "typedef",   "typename",
        "union",    "unsigned",      "using",     "virtual",  "void",     "volatile"};
    return words;
}

bool isMemberName(const std::string& token) {
    return isIdentifier(token) && !keywords().contains(token);
}

// Identifiers, "::" and single punctuation characters; comments, literals
// and preprocessor lines are left out.
Tokens tokenize(std::string_view text) {
    Tokens tokens;
    std::size_t i = 0;
    bool lineStart = true;
    // Moves to just after the end mark, or to the end of the text if the mark is missing, so an
    // unclosed comment ends the scan instead of looping.
    const auto skipPast = [&](std::string_view end) {
        const std::size_t at = text.find(end, i);
        i = at == std::string_view::npos ? text.size() : at + end.size();
    };
    while (i < text.size()) {
        const char c = text[i];
        // The flag stays set through blanks and block comments, so an indented # still starts a
        // directive, while one after other tokens on its line does not.
        if (c == '\n') {
            lineStart = true;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (lineStart && c == '#') {
            // A directive, with its continued lines.
            while (i < text.size() && text[i] != '\n')
                i += text[i] == '\\' ? 2 : 1;
        } else if (text.substr(i, 2) == "//") {
            skipPast("\n");
            // The line break was swallowed with the comment, so the flag has to be set here;
            // otherwise a directive on the next line would be read as code.
            lineStart = true;
        } else if (text.substr(i, 2) == "/*") {
            i += 2;
            skipPast("*/");
        } else if (c == '"' || c == '\'') {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // literal.
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == '\\') ++i;
            ++i;
            // A literal leaves one token that is no identifier. It keeps its place in the
            // statement but can never be taken for a name.
            tokens.push_back("0");
            lineStart = false;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            const std::size_t start = i;
            while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
                ++i;
            tokens.emplace_back(text.substr(start, i - start));
            lineStart = false;
        } else if (text.substr(i, 2) == "::") {
            // Kept as one token so that a single colon can be recognized as the start of a base
            // list or the end of an access label.
            tokens.emplace_back("::");
            i += 2;
            lineStart = false;
        } else {
            // One character at a time, so the >> that closes nested templates gives two tokens and
            // each closes one level.
            tokens.emplace_back(1, c);
            ++i;
            lineStart = false;
        }
    }
    return tokens;
}

// Direct bases between the colon and the opening brace: template arguments
// and access words left out, a qualified name by its last part.
std::vector<std::string> readBases(const Tokens& tokens, std::size_t& i) {
    // Starts at the colon and leaves the position on the opening brace, or at the end if there is
    // none. For "public a::B<C, D>, E" it gives B and E: a is stored, B replaces it, the template
    // arguments are skipped, and the comma starts the next base.
    std::vector<std::string> bases;
    int angles = 0;
    bool nextBase = true;
    for (; i < tokens.size() && tokens[i] != "{"; ++i) {
        const std::string& t = tokens[i];
        if (t == "<") {
            ++angles;
        } else if (t == ">") {
            --angles;
        } else if (angles == 0 && t == ",") {
            nextBase = true;
        } else if (angles == 0 && isMemberName(t)) {
            // The first name after a comma adds an entry and later ones overwrite it, so the last
            // part of a qualified name remains.
            if (nextBase)
                bases.push_back(t);
            else
                bases.back() = t;
            nextBase = false;
        }
    }
    return bases;
}

// One class body from just after its opening brace to just after the
// closing one. Members are the names declared at the body's own level:
// the name before a parameter list, an initializer, a comma, an array
// bound, a brace initializer or the end of a declaration.
std::vector<ClassMember> readMembers(const Tokens& tokens, std::size_t& i, const std::string& className,
                                     bool startsPublic) {
    std::vector<ClassMember> members;
    // Before any access label, members of a struct are public and those of a class private.
    // Protected members count as inherited just like public ones; only private ones do not.
    bool inherited = startsPublic;
    int depth = 1, parens = 0, angles = 0;
    bool initializer = false, sawParameters = false;
    Tokens statement;
    // Angles are reset as well, because a declaration of operator< opens a level that nothing
    // closes. Without the reset, the following members would be read as template arguments.
    const auto endStatement = [&] {
        statement.clear();
        initializer = sawParameters = false;
        angles = 0;
    };
    // The candidate is the last token collected so far, so this must be asked before the current
    // token is added.
    const auto declaresName = [&] {
        if (statement.empty() || initializer || !isMemberName(statement.back())) return false;
        // Rejects names that belong to something else: a qualified name, a destructor and a
        // conversion operator.
        if (statement.size() > 1 &&
            (statement[statement.size() - 2] == "::" || statement[statement.size() - 2] == "~" ||
             statement[statement.size() - 2] == "operator"))
            return false;
        const std::string& first = statement.front();
        if (first == "friend" || first == "using" || first == "typedef" || first == "enum" ||
            first == "class" || first == "struct" || first == "union")
            return false;
        // A name equal to the class's own is a constructor.
        return statement.back() != className;
    };
    const auto take = [&] { members.push_back({statement.back(), inherited}); };
    for (; i < tokens.size() && depth > 0; ++i) {
        const std::string& t = tokens[i];
        // Inside a function body, a brace initializer or a nested class nothing is recorded; only
        // the depth is followed. The closing brace ends the statement, since a function body has
        // no semicolon after it. With "= {1, 2}" the statement goes on to its semicolon.
        if (depth > 1) {
            if (t == "{") ++depth;
            if (t == "}" && --depth == 1 && parens == 0 && !initializer) endStatement();
            continue;
        }
        // Parameters and their defaults are skipped whole, so their names, commas and equal signs
        // are not seen as parts of the member's declaration.
        if (parens > 0) {
            if (t == "(") ++parens;
            if (t == ")") --parens;
            continue;
        }
        if (t == "}") {
            --depth;
            continue;
        }
        // The colon must follow directly. The extra step passes over it, and the loop then moves
        // to the first token of the next declaration.
        if ((t == "public" || t == "protected" || t == "private") && i + 1 < tokens.size() &&
            tokens[i + 1] == ":") {
            inherited = t != "private";
            ++i;
            endStatement();
            continue;
        }
        // In "std::function<void(int)> done;" this parenthesis is skipped without marking a
        // parameter list, so done is still found at the semicolon.
        if (t == "(" && angles > 0) {
            // A function type among template arguments.
            ++parens;
        } else if (t == "(" && !sawParameters && !initializer && i + 3 < tokens.size() &&
                   tokens[i + 1] == "*" && isMemberName(tokens[i + 2]) && tokens[i + 3] == ")") {
            // A pointer to a function: the name is in the parentheses.
            members.push_back({tokens[i + 2], inherited});
            // The name is already stored, so neither the parameter list that follows nor the
            // semicolon may add another.
            sawParameters = true;
            ++parens;
        } else if (t == "(") {
            // The name stands just before the first parenthesis. From then on the statement yields
            // no more names, so a trailing specifier or a constructor's initializer list adds
            // nothing.
            if (!sawParameters && declaresName()) take();
            sawParameters = true;
            ++parens;
        } else if (t == "{") {
            if (!sawParameters && declaresName()) take();
            ++depth;
        } else if (t == "<" && !initializer) {
            // Inside an initializer the sign may be a comparison, so it is not counted there.
            // Counting it would hide the commas that separate later names.
            ++angles;
        } else if (t == ">" && !initializer && angles > 0) {
            --angles;
        } else if (t == ";") {
            if (!sawParameters && declaresName()) take();
            endStatement();
        } else if (t == "," && angles == 0) {
            // In "int a = 1, b;" a is taken at the equal sign. The comma ends the initializer, and
            // b is taken at the semicolon.
            if (!sawParameters && declaresName()) take();
            initializer = false;
            continue;
        } else if (t == "=" || t == "[") {
            // The name is taken before the initializer or array bound is added. In "int a[3] = {}"
            // the token before the equal sign is a bracket, so a is not recorded twice.
            if (!sawParameters && declaresName()) take();
            if (t == "=") initializer = true;
        }
        statement.push_back(t);
    }
    return members;
}

// Characters pass through unsigned char because tolower is undefined for negative values other
// than EOF.
std::string folded(const std::string& name) {
    std::string out = name;
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

std::vector<DeclaredClass> declaredClasses(std::string_view header) {
    const Tokens tokens = tokenize(header);
    std::vector<DeclaredClass> classes;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        const std::string& keyword = tokens[i];
        // Leaves out scoped enums and classes without a name.
        if ((keyword != "class" && keyword != "struct") || (i > 0 && tokens[i - 1] == "enum") ||
            !isIdentifier(tokens[i + 1]))
            continue;
        DeclaredClass declared{tokens[i + 1], {}, {}};
        std::size_t at = i + 2;
        if (at < tokens.size() && tokens[at] == "final") ++at;
        if (at < tokens.size() && tokens[at] == ":") declared.bases = readBases(tokens, at);
        // Forward declarations and template parameters such as "class T" get this far but have no
        // body. The scan then goes on from the next token.
        if (at >= tokens.size() || tokens[at] != "{") continue;
        ++at;
        declared.members = readMembers(tokens, at, declared.name, keyword == "struct");
        classes.push_back(std::move(declared));
        // Continues after the body, less one for the loop's own step. Classes nested in this one
        // are therefore not listed separately.
        i = at - 1;
    }
    return classes;
}

std::vector<DeclaredClass> declaredClassesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> headers;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Headers whose names end in _p.h are left out, so private declarations do not take part.
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name.ends_with(".h") && !name.ends_with("_p.h"))
            headers.push_back(entry.path());
    }
    // The directory iterator promises no order. Sorting makes the result repeatable, which matters
    // because the first class of a name wins in the comparison.
    std::sort(headers.begin(), headers.end());
    std::vector<DeclaredClass> classes;
    for (const auto& header : headers) {
        std::ifstream in(header, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        for (DeclaredClass& c : declaredClasses(text.str()))
            classes.push_back(std::move(c));
    }
    return classes;
}

std::vector<CaseOnlyCollision> caseOnlyCollisions(const std::vector<DeclaredClass>& derived,
                                                  const std::vector<DeclaredClass>& bases) {
    // The maps point into the callers' lists and keep the first class of each name.
    std::map<std::string, const DeclaredClass*> derivedByName, basesByName;
    for (const DeclaredClass& c : derived)
        derivedByName.emplace(c.name, &c);
    for (const DeclaredClass& c : bases)
        basesByName.emplace(c.name, &c);

    // The set removes repeated findings and gives them a fixed order.
    std::set<CaseOnlyCollision> found;
    for (const DeclaredClass& c : derived) {
        // Names already met are not followed again, so a base reached by two paths is compared
        // once and a circle of names ends. The class itself is included from the start.
        std::set<std::string> seen{c.name};
        std::vector<const DeclaredClass*> pending{&c};
        std::vector<const DeclaredClass*> baseAncestors;
        while (!pending.empty()) {
            const DeclaredClass* next = pending.back();
            pending.pop_back();
            for (const std::string& name : next->bases) {
                if (!seen.insert(name).second) continue;
                // The list of bases is asked first when a name is in both. A name in neither list
                // ends its branch.
                if (auto it = basesByName.find(name); it != basesByName.end()) {
                    baseAncestors.push_back(it->second);
                    pending.push_back(it->second);
                } else if (auto own = derivedByName.find(name); own != derivedByName.end()) {
                    // A class from the derived list is only a step towards its bases; its own
                    // members are not compared with those of c.
                    pending.push_back(own->second);
                }
            }
        }
        // Only members declared in c itself are compared. Width against an inherited width is
        // reported, since both fold to the same text; two names spelled alike are not, nor is a
        // private member of the base.
        for (const ClassMember& member : c.members)
            for (const DeclaredClass* base : baseAncestors)
                for (const ClassMember& baseMember : base->members)
                    if (baseMember.inherited && baseMember.name != member.name &&
                        folded(baseMember.name) == folded(member.name))
                        found.insert({c.name, member.name, base->name, baseMember.name});
    }
    return {found.begin(), found.end()};
}

} // namespace skin::test
