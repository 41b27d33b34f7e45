// The page filter dialog on the data module's database.

#include "ToolFixture.h"

#include "client/tools/PhraseTexts.h"
#include "client/tools/TfrmPageFilter.h"

#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinListView.h"

using client::TfrmPageFilter;
namespace texts = client::texts::phrase;

namespace {

// Works the page filter dialog through its edit box, buttons and list, then checks the shown
// messages, the list and the pageFilter table behind them. What is typed passes through the edit
// box into the table as a lower-case path, and the list is compared after each click. The static
// IsFiltered is asked on the same database, so the tests also show that a change made in the
// dialog takes effect on page addresses.
class PageFilterDialogTest : public ToolFixture {
protected:
    Texts listed(TfrmPageFilter& dialog) {
        Texts items;
        for (int i = 0; i < dialog.lvPageList->count(); ++i)
            items.push_back(dialog.lvPageList->itemText(i));
        return items;
    }
};

TEST_F(PageFilterDialogTest, AddingStoresThePathOfWhatWasTypedAndRefusesWhatHasNone) {
    client::SessionUser.UserID = "alice";
    auto& dialog = open<TfrmPageFilter>();
    struct Case {
        const char* typed;
        const char* message; // null: added
        // Input of blanks alone stays in the box, while text without a path is cleared just like
        // an added one.
        const char* editAfter;
        // The whole list after the case. Rows build up, so the order of the cases matters.
        Texts list;
    };
    const Case cases[] = {
        {"  ", texts::kNoPath, "  ", {}},
        {"1.htm", texts::kNoPath, "", {}},
        {"http://www.example.com", texts::kNoPath, "", {}},
        {" http://www.Example.com/Shop/1.htm?from=ad ", nullptr, "", {"/shop/1.htm"}},
        {"/News/A.HTML", nullptr, "", {"/shop/1.htm", "/news/a.html"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialog.edtPath->setText(c.typed);
        dialog.btnAddClick();
        // Expects this case's message alone, which relies on shownTexts() starting afresh after
        // each call.
        EXPECT_EQ(shownTexts(), c.message ? Texts{c.message} : Texts{});
        EXPECT_EQ(dialog.edtPath->text(), c.editAfter);
        EXPECT_EQ(listed(dialog), c.list);
    }
    EXPECT_EQ(db().query("select * from pageFilter where uid='alice'").size(), 2u);
    // Another host, other case and a query still match, since the path /news/a.html is what
    // counts.
    EXPECT_TRUE(TfrmPageFilter::IsFiltered(&db(), "http://other.example.net/NEWS/a.html?x=1"));
    EXPECT_FALSE(TfrmPageFilter::IsFiltered(&db(), "http://www.example.com"));
    EXPECT_FALSE(TfrmPageFilter::IsFiltered(nullptr, "http://www.example.com/shop/1.htm"));
}

TEST_F(PageFilterDialogTest, DeletingTakesTheSelectedRowAndAsksForOneWithoutSelection) {
    // Inserted before the dialog opens, because it loads its list then. Neither uid is tied to the
    // session's user, yet both rows are listed.
    db().execute("insert into pageFilter (uid, pageURL) values ('a', '/1.htm')");
    db().execute("insert into pageFilter (uid, pageURL) values ('b', '/2.htm')");
    auto& dialog = open<TfrmPageFilter>();
    EXPECT_EQ(listed(dialog), (Texts{"/1.htm", "/2.htm"}));
    dialog.btnDeleteClick();
    EXPECT_EQ(shownTexts(), Texts{texts::kNoRowToDelete});
    dialog.lvPageList->setSelectedIndex(1);
    dialog.btnDeleteClick();
    EXPECT_EQ(shownTexts(), Texts{});
    EXPECT_EQ(listed(dialog), Texts{"/1.htm"});
    EXPECT_FALSE(TfrmPageFilter::IsFiltered(&db(), "http://x/2.htm"));
}

TEST_F(PageFilterDialogTest, WithoutADatabaseTheListAndAddingFailWithTheirMessages) {
    std::filesystem::create_directories(dir / "Database");
    // Bytes that are no database, put where the common database belongs, make ConnCommon() return
    // null. They must be in place before the data module is first asked for it.
    std::ofstream(dir / "Database" / "common.db", std::ios::binary) << std::string(2048, 'x');
    ASSERT_EQ(context().dm.ConnCommon(), nullptr);
    auto& dialog = open<TfrmPageFilter>();
    EXPECT_EQ(shownTexts(), Texts{texts::kListFailed});
    dialog.edtPath->setText("/1.htm");
    dialog.btnAddClick();
    EXPECT_EQ(shownTexts(), Texts{texts::kAddFailed});
    EXPECT_EQ(dialog.edtPath->text(), "/1.htm");
}

} // namespace
