// The page filter's table: which visitors' pages it hides, what it stores.

#include "client/tools/PageFilterTable.h"
#include "client/core/CommonDatabase.h"

#include "tests/support/temp_dir/TempDirTest.h"

using client::PageFilterTable;

namespace {

// Tests the table class behind the page filter directly, without a dialog. Each test opens its own
// common.db in the temporary directory and hands PageFilterTable a raw pointer to it, so the
// connection has to outlive the table object. Addresses go in through Add, are reduced to a
// lower-case path, and are matched again by IsFiltered.
class PageFilterTableTest : public TempDirTest {
protected:
    void SetUp() override {
        // The base fixture runs first, since the database path is built from its dir_.
        TempDirTest::SetUp();
        db = client::OpenCommonDatabase(dir_ / "Database" / "common.db");
    }
    std::unique_ptr<platform::db::Database> db;
};

TEST_F(PageFilterTableTest, AStoredPathHidesThatPageOfAnyHostWithAnyQueryInAnyCase) {
    PageFilterTable table(db.get());
    ASSERT_TRUE(table.Add("op1", "http://www.Example.com/Shop/1.htm?from=ad"));
    ASSERT_EQ(table.List().size(), 1u);
    EXPECT_EQ(table.List()[0].pageURL, "/shop/1.htm");

    struct Case {
        const char* url;
        bool filtered;
    };
    // The whole path has to be equal: /shop/1.htm/more is not hidden by /shop/1.htm. A missing
    // scheme or another one makes no difference.
    const Case cases[] = {
        {"http://www.example.com/shop/1.htm", true},
        {"http://other.example.net/shop/1.htm", true},
        {"HTTP://WWW.EXAMPLE.COM/SHOP/1.HTM?a=1&b=2", true},
        {"https://www.example.com/shop/1.htm", true},
        {"www.example.com/shop/1.htm", true},
        {"http://www.example.com/shop/2.htm", false},
        {"http://www.example.com/shop/1.htm/more", false},
        {"http://www.example.com", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.IsFiltered(c.url), c.filtered) << c.url;
}

TEST_F(PageFilterTableTest, AnAddressWithoutPathIsRefusedAndAnEmptyPathNeverMatches) {
    PageFilterTable table(db.get());
    // The first has no slash, the second has slashes only in its scheme, and the third is blank,
    // so none yields a path to store.
    for (const char* url : {"1.htm", "http://www.example.com", "   "})
        EXPECT_FALSE(table.Add("op1", url)) << url;
    EXPECT_TRUE(table.List().empty());

    // An empty path left by an older version of the client.
    db->execute("insert into pageFilter (uid, pageURL) values ('op1', '')");
    // Neither address has a path, so a plain comparison would find the stored '' equal and hide
    // them.
    EXPECT_FALSE(table.IsFiltered("http://www.example.com"));
    EXPECT_FALSE(table.IsFiltered(""));
}

TEST_F(PageFilterTableTest, ARowDeletedNoLongerFilters) {
    PageFilterTable table(db.get());
    table.Add("op1", "/a.htm");
    table.Add("op2", "/b.htm");
    const auto rows = table.List();
    ASSERT_EQ(rows.size(), 2u);
    // List() gives the rows in the order they were added, so the first id belongs to /a.htm.
    table.Delete(rows[0].id);
    EXPECT_FALSE(table.IsFiltered("http://x/a.htm"));
    EXPECT_TRUE(table.IsFiltered("http://x/b.htm"));
}

TEST_F(PageFilterTableTest, WithoutADatabaseNothingIsFilteredAndTheListFails) {
    // Without a database the question about a page is answered with false, while listing and
    // adding throw, so their callers must handle DbError.
    PageFilterTable table(nullptr);
    EXPECT_FALSE(table.IsFiltered("http://x/a.htm"));
    EXPECT_THROW(table.List(), platform::db::DbError);
    EXPECT_THROW(table.Add("op1", "/a.htm"), platform::db::DbError);
}

TEST_F(PageFilterTableTest, TextThatLooksLikeSqlIsAPathLikeAnyOther) {
    PageFilterTable table(db.get());
    ASSERT_TRUE(table.Add("o'p", "/x'; drop table pageFilter; --"));
    EXPECT_TRUE(table.IsFiltered("http://h/x'; drop table pageFilter; --"));
    // If the address became part of the statement, the or-condition would be true for every row
    // and this would be filtered.
    EXPECT_FALSE(table.IsFiltered("http://h/x' or '1'='1"));
}

} // namespace
