#pragma once

// The page paths whose visitors the client does not show, in the table
// pageFilter of the local database. Texts are GBK.

#include "platform/db/Database.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace client {

struct PageFilterRow {
    std::int64_t id = 0;
    std::string pageURL;
};

// The lower-cased path of an address, without host and query; empty for an
// address without a path.
std::string PageFilterPath(std::string_view url);

class PageFilterTable {
public:
    // DbError from every operation but IsFiltered when `db` is null.
    explicit PageFilterTable(platform::db::Database* db) : db_(db) {}

    // Whether the path of the page is listed. An address without a path
    // matches nothing; any failure answers false.
    bool IsFiltered(std::string_view url) const noexcept;
    std::vector<PageFilterRow> List() const;
    // Stores the path of `url` for the operator; false, storing nothing,
    // when the address has no path.
    bool Add(std::string_view uid, std::string_view url);
    void Delete(std::int64_t id);

private:
    platform::db::Database* db_;
};

} // namespace client
