#pragma once

// The rows a query returned, read by field name. Names are matched without
// regard to ASCII letter case, as the client's SQL spells them freely.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform::db {

// NULL, an integer, a real number or GBK text.
using DbValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

class DbRow {
public:
    DbRow(std::shared_ptr<const std::vector<std::string>> names, std::vector<DbValue> values);

    // GBK text of the field; NULL gives "", numbers their decimal text.
    std::string text(std::string_view field) const;
    // The field as an integer; NULL gives 0, text that is not a whole number DbError.
    std::int64_t integer(std::string_view field) const;
    bool isNull(std::string_view field) const;
    // DbError when the row has no such field.
    const DbValue& value(std::string_view field) const;

private:
    std::shared_ptr<const std::vector<std::string>> names_;
    std::vector<DbValue> values_;
};

struct DbRows {
    std::vector<DbRow> rows;

    bool empty() const { return rows.empty(); }
    std::size_t size() const { return rows.size(); }
    const DbRow& operator[](std::size_t i) const { return rows[i]; }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
};

} // namespace platform::db
