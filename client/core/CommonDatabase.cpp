#include "CommonDatabase.h"

namespace client {

namespace {

// Row keys number themselves. Group names and page paths compare without
// regard to case, as the client's look-ups expect.
constexpr const char* kTables[] = {
    "CREATE TABLE IF NOT EXISTS phrase (id INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT, content TEXT, "
    "groupId int)",
    "CREATE TABLE IF NOT EXISTS phraseGroup (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "groupName char(50) COLLATE NOCASE)",
    "CREATE TABLE IF NOT EXISTS pageFilter (id INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT, "
    "pageURL TEXT COLLATE NOCASE)",
};

} // namespace

std::unique_ptr<platform::db::Database> OpenCommonDatabase(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error)
        throw platform::db::DbError("cannot create the folder of " + file.string() + ": " + error.message());
    auto db = std::make_unique<platform::db::Database>(file);
    platform::db::DbTransaction transaction(*db);
    for (const char* table : kTables)
        db->execute(table);
    transaction.commit();
    return db;
}

} // namespace client
