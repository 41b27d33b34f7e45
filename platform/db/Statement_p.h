#pragma once

// One prepared SQLite statement: binding, stepping and reading a row.

#include "DbParam.h"
#include "DbRows.h"

#include <initializer_list>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <string_view>
#include <vector>

namespace platform::db {

class Statement {
public:
    // DbError when `sql` does not compile or holds more than one statement.
    Statement(sqlite3* db, std::string_view sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // DbError unless there is exactly one value for each "?".
    void bind(std::initializer_list<DbParam> params);
    // True while a row is ready; DbError when the statement fails.
    bool step();
    std::shared_ptr<const std::vector<std::string>> columnNames() const;
    std::vector<DbValue> rowValues() const;

private:
    [[noreturn]] void fail(const std::string& what) const;

    struct Finalize {
        void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
    };

    sqlite3* db_;
    // Finalized also when the constructor fails after compiling.
    std::unique_ptr<sqlite3_stmt, Finalize> stmt_;
    std::string sql_; // UTF-8, for messages
};

} // namespace platform::db
