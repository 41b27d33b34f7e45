#pragma once

// One value bound to a "?" of a statement. Text is GBK; the database keeps
// it as UTF-8.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace platform::db {

class DbParam {
public:
    using Value = std::variant<std::nullptr_t, std::int64_t, double, std::string_view>;

    DbParam(std::nullptr_t) : value_(nullptr) {}
    DbParam(int value) : value_(std::int64_t{value}) {}
    DbParam(std::int64_t value) : value_(value) {}
    DbParam(double value) : value_(value) {}
    // The text must outlive the call it is bound for.
    DbParam(std::string_view gbk) : value_(gbk) {}
    DbParam(const char* gbk) : value_(std::string_view(gbk)) {}
    DbParam(const std::string& gbk) : value_(std::string_view(gbk)) {}

    const Value& value() const { return value_; }

private:
    Value value_;
};

} // namespace platform::db
