/*
 * Turns a null database pointer into an exception its callers can report.
 */
#include "LocalDatabase.h"

namespace client {

platform::db::Database& RequireDatabase(platform::db::Database* db) {
    if (!db) throw platform::db::DbError("the local database is not open");
    return *db;
}

} // namespace client
