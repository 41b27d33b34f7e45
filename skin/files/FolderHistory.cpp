/*
 * Keeps the visited folders as a stack with the current one on top, so Back pops that and returns
 * a copy of the next.
 */
#include "FolderHistory.h"

namespace skin {

void FolderHistory::Visit(const TItemIDList& folder) {
    if (folders_.empty() || !SameIDList(folders_.back(), folder)) folders_.push_back(folder);
}

std::optional<TItemIDList> FolderHistory::Back() {
    if (folders_.size() < 2) return std::nullopt;
    folders_.pop_back();
    return folders_.back();
}

} // namespace skin
