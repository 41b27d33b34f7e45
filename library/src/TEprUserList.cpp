/*
 * Answers the host's queries from records fixed at construction. Lookups by index go through at(),
 * which gives null outside the list: with three users, 2 is the last one, while 3 and -1 find
 * nothing. Returned texts point into the records themselves.
 */
#include "library/src/TEprUserList.h"

namespace cortel {

const api::TEprUser* TEprUserList::at(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= users_.size()) return nullptr;
    return &users_[static_cast<std::size_t>(index)];
}

std::int32_t TEprUserList::getCount() {
    return static_cast<std::int32_t>(users_.size());
}

const char* TEprUserList::getUserID(std::int32_t index) {
    const api::TEprUser* user = at(index);
    return user ? user->UserID.c_str() : nullptr;
}

const char* TEprUserList::getUserName(std::int32_t index) {
    const api::TEprUser* user = at(index);
    return user ? user->UserName.c_str() : nullptr;
}

std::int32_t TEprUserList::getOnline(std::int32_t index) {
    const api::TEprUser* user = at(index);
    return user ? user->Online : 0;
}

} // namespace cortel
