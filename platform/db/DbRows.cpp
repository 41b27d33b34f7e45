/*
 * Finds a row's fields by name and converts the stored value on the way out. The readers all go
 * through value(), so an unknown name raises DbError even from isNull(). Names and values are
 * parallel lists, matched by position.
 */
#include "DbRows.h"

#include "DbError.h"
#include "platform/text/Gbk.h"

#include <charconv>
#include <cstdio>

namespace platform::db {

DbRow::DbRow(std::shared_ptr<const std::vector<std::string>> names, std::vector<DbValue> values)
    : names_(std::move(names)), values_(std::move(values)) {}

// When two columns carry the same name, the leftmost one wins.
const DbValue& DbRow::value(std::string_view field) const {
    for (std::size_t i = 0; i < names_->size(); ++i)
        if (text::equalsNoCase((*names_)[i], field)) return values_[i];
    throw DbError("no field \"" + text::gbkToUtf8(field) + "\" in the row");
}

bool DbRow::isNull(std::string_view field) const {
    return std::holds_alternative<std::nullptr_t>(value(field));
}

std::string DbRow::text(std::string_view field) const {
    const DbValue& v = value(field);
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    if (auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&v)) {
        char buffer[32];
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 reads as "0.3", and 2.0 as
        // "2".
        std::snprintf(buffer, sizeof buffer, "%.15g", *d);
        return buffer;
    }
    return {};
}

std::int64_t DbRow::integer(std::string_view field) const {
    const DbValue& v = value(field);
    if (auto* i = std::get_if<std::int64_t>(&v)) return *i;
    // The fraction is cut off towards zero: 2.9 gives 2, -2.9 gives -2.
    if (auto* d = std::get_if<double>(&v)) return static_cast<std::int64_t>(*d);
    if (auto* s = std::get_if<std::string>(&v)) {
        std::int64_t result = 0;
        auto [end, error] = std::from_chars(s->data(), s->data() + s->size(), result);
        // The whole text must be digits with an optional minus: "12a" stops at the "a" and fails,
        // as does "".
        if (error != std::errc() || end != s->data() + s->size())
            throw DbError("field \"" + text::gbkToUtf8(field) + "\" is not a whole number");
        return result;
    }
    return 0;
}

} // namespace platform::db
