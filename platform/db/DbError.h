#pragma once

#include <stdexcept>

namespace platform::db {

// A database that cannot be opened, or a statement that fails; the message
// names the file or the statement and says why (UTF-8).
class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform::db
