#pragma once

// Reads class declarations out of header text, enough to name each class,
// its direct bases and its members, and finds members of a derived class
// whose names differ from a base member's only in case. Not a C++ parser:
// it reads the declarations of this project's headers.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace skin::test {

struct ClassMember {
    std::string name;
    // Public or protected: what a derived class inherits for use.
    bool inherited = false;
};

struct DeclaredClass {
    std::string name;
    std::vector<std::string> bases;
    std::vector<ClassMember> members;
};

struct CaseOnlyCollision {
    std::string derivedClass, derivedMember, baseClass, baseMember;
    bool operator==(const CaseOnlyCollision&) const = default;
    auto operator<=>(const CaseOnlyCollision&) const = default;
};

std::vector<DeclaredClass> declaredClasses(std::string_view header);
// Every class of the public headers (*.h but not *_p.h) under the folder.
std::vector<DeclaredClass> declaredClassesUnder(const std::filesystem::path& folder);

// For each derived class: its own members (any access) against the
// inherited members of every ancestor among `bases`, found by name through
// both lists. Sorted, each pair once.
std::vector<CaseOnlyCollision> caseOnlyCollisions(const std::vector<DeclaredClass>& derived,
                                                  const std::vector<DeclaredClass>& bases);

} // namespace skin::test
