/*
 * Exercises a SQLite wrapper against a real file in a temporary directory. Each test starts with a
 * fresh phrase table, writes through execute with bound values and reads back through query, so
 * text conversion, parameter binding and column lookup are checked by round trip. Failures must
 * surface as DbError with a telling message. The later tests use a second connection to the same
 * file to see what was really committed and how two writers get along.
 */
#include "platform/db/Database.h"
#include "tests/support/temp_dir/TempDirTest.h"

#include <fstream>
#include <functional>
#include <thread>

using platform::db::Database;
using platform::db::DbError;
using platform::db::DbTransaction;

namespace {

// 常用短语 in GBK and in UTF-8.
const std::string kGbk = "\xB3\xA3\xD3\xC3\xB6\xCC\xD3\xEF";
const std::string kUtf8 = "\xE5\xB8\xB8\xE7\x94\xA8\xE7\x9F\xAD\xE8\xAF\xAD";

class DatabaseTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        // The path matters beyond this line: tests that open a second connection use the same one
        // to reach the same data.
        db = std::make_unique<Database>(dir_ / "test.db");
        // No column is declared NOT NULL, so tests may insert just the columns they care about.
        db->execute("CREATE TABLE phrase (id INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT, content TEXT, "
                    "groupId int)");
    }

    std::unique_ptr<Database> db;
};

TEST_F(DatabaseTest, TextGoesInAsGbkIsStoredAsUtf8AndComesBackAsGbk) {
    EXPECT_EQ(db->execute("insert into phrase (uid, content, groupId) values (?, ?, ?)", {"op1", kGbk, 0}),
              1);
    // SQLite computes hex() over the stored bytes, so this column shows what is in the file before
    // any conversion on reading. Its digits are ASCII and read the same in both encodings.
    auto rows = db->query("select content, hex(content) as stored from phrase");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text("content"), kGbk);
    std::string hex;
    // The loop variable must be unsigned: 0xE5 as a negative char would widen to FFFFFFE5 instead
    // of printing E5. Each pair needs three chars, two digits and the terminator.
    for (unsigned char c : kUtf8) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", c);
        hex += pair;
    }
    EXPECT_EQ(rows[0].text("stored"), hex);
}

TEST_F(DatabaseTest, BoundTextIsNeverSql) {
    // Pasted between quotes in the insert, this text would end the literal and start a second
    // statement. Bound, it has to come back unchanged and match itself in the where clause.
    const std::string hostile = "x'); drop table phrase; --";
    db->execute("insert into phrase (uid, content, groupId) values (?, ?, ?)", {"op1", hostile, 0});
    auto rows = db->query("select * from phrase where content = ?", {hostile});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text("content"), hostile);
}

TEST_F(DatabaseTest, FieldsAreReadByNameWithoutRegardToCase) {
    db->execute("insert into phrase (uid, content, groupId) values (?, ?, ?)", {"op1", "hi", 7});
    auto rows = db->query("select * from PHRASE order by ID asc");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].integer("ID"), db->lastInsertId());
    EXPECT_EQ(rows[0].integer("GroupID"), 7);
    // An integer column may be read as text, but text that is no number, such as "op1", must not
    // turn into an integer.
    EXPECT_EQ(rows[0].text("groupid"), "7");
    EXPECT_EQ(rows[0].text("UID"), "op1");
    EXPECT_THROW(rows[0].text("missing"), DbError);
    EXPECT_THROW(rows[0].integer("uid"), DbError);
}

TEST_F(DatabaseTest, NullReadsAsEmptyAndZero) {
    // Only uid is bound as null; content and groupId are NULL because the insert leaves them out.
    db->execute("insert into phrase (uid) values (?)", {nullptr});
    auto row = db->query("select * from phrase")[0];
    EXPECT_TRUE(row.isNull("content"));
    EXPECT_EQ(row.text("content"), "");
    EXPECT_EQ(row.integer("groupId"), 0);
}

TEST_F(DatabaseTest, FaultyStatementsFailWithTheirReason) {
    struct Case {
        const char* name;
        const char* sql;
        // The call is part of the case because the cases differ in using query or execute and in
        // how many values they pass.
        std::function<void(Database&, const char*)> run;
        const char* reason;
    };
    auto plain = [](Database& d, const char* sql) { d.query(sql); };
    const Case cases[] = {
        {"syntax", "selec * from phrase", plain, "syntax error"},
        {"no such table", "select * from absent", plain, "no such table"},
        {"too few values", "select * from phrase where id = ? and uid = ?",
         [](Database& d, const char* sql) { d.query(sql, {1}); }, "takes 2 values, got 1"},
        {"too many values", "select * from phrase", [](Database& d, const char* sql) { d.execute(sql, {1}); },
         "takes 0 values, got 1"},
        {"two statements", "delete from phrase; drop table phrase",
         [](Database& d, const char* sql) { d.execute(sql); }, "one statement at a time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.run(*db, c.sql);
            ADD_FAILURE() << "no error";
        } catch (const DbError& e) {
            // A fragment is enough for the reason, but the message must also quote the whole
            // statement that failed.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.sql), std::string::npos) << e.what();
        }
    }
    // A closing semicolon does not count as a second statement. This also needs the table to have
    // survived the refused drop above.
    EXPECT_NO_THROW(db->query("select * from phrase;"));
}

TEST_F(DatabaseTest, TransactionKeepsOnlyWhatWasCommitted) {
    {
        DbTransaction t(*db);
        db->execute("insert into phrase (content) values (?)", {"kept"});
        t.commit();
    }
    {
        // Leaving the block without commit is what undoes this insert.
        DbTransaction t(*db);
        db->execute("insert into phrase (content) values (?)", {"undone"});
    }
    // The first connection is closed so that the row count comes from the file, not from state
    // that connection still holds.
    db.reset();
    Database reopened(dir_ / "test.db");
    auto rows = reopened.query("select content from phrase");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text("content"), "kept");
}

TEST_F(DatabaseTest, WhatCannotBeOpenedSaysWhichFileAndWhy) {
    // The constructor itself has to fail in both cases, as no query follows. One file exists with
    // the wrong content; the other lies in a folder that does not exist, so it cannot be created
    // either.
    std::ofstream(dir_ / "garbage.db") << std::string(4096, 'x');
    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    const Case cases[] = {
        {dir_ / "garbage.db", "not a database"},
        {dir_ / "missing" / "test.db", "unable to open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            Database broken(c.file);
            ADD_FAILURE() << "opened";
        } catch (const DbError& e) {
            EXPECT_NE(std::string(e.what()).find(c.file.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST_F(DatabaseTest, AWriteWaitsForAnotherConnectionsTransaction) {
    Database other(dir_ / "test.db");
    std::thread holder;
    {
        // The transaction begins and writes before the thread starts, so the lock is already held
        // when db tries its own insert. The thread then owns the transaction and commits after 300
        // ms.
        auto held = std::make_unique<DbTransaction>(other);
        other.execute("insert into phrase (content) values (?)", {"first"});
        holder = std::thread([held = std::move(held)]() mutable {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            held->commit();
        });
    }
    EXPECT_NO_THROW(db->execute("insert into phrase (content) values (?)", {"second"}));
    // Joining comes before other goes out of scope, because the thread still uses that connection;
    // destroying an unjoined std::thread would also end the program.
    holder.join();
    EXPECT_EQ(db->query("select * from phrase").size(), 2u);
}

} // namespace
