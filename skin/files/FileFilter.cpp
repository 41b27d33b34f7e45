/*
 * Cuts a filter text into description and mask pairs in one pass from left to right.
 */
#include "FileFilter.h"

namespace skin {

std::vector<FileFilterEntry> ParseFileFilter(std::string_view filter) {
    std::vector<FileFilterEntry> entries;
    std::size_t start = 0;
    while (start < filter.size()) {
        const std::size_t bar = filter.find('|', start);
        if (bar == std::string_view::npos) break;
        const std::size_t next = filter.find('|', bar + 1);
        // "A|*.a|B" gives "A" with "*.a"; the walk goes on at "B", finds no bar and drops it.
        const std::size_t end = next == std::string_view::npos ? filter.size() : next;
        entries.push_back({std::string(filter.substr(start, bar - start)),
                           std::string(filter.substr(bar + 1, end - bar - 1))});
        start = end + 1;
    }
    return entries;
}

} // namespace skin
