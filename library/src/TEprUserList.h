#pragma once

// The colleague list handed to IClientReceive.UserList: the library's
// records behind the host's interface.

#include "Cortel.h"
#include "api/core/IClientReceive.h"

#include <vector>

namespace cortel {

class TEprUserList final : public api::RefCount, public IEprUserList {
public:
    explicit TEprUserList(std::vector<api::TEprUser> users) : users_(std::move(users)) {}

    API_REFCOUNTED

    std::int32_t getCount() override;
    const char* getUserID(std::int32_t index) override;
    const char* getUserName(std::int32_t index) override;
    std::int32_t getOnline(std::int32_t index) override;

private:
    const api::TEprUser* at(std::int32_t index) const;

    const std::vector<api::TEprUser> users_;
};

} // namespace cortel
