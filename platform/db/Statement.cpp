/*
 * Compiles one SQL text, binds its values, steps through it and copies the rows out, turning GBK
 * into UTF-8 on the way in and back on the way out. The order is constructor, bind(), then step()
 * until it returns false; rowValues() needs a step() that has just returned true. Errors leave
 * through fail(), which puts the SQL in front of the reason.
 */
#include "Statement_p.h"

#include "DbError.h"
#include "platform/text/Gbk.h"

#include <cctype>

namespace platform::db {

namespace {

// Extra semicolons pass: "SELECT 1; ;" is one statement, while "SELECT 1; SELECT 2" leaves "
// SELECT 2" and is refused.
bool onlyBlanks(const char* text) {
    for (; *text; ++text)
        if (!std::isspace(static_cast<unsigned char>(*text)) && *text != ';') return false;
    return true;
}

} // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db), sql_(text::gbkToUtf8(sql)) {
    const char* tail = nullptr;
    sqlite3_stmt* stmt = nullptr;
    // The length includes the terminating zero, which spares SQLite a copy of the text.
    int rc = sqlite3_prepare_v2(db_, sql_.c_str(), static_cast<int>(sql_.size() + 1), &stmt, &tail);
    stmt_.reset(stmt);
    if (rc != SQLITE_OK) fail(sqlite3_errmsg(db_));
    // Empty or comment-only SQL compiles without an error but yields a null statement.
    if (!stmt_) fail("no statement");
    if (tail && !onlyBlanks(tail)) fail("one statement at a time");
}

void Statement::fail(const std::string& what) const {
    throw DbError(sql_ + ": " + what);
}

void Statement::bind(std::initializer_list<DbParam> params) {
    int expected = sqlite3_bind_parameter_count(stmt_.get());
    // SQLite treats an unbound parameter as NULL, so a missing value would otherwise go unnoticed.
    if (static_cast<int>(params.size()) != expected)
        fail("takes " + std::to_string(expected) + " values, got " + std::to_string(params.size()));
    // SQLite numbers parameters from 1, but result columns from 0.
    int index = 1;
    for (const DbParam& param : params) {
        int rc = SQLITE_OK;
        const auto& value = param.value();
        if (auto* i = std::get_if<std::int64_t>(&value)) {
            rc = sqlite3_bind_int64(stmt_.get(), index, *i);
        } else if (auto* d = std::get_if<double>(&value)) {
            rc = sqlite3_bind_double(stmt_.get(), index, *d);
        } else if (auto* s = std::get_if<std::string_view>(&value)) {
            std::string utf8 = text::gbkToUtf8(*s);
            // SQLITE_TRANSIENT makes SQLite take its own copy, because utf8 is destroyed at the
            // end of this branch, before the statement is stepped.
            rc = sqlite3_bind_text64(stmt_.get(), index, utf8.data(), utf8.size(), SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
        } else {
            rc = sqlite3_bind_null(stmt_.get(), index);
        }
        if (rc != SQLITE_OK) fail(sqlite3_errmsg(db_));
        ++index;
    }
}

bool Statement::step() {
    int rc = sqlite3_step(stmt_.get());
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(sqlite3_errmsg(db_));
}

std::shared_ptr<const std::vector<std::string>> Statement::columnNames() const {
    auto names = std::make_shared<std::vector<std::string>>();
    int count = sqlite3_column_count(stmt_.get());
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(stmt_.get(), i);
        if (!name) fail("out of memory");
        names->push_back(text::utf8ToGbk(name));
    }
    return names;
}

std::vector<DbValue> Statement::rowValues() const {
    std::vector<DbValue> values;
    int count = sqlite3_column_count(stmt_.get());
    for (int i = 0; i < count; ++i) {
        // The type is asked for before the value is read, as a conversion by a column read can
        // leave it undefined.
        switch (sqlite3_column_type(stmt_.get(), i)) {
        case SQLITE_INTEGER:
            values.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(stmt_.get(), i)));
            break;
        case SQLITE_FLOAT:
            values.emplace_back(sqlite3_column_double(stmt_.get(), i));
            break;
        case SQLITE_NULL:
            values.emplace_back(nullptr);
            break;
        default: { // text, and blobs read as text
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_.get(), i));
            if (!bytes && sqlite3_errcode(db_) == SQLITE_NOMEM) fail("out of memory");
            // Asked for after the text, so it counts the bytes of the UTF-8 form; an explicit size
            // also keeps embedded zeros.
            int size = sqlite3_column_bytes(stmt_.get(), i);
            values.emplace_back(text::utf8ToGbk(std::string_view(bytes ? bytes : "", bytes ? size : 0)));
        }
        }
    }
    return values;
}

} // namespace platform::db
