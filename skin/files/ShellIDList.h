#pragma once

// Item ID lists of the shell namespace: one name per level below the
// desktop, the names being the file system's own bytes. The desktop's own
// list is empty. Lists are plain values: copied, compared and joined freely.

#include <string>
#include <vector>

namespace skin {

using TItemIDList = std::vector<std::string>;

// The list without its last item; nothing for the empty list.
void DropLastItemID(TItemIDList& list);
int CountItemIDs(const TItemIDList& list);
TItemIDList JoinIDLists(const TItemIDList& first, const TItemIDList& second);
// A list of the last item alone; empty for the empty list.
TItemIDList LastItemIDCopy(const TItemIDList& list);
// The desktop's list first, then each ancestor down to the parent of
// `list`; `list` itself is not included.
std::vector<TItemIDList> AncestorIDLists(const TItemIDList& list);
// Same names at every level, compared exactly.
bool SameIDList(const TItemIDList& a, const TItemIDList& b);
// The order of items within one folder: by name with ASCII letters folded,
// then exactly, so that only equal names compare equal. <0, 0 or >0.
int CompareIDs(const std::string& a, const std::string& b);

} // namespace skin
