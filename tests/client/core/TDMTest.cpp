/*
 * Runs the data module against a real database file in a fresh folder: the tables it creates, what
 * survives a restart, and how it starts when the database is unusable. The fixture's error
 * recorder stands in for message boxes, so a test can count what the user would have been shown.
 */
#include "DataModuleFixture.h"

namespace {

class TDMTest : public DataModuleFixture {};

TEST_F(TDMTest, CreatesTheLocalDatabaseWithTheTablesTheClientUses) {
    createDataModule();
    EXPECT_TRUE(errors.shown.empty());
    ASSERT_NE(dm->ConnCommon(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "Database" / "common.db"));
    auto& db = *dm->ConnCommon();

    db.execute("insert into phraseGroup (groupName) values (?)", {"Sales"});
    db.execute("insert into phrase (uid, content, groupId) values (?, ?, ?)",
               {"op1", "\xC4\xFA\xBA\xC3", db.lastInsertId()});
    db.execute("insert into pageFilter (uid, pageURL) values (?, ?)", {"op1", "/1.htm"});
    // The phrase book's own upgrade finds the column there and is ignored.
    EXPECT_THROW(db.execute("ALTER TABLE phrase  ADD  COLUMN  GroupID  int"), platform::db::DbError);

    auto groups = db.query("select * from PhraseGroup order by ID asc");
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].text("GroupName"), "Sales");
    // Stored as "Sales" and found as "SALES": the column compares without regard to case, as
    // pageURL does below.
    EXPECT_EQ(db.query("select * from phraseGroup where groupName=?", {"SALES"}).size(), 1u);
    auto phrases = db.query("select * from phrase where groupId=?", {groups[0].integer("ID")});
    ASSERT_EQ(phrases.size(), 1u);
    EXPECT_EQ(phrases[0].text("content"), "\xC4\xFA\xBA\xC3");
    EXPECT_EQ(db.query("select * from pageFilter where pageURL=?", {"/1.HTM"}).size(), 1u);

    // The old module goes first, so the new one opens a file nobody else holds. The phrase is
    // still there, so creating the tables leaves existing ones alone.
    dm.reset();
    createDataModule();
    EXPECT_EQ(dm->ConnCommon()->query("select * from phrase").size(), 1u);
}

TEST_F(TDMTest, ADatabaseThatCannotBeOpenedIsReportedAndStartUpGoesOn) {
    struct Case {
        const char* name;
        // Puts the obstacle in place after the Database folder has been cleared.
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"folder is a file", [&] { write("Database", "x"); }},
        {"file is no database", [&] { write("Database/common.db", std::string(4096, 'x')); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir_ / "Database");
        c.spoil();
        errors.shown.clear();
        createDataModule();
        EXPECT_EQ(dm->ConnCommon(), nullptr);
        // One report per failed start, and it names the file.
        ASSERT_EQ(errors.shown.size(), 1u);
        EXPECT_NE(errors.shown[0].find("common.db"), std::string::npos) << errors.shown[0];
        // The rest of the module still works without a database.
        EXPECT_EQ(dm->Api().getBindStatus(), 1);
        dm.reset();
    }
}

TEST_F(TDMTest, MD5StringIsLowerCaseHex) {
    EXPECT_EQ(client::TDM::MD5String("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
