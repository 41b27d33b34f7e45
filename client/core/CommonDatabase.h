#pragma once

// The local database of the phrase book and the page filter.

#include "platform/db/Database.h"

#include <filesystem>
#include <memory>

namespace client {

// Opens the file, creating it and its folder when missing, and creates the
// tables phrase, phraseGroup and pageFilter that it lacks. DbError when it
// cannot.
std::unique_ptr<platform::db::Database> OpenCommonDatabase(const std::filesystem::path& file);

} // namespace client
