// The phrase book's tables and files on a real database file.

#include "client/tools/PhraseBook.h"
#include "client/core/CommonDatabase.h"

#include "tests/support/temp_dir/TempDirTest.h"

#include <chrono>
#include <thread>

using client::PhraseBook;

namespace {

// 您好 and 销售 (GBK).
const std::string kHello = "\xC4\xFA\xBA\xC3";
const std::string kSales = "\xCF\xFA\xCA\xDB";

// Gives each test a new common.db and keeps its path, so that a test can reopen the file or
// connect to it a second time. PhraseBook works through a raw pointer to the connection, which
// therefore has to stay open as long as a book uses it.
class PhraseBookTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        file = dir_ / "Database" / "common.db";
        db = client::OpenCommonDatabase(file);
    }
    // Group 0 lists the phrases of all groups here, not just those without one. A test that needs
    // the stored groupId has to query the table itself.
    std::vector<std::string> contents(std::int64_t group) {
        std::vector<std::string> texts;
        for (const auto& phrase : PhraseBook(db.get()).Phrases(group))
            texts.push_back(phrase.content);
        return texts;
    }

    std::filesystem::path file;
    std::unique_ptr<platform::db::Database> db;
};

using Texts = std::vector<std::string>;

TEST_F(PhraseBookTest, GroupsAndPhrasesAreAddedListedAndDeleted) {
    PhraseBook book(db.get());
    EXPECT_TRUE(book.AddGroup(kSales));
    EXPECT_TRUE(book.AddGroup("Support"));
    EXPECT_FALSE(book.AddGroup("SUPPORT")) << "a name taken in another case";
    EXPECT_FALSE(book.AddGroup(kSales));
    const auto groups = book.Groups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].name, kSales);
    EXPECT_EQ(groups[1].name, "Support");

    // The last argument is the group's id, and 0 stores a phrase without group.
    book.AddPhrase("op1", kHello, 0);
    book.AddPhrase("op2", "It's on its way", groups[0].id);
    book.AddPhrase("op1", "Bye", groups[1].id);
    EXPECT_EQ(contents(0), (Texts{kHello, "It's on its way", "Bye"})) << "every operator's phrases";
    EXPECT_EQ(contents(groups[0].id), (Texts{"It's on its way"}));
    // A negative group lists everything, just as 0 does.
    EXPECT_EQ(contents(-1), contents(0));

    book.DeletePhrase(book.Phrases(groups[0].id)[0].id);
    EXPECT_EQ(contents(0), (Texts{kHello, "Bye"}));
}

// The group's check reads before it writes; it still waits for another
// connection's write instead of failing at once.
TEST_F(PhraseBookTest, AGroupAddedWhileAnotherConnectionWritesWaitsForIt) {
    auto other = client::OpenCommonDatabase(file);
    std::thread holder;
    {
        // Held by pointer so that the open transaction can move into the thread and outlive this
        // block.
        auto held = std::make_unique<platform::db::DbTransaction>(*other);
        // The insert takes the write lock before the thread starts, so AddGroup below meets a lock
        // that is held until the commit about 300 ms later.
        other->execute("insert into phraseGroup (groupName) values (?)", {"Held"});
        holder = std::thread([held = std::move(held)]() mutable {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            held->commit();
        });
    }
    PhraseBook book(db.get());
    bool added = false;
    // EXPECT instead of ASSERT lets the test go on to join() after a failure. Destroying a thread
    // that is still joinable would end the whole program.
    EXPECT_NO_THROW(added = book.AddGroup("Support"));
    holder.join();
    EXPECT_TRUE(added);
    // Both groups are there: "Held" from the other connection and "Support" from this one.
    EXPECT_EQ(book.Groups().size(), 2u);
}

TEST_F(PhraseBookTest, ExportThenImportKeepsApostrophesAndChinese) {
    PhraseBook book(db.get());
    const Texts phrases = {"It's 'quoted'", kHello + " " + kSales, "a;b\"c"};
    for (const auto& text : phrases)
        book.AddPhrase("op1", text, 0);
    book.Export(dir_ / "out.txt");
    EXPECT_EQ(slurp(dir_ / "out.txt"), phrases[0] + "\r\n" + phrases[1] + "\r\n" + phrases[2] + "\r\n")
        << "GBK bytes, one phrase a line";

    // A second, empty database makes sure that the phrases found come from the file and not from
    // the first export's rows.
    auto other = client::OpenCommonDatabase(dir_ / "other.db");
    EXPECT_EQ(PhraseBook(other.get()).Import(dir_ / "out.txt", "op2"), 3);
    Texts imported;
    for (const auto& phrase : PhraseBook(other.get()).Phrases(0))
        imported.push_back(phrase.content);
    EXPECT_EQ(imported, phrases);
}

TEST_F(PhraseBookTest, AnExportThroughALinkWritesTheFileItLeadsTo) {
    PhraseBook book(db.get());
    book.AddPhrase("op1", kHello, 0);
    // The old text must be gone afterwards, so the export replaces the content of the link's
    // target and does not append to it.
    std::ofstream(dir_ / "phrases.txt") << "old";
    std::filesystem::create_symlink("phrases.txt", dir_ / "link.txt");
    book.Export(dir_ / "link.txt");
    EXPECT_EQ(slurp(dir_ / "phrases.txt"), kHello + "\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "link.txt"));
}

TEST_F(PhraseBookTest, ImportTakesEveryLineEmptyOnesTooIntoGroupZero) {
    struct Case {
        const char* name;
        std::string text;
        Texts lines;
    };
    // An empty line between two breaks becomes an empty phrase, but the break at the end adds
    // none: "one\r\n\r\nthree\r\n" gives three phrases and an empty file none. UTF-8 text is
    // recognised with or without a byte-order mark and stored as GBK, and the mark does not end up
    // in the first phrase.
    const Case cases[] = {
        {"CR LF", "one\r\n\r\nthree\r\n", {"one", "", "three"}},
        {"LF, no break at the end", "one\n\nthree", {"one", "", "three"}},
        {"empty file", "", {}},
        // 您好 and 销售 as the usual text file on Linux writes them.
        {"UTF-8", "\xE6\x82\xA8\xE5\xA5\xBD\r\n\xE9\x94\x80\xE5\x94\xAE", {kHello, kSales}},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF\xE6\x82\xA8\xE5\xA5\xBD\nok", {kHello, "ok"}},
        {"GBK", kHello + "\r\n" + kSales + "\r\n", {kHello, kSales}},
    };
    PhraseBook book(db.get());
    book.AddGroup("Other");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one database, so the phrases of the case before are removed first.
        db->execute("delete from phrase");
        std::ofstream(dir_ / "in.txt", std::ios::binary) << c.text;
        EXPECT_EQ(book.Import(dir_ / "in.txt", "op1"), static_cast<int>(c.lines.size()));
        EXPECT_EQ(contents(0), c.lines);
        // Needed besides contents(0), which would also list phrases that had landed in the group
        // "Other".
        EXPECT_EQ(db->query("select * from phrase where groupId=0 and uid='op1'").size(), c.lines.size());
    }
    // A missing file throws, so a caller can tell it from an empty one, which gives 0.
    EXPECT_THROW(book.Import(dir_ / "missing.txt", "op1"), std::system_error);
}

TEST_F(PhraseBookTest, TheSchemaIsMadeTwiceWithoutHarmAndAnOlderDatabaseIsUpgraded) {
    PhraseBook(db.get()).AddPhrase("op1", kHello, 0);
    // Closes the connection first, so that the next line runs the schema setup on a file that
    // already has its tables.
    db.reset();
    db = client::OpenCommonDatabase(file);
    PhraseBook(db.get()).UpgradeTables();
    // The second call finds the tables already upgraded and must neither throw nor lose a phrase.
    PhraseBook(db.get()).UpgradeTables();
    EXPECT_EQ(contents(0), (Texts{kHello}));

    // A database of a version without groups.
    auto old = std::make_unique<platform::db::Database>(dir_ / "old.db");
    // Made through a plain Database, because OpenCommonDatabase would set up the present tables at
    // once. This phrase table has no groupId column, and there is no phraseGroup table.
    old->execute("CREATE TABLE phrase (id INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT, content TEXT)");
    old->execute("insert into phrase (uid, content) values ('op1', 'kept')");
    PhraseBook book(old.get());
    book.UpgradeTables();
    EXPECT_TRUE(book.AddGroup("New"));
    ASSERT_EQ(book.Phrases(0).size(), 1u);
    EXPECT_EQ(book.Phrases(0)[0].content, "kept");
    // Shows that the old row really got groupId 0. Phrases(0) lists all groups and would not prove
    // it.
    EXPECT_EQ(old->query("select * from phrase where groupId=0").size(), 1u);
}

TEST_F(PhraseBookTest, AFileThatIsNotADatabaseGivesAClearErrorAndIsLeftUntouched) {
    const std::string garbage = "This is a phrase list, not a database.\r\n" + std::string(3000, 'x');
    std::ofstream(dir_ / "notdb.db", std::ios::binary) << garbage;
    // Caught by hand because the message matters too: it must name the file and say what is wrong
    // with it.
    try {
        client::OpenCommonDatabase(dir_ / "notdb.db");
        ADD_FAILURE() << "opened";
    } catch (const platform::db::DbError& e) {
        EXPECT_NE(std::string(e.what()).find("notdb.db"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("not a database"), std::string::npos) << e.what();
    }
    EXPECT_EQ(slurp(dir_ / "notdb.db"), garbage);
    EXPECT_THROW(PhraseBook(nullptr).Phrases(0), platform::db::DbError);
    // Upgrading without a database does nothing, whereas reading phrases without one throws.
    EXPECT_NO_THROW(PhraseBook(nullptr).UpgradeTables());
}

} // namespace
