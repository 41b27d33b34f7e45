#pragma once

// The local database the tools work on; the data module may have none.

#include "platform/db/Database.h"

namespace client {

// DbError when the data module could not open the database.
platform::db::Database& RequireDatabase(platform::db::Database* db);

} // namespace client
