#include "Database.h"

#include "Statement_p.h"

#include <sqlite3.h>

namespace platform::db {

namespace {

constexpr int kBusyTimeoutMs = 5000;

} // namespace

class Database::Handle {
public:
    explicit Handle(const std::filesystem::path& file) {
        int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            std::string why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
            sqlite3_close(db);
            throw DbError("cannot open " + file.string() + ": " + why);
        }
        sqlite3_extended_result_codes(db, 1);
        // Another connection writing (a second client, a backup tool) makes
        // a statement wait a while instead of failing at once.
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
    }
    ~Handle() { sqlite3_close(db); }

    sqlite3* db = nullptr;
};

Database::Database(const std::filesystem::path& file) : path_(file), handle_(std::make_unique<Handle>(file)) {
    // A file that is not a database opens without complaint; its first read does not.
    try {
        query("PRAGMA schema_version");
    } catch (const DbError& e) {
        throw DbError("cannot open " + file.string() + ": " + e.what());
    }
}

Database::~Database() = default;

int Database::execute(std::string_view sql, std::initializer_list<DbParam> params) {
    Statement statement(handle_->db, sql);
    statement.bind(params);
    while (statement.step()) {
    }
    return sqlite3_changes(handle_->db);
}

DbRows Database::query(std::string_view sql, std::initializer_list<DbParam> params) {
    Statement statement(handle_->db, sql);
    statement.bind(params);
    DbRows result;
    auto names = statement.columnNames();
    while (statement.step())
        result.rows.emplace_back(names, statement.rowValues());
    return result;
}

std::int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(handle_->db);
}

DbTransaction::DbTransaction(Database& db) : db_(db) {
    // Takes the write lock at once: a transaction that read first could not
    // wait for another writer, whose lock it would deadlock with.
    db_.execute("BEGIN IMMEDIATE");
}

DbTransaction::~DbTransaction() {
    if (!open_) return;
    try {
        db_.execute("ROLLBACK");
    } catch (const DbError&) {
        // The failure that ended the transaction early has already rolled it back.
    }
}

void DbTransaction::commit() {
    db_.execute("COMMIT");
    open_ = false;
}

} // namespace platform::db
