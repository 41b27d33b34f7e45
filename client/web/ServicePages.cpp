/*
 * Builds the session code and the loader address that carries it, along with the operator's IDs
 * and the wanted page.
 */
#include "ServicePages.h"

#include "client/core/ServiceEndpoints.h"
#include "client/core/TDM.h"
#include "client/core/UrlCoding.h"
#include "client/text/Scramble.h"

#include "platform/text/Gbk.h"

namespace client {

std::string SessionCode(const TUserInfo& user) {
    return MakeSessionCode(platform::text::asciiUpper(TDM::MD5String(user.UserID + user.Password)));
}

// SubPage and SubPageBh share one loader and differ only in the leading bh: number 7 gives
// "?bh=7&eid=...". The path is encoded as well, so a '?' or '&' inside it stays part of its value.
std::string LoaderPathAndQuery(PageLoader loader, const TUserInfo& user, std::string_view path, int number) {
    const auto encoded = [](std::string_view value) { return URLEncode(value, false); };
    std::string url(loader == PageLoader::LeftPage ? endpoint::LeftPageLoader : endpoint::SubPageLoader);
    url += '?';
    if (loader == PageLoader::SubPageBh) url += "bh=" + std::to_string(number) + '&';
    if (loader == PageLoader::LeftPage) url += "lw=" + std::to_string(number) + '&';
    url += "eid=" + encoded(user.EprID) + "&uid=" + encoded(user.UserID) +
           "&sid=" + encoded(SessionCode(user)) + "&path=" + encoded(path);
    return url;
}

} // namespace client
