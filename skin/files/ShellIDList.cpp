/*
 * Cuts, joins and compares item ID lists as plain vectors of names, with the empty list as a
 * normal input.
 */
#include "ShellIDList.h"

#include "NameMatch.h"

namespace skin {

void DropLastItemID(TItemIDList& list) {
    if (!list.empty()) list.pop_back();
}

int CountItemIDs(const TItemIDList& list) {
    return static_cast<int>(list.size());
}

TItemIDList JoinIDLists(const TItemIDList& first, const TItemIDList& second) {
    TItemIDList joined = first;
    joined.insert(joined.end(), second.begin(), second.end());
    return joined;
}

TItemIDList LastItemIDCopy(const TItemIDList& list) {
    if (list.empty()) return {};
    return {list.back()};
}

// {"Computer", "/", "usr"} gives {}, {"Computer"} and {"Computer", "/"}; the empty list gives no
// ancestors.
std::vector<TItemIDList> AncestorIDLists(const TItemIDList& list) {
    std::vector<TItemIDList> ancestors;
    for (std::size_t level = 0; level < list.size(); ++level)
        ancestors.emplace_back(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(level));
    return ancestors;
}

bool SameIDList(const TItemIDList& a, const TItemIDList& b) {
    return a == b;
}

// "README" and "readme" tie when folded, so the exact bytes decide and "README" comes first.
int CompareIDs(const std::string& a, const std::string& b) {
    const int folded = FoldAscii(a).compare(FoldAscii(b));
    if (folded != 0) return folded;
    return a.compare(b);
}

} // namespace skin
