#pragma once

// One connection to a local database file. Statements take their values
// through bound "?" parameters only, and rows are read by field name. Text
// is GBK on this side and UTF-8 in the file. One thread at a time.

#include "DbError.h"
#include "DbParam.h"
#include "DbRows.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace platform::db {

class Database {
public:
    // Opens the file, creating it when missing (its folder must exist).
    // DbError when it cannot be opened or is not a database. While another
    // connection holds the file locked, a statement waits a few seconds
    // before it fails.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Runs one statement with its "?" bound to `params` in order; returns the
    // number of rows it changed. DbError when it fails, when the parameters
    // do not match the "?" or when `sql` holds more than one statement.
    int execute(std::string_view sql, std::initializer_list<DbParam> params = {});
    // The same for a statement that returns rows.
    DbRows query(std::string_view sql, std::initializer_list<DbParam> params = {});
    // The row key of the last row inserted through this connection.
    std::int64_t lastInsertId() const;

private:
    class Handle;
    std::filesystem::path path_;
    std::unique_ptr<Handle> handle_;
};

// A write transaction: everything run between its creation and commit()
// becomes permanent at once; without commit() it is undone when the
// transaction ends. It starts by waiting, up to the busy time-out, for any
// other connection's write to end.
class DbTransaction {
public:
    explicit DbTransaction(Database& db);
    ~DbTransaction();
    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;

    void commit();

private:
    Database& db_;
    bool open_ = true;
};

} // namespace platform::db
