/*
 * Reduces page addresses to their paths and keeps those paths in the local database. Adding and
 * checking both send the address through PageFilterPath, so a stored path and a visited one can
 * match whatever their host or query. IsFiltered swallows failures; the other operations let them
 * reach the caller.
 */
#include "PageFilterTable.h"

#include "LocalDatabase.h"

#include "client/text/UrlParts.h"

namespace client {

std::string PageFilterPath(std::string_view url) {
    // Pages served over https are filtered like the others: any scheme goes.
    const std::size_t scheme = url.find("://");
    if (scheme != std::string_view::npos && scheme < url.find('/')) url.remove_prefix(scheme + 3);
    return StripURLQuery(GetURLPath(url));
}

bool PageFilterTable::IsFiltered(std::string_view url) const noexcept {
    try {
        const std::string path = PageFilterPath(url);
        if (path.empty() || !db_) return false;
        return !db_->query("select id from pageFilter where pageURL=?", {path}).empty();
    } catch (...) {
        return false;
    }
}

std::vector<PageFilterRow> PageFilterTable::List() const {
    std::vector<PageFilterRow> rows;
    for (const auto& row : RequireDatabase(db_).query("select * from pageFilter"))
        rows.push_back({row.integer("id"), row.text("pageURL")});
    return rows;
}

bool PageFilterTable::Add(std::string_view uid, std::string_view url) {
    const std::string path = PageFilterPath(url);
    if (path.empty()) return false;
    RequireDatabase(db_).execute("insert into pageFilter (uid, pageURL) values (?, ?)", {uid, path});
    return true;
}

void PageFilterTable::Delete(std::int64_t id) {
    RequireDatabase(db_).execute("delete from pageFilter where id=?", {id});
}

} // namespace client
