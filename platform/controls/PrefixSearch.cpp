/*
 * Lower-cases the texts one by one, fetching each through the callback until one matches.
 */
#include "PrefixSearch_p.h"

#include "platform/text/Gbk.h"

namespace platform::controls {

int findPrefix(int count, int first, const std::string& prefix,
               const std::function<std::string(int)>& textAt) {
    const std::string key = text::asciiLower(prefix);
    const int start = first >= 0 && first < count ? first : 0;
    for (int k = 0; k < count; ++k) {
        // With count 5 and start 3 the order is 3, 4, 0, 1, 2.
        const int i = (start + k) % count;
        if (text::asciiLower(textAt(i)).starts_with(key)) return i;
    }
    return -1;
}

} // namespace platform::controls
