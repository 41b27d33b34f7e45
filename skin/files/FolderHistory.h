#pragma once

// The folders an open dialog went through, for its Back button: a visit is
// remembered unless it is the folder visited last; going back returns to
// the folder before the last and forgets the last.

#include "ShellIDList.h"

#include <optional>
#include <vector>

namespace skin {

class FolderHistory {
public:
    void Visit(const TItemIDList& folder);
    // The folder to go back to; nullopt with fewer than two visits.
    std::optional<TItemIDList> Back();
    int Count() const { return static_cast<int>(folders_.size()); }

private:
    std::vector<TItemIDList> folders_;
};

} // namespace skin
