#pragma once

// The addresses of the service's own pages: the two loader pages that sign
// the operator in with a session code and open the wanted page.

#include "client/core/Records.h"

#include <string>
#include <string_view>

namespace client {

// The code the loader pages check: the session code of the upper-case MD5
// of the user ID followed by the password.
std::string SessionCode(const TUserInfo& user);

enum class PageLoader { SubPage, SubPageBh, LeftPage };

// Path and query on the service's web host. Every value is percent-encoded;
// `number` is bh for SubPageBh, lw for LeftPage and unused for SubPage.
std::string LoaderPathAndQuery(PageLoader loader, const TUserInfo& user, std::string_view path,
                               int number = 0);

} // namespace client
