// The phrase book and the phrase editor on the data module's database.

#include "ToolFixture.h"

#include "client/tools/PhraseTexts.h"
#include "client/tools/TfrmAddPhrase.h"
#include "client/tools/TfrmPhrase.h"

#include "skin/controls/TskSkinCustomComboBox.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinListView.h"
#include "skin/controls/TskSkinTreeView.h"

#include "platform/ui/WinControl_p.h"

#include <QAbstractItemView>

using client::TfrmAddPhrase;
using client::TfrmPhrase;
namespace texts = client::texts::phrase;

namespace {

// 您好 (GBK).
const std::string kHello = "\xC4\xFA\xBA\xC3";

// Runs the phrase book and the phrase editor on the data module's database, with alice as the
// session's user, whose id is expected on imported and added phrases. Rows are put in before a
// dialog opens, since it loads its groups and phrases then, or are fetched by a later click.
class PhraseDialogTest : public ToolFixture {
protected:
    void SetUp() override {
        ToolFixture::SetUp();
        client::SessionUser.UserID = "alice";
    }
    // Two groups, with a phrase each, and one phrase without group.
    void fill() {
        // The phrases below use 1 and 2 as group ids, which holds because these are the first
        // groups in a new table. The blank after Sales is there to show that the tree trims names.
        db().execute("insert into phraseGroup (groupName) values ('Sales ')");
        db().execute("insert into phraseGroup (groupName) values ('Support')");
        db().execute("insert into phrase (uid, content, groupId) values ('a', 'price', 1)");
        db().execute("insert into phrase (uid, content, groupId) values ('b', 'help', 2)");
        // The GBK bytes are bound as a parameter and stay out of the statement's text.
        db().execute("insert into phrase (uid, content, groupId) values ('c', ?, 0)", {kHello});
    }
    static Texts listed(TfrmPhrase& dialog) {
        Texts items;
        for (int i = 0; i < dialog.lvPhrase->count(); ++i)
            items.push_back(dialog.lvPhrase->itemText(i));
        return items;
    }
    // One dash for each level, so the top node has none and its groups read "-Sales" and
    // "-Support".
    static Texts groupsOf(TfrmPhrase& dialog) {
        Texts nodes;
        for (auto* node : dialog.tvGroup->nodes())
            nodes.push_back(std::string(node->level(), '-') + node->text());
        return nodes;
    }
};

TEST_F(PhraseDialogTest, GroupsFilterTheListAndAPhraseIsChosenByUseOrDoubleClick) {
    fill();
    auto& dialog = open<TfrmPhrase>(fileDialogs);
    EXPECT_EQ(groupsOf(dialog), (Texts{texts::kAllGroups, "-Sales", "-Support"}));
    EXPECT_TRUE(dialog.tvGroup->topNode(0)->expanded());
    EXPECT_EQ(listed(dialog), (Texts{"price", "help", kHello}));

    // The second child is Support, whose only phrase is "help". Selecting the top node again
    // brings back all phrases.
    dialog.tvGroup->setSelected(dialog.tvGroup->topNode(0)->child(1));
    EXPECT_EQ(listed(dialog), Texts{"help"});
    dialog.tvGroup->setSelected(dialog.tvGroup->topNode(0));
    EXPECT_EQ(listed(dialog), (Texts{"price", "help", kHello}));

    // Without a selected phrase the dialog only shows a message: the modal result stays mrNone and
    // no phrase is handed over.
    dialog.btnUseClick();
    EXPECT_EQ(shownTexts(), Texts{texts::kNoPhrasePicked});
    EXPECT_EQ(dialog.modalResult(), platform::ui::mrNone);
    EXPECT_EQ(dialog.GetPhrase(), "");

    dialog.lvPhrase->setSelectedIndex(2);
    dialog.btnUseClick();
    EXPECT_EQ(dialog.GetPhrase(), kHello);
    EXPECT_EQ(dialog.modalResult(), platform::ui::mrOk);

    // A new dialog is opened because the first one already holds a phrase and mrOk, which would
    // hide a double click that does nothing.
    auto& other = open<TfrmPhrase>(fileDialogs);
    other.lvPhrase->setSelectedIndex(0);
    other.lvPhraseDblClick();
    EXPECT_EQ(other.GetPhrase(), "price");
    EXPECT_EQ(shownTexts(), Texts{});

    // A phrase is selected but not used, so GetPhrase() must stay empty. Selecting alone does not
    // choose.
    auto& closed = open<TfrmPhrase>(fileDialogs);
    closed.lvPhrase->setSelectedIndex(0);
    closed.btnCloseClick();
    EXPECT_EQ(closed.modalResult(), platform::ui::mrCancel);
    EXPECT_EQ(closed.GetPhrase(), "");
}

TEST_F(PhraseDialogTest, DeletingListsAllPhrasesAgainWhicheverGroupWasShown) {
    fill();
    auto& dialog = open<TfrmPhrase>(fileDialogs);
    dialog.btnDeleteClick();
    EXPECT_EQ(shownTexts(), Texts{texts::kNoPhraseToDelete});
    // Narrows the list to Sales, so row 0 is "price". After the deletion "help" is listed as well,
    // although it belongs to Support.
    dialog.tvGroup->setSelected(dialog.tvGroup->topNode(0)->child(0));
    dialog.lvPhrase->setSelectedIndex(0);
    dialog.btnDeleteClick();
    EXPECT_EQ(shownTexts(), Texts{});
    EXPECT_EQ(listed(dialog), (Texts{"help", kHello}));

    // A click on the group still under the pointer lists its phrases.
    db().execute("insert into phrase (uid, content, groupId) values ('e', 'discount', 1)");
    // Sales is already the selected node, so the test clicks with the mouse on the Qt view inside
    // the control instead of calling setSelected again.
    auto* tree = platform::ui::clientWidgetOf(*dialog.tvGroup)->findChild<QAbstractItemView*>();
    ASSERT_NE(tree, nullptr);
    // The inner index is the top node and the outer one its first child, Sales. visualRect() gives
    // viewport coordinates, which is why the click goes to the viewport.
    const QRect sales = tree->visualRect(tree->model()->index(0, 0, tree->model()->index(0, 0)));
    platform::ui::testing::click(tree->viewport(), sales.center());
    EXPECT_EQ(listed(dialog), Texts{"discount"});
}

TEST_F(PhraseDialogTest, ExportAndImportGoThroughTheChosenTextFiles) {
    fill();
    db().execute("insert into phrase (uid, content, groupId) values ('d', ?, 1)", {"It's " + kHello});
    auto& dialog = open<TfrmPhrase>(fileDialogs);
    const auto file = dir / "phrases.txt";
    // Answers are handed out in order: the first export is cancelled and the second gets the file.
    fileDialogs.answers = {std::nullopt, file};
    dialog.btnExportClick();
    EXPECT_FALSE(std::filesystem::exists(file)) << "cancelled";
    dialog.btnExportClick();
    EXPECT_EQ(shownTexts(), Texts{texts::kExported});
    const platform::dialogs::FileDialogOptions textFiles{{}, "*.txt|*.txt", "txt"};
    EXPECT_EQ(fileDialogs.shown.back(), textFiles);

    // Empties the table so that the list after the import shows the file's lines alone.
    db().execute("delete from phrase");
    std::ofstream(dir / "three.txt", std::ios::binary) << "first\r\n\r\nIt's third\r\n";
    // The second answer is the file exported above, which makes the next import a round trip.
    fileDialogs.answers = {dir / "three.txt", file};
    dialog.btnImportClick();
    EXPECT_EQ(shownTexts(), Texts{texts::kImported});
    EXPECT_EQ(listed(dialog), (Texts{"first", "", "It's third"}));
    EXPECT_EQ(db().query("select * from phrase where groupId=0 and uid='alice'").size(), 3u);

    dialog.btnImportClick();
    // An import adds to what is there: three phrases from the first file, then the four exported
    // ones in their old order.
    EXPECT_EQ(listed(dialog), (Texts{"first", "", "It's third", "price", "help", kHello, "It's " + kHello}))
        << "the export round trip keeps apostrophes and Chinese";
    EXPECT_EQ(fileDialogs.shown.back(), textFiles);
}

TEST_F(PhraseDialogTest, TheEditorAddsGroupsOnceAndPhrasesToTheChosenGroup) {
    auto& editor = open<TfrmAddPhrase>();
    const auto comboItems = [&] {
        Texts items;
        for (int i = 0; i < editor.cbGroup->ItemCount(); ++i)
            items.push_back(editor.cbGroup->ListBox().ListBox().itemText(i));
        return items;
    };
    EXPECT_EQ(comboItems(), Texts{texts::kAllGroups});

    struct GroupCase {
        const char* typed;
        const char* message;
    };
    // Names are trimmed before they are stored and compared without regard to case, so "SALES"
    // meets the group made from " Sales ".
    const GroupCase groups[] = {
        {"   ", texts::kNoGroupName},
        {" Sales ", texts::kAdded},
        {"SALES", texts::kGroupExists},
        {"It's new", texts::kAdded},
    };
    for (const auto& c : groups) {
        SCOPED_TRACE(c.typed);
        editor.edtGroup->setText(c.typed);
        editor.btnAddGroupClick();
        EXPECT_EQ(shownTexts(), Texts{c.message});
    }
    // Only the two accepted names have joined the list, and the entry for all groups stays first.
    EXPECT_EQ(comboItems(), (Texts{texts::kAllGroups, "Sales", "It's new"}));
    EXPECT_EQ(editor.cbGroup->ItemIndex(), -1);

    editor.edtContent->setText("  ");
    editor.btnAddPhraseClick();
    EXPECT_EQ(shownTexts(), Texts{texts::kNoContent});

    editor.edtContent->setText(" It's " + kHello + " ");
    // Entry 2 is "It's new", after the entry for all groups and Sales.
    editor.cbGroup->SetItemIndex(2);
    editor.btnAddPhraseClick();
    EXPECT_EQ(shownTexts(), Texts{texts::kAdded});
    EXPECT_EQ(editor.cbGroup->ItemIndex(), -1) << "the list is loaded again";
    // The box keeps the text as typed, while the stored phrase is trimmed, as the query below
    // shows.
    EXPECT_EQ(editor.edtContent->text(), " It's " + kHello + " ");
    // The same text is added again, now with no group chosen because the first click reset the
    // combo box. It becomes a second row with groupId 0, so equal phrases are not refused as equal
    // group names are.
    editor.btnAddPhraseClick();
    EXPECT_EQ(shownTexts(), Texts{texts::kAdded});

    const auto rows = db().query("select * from phrase order by id");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text("content"), "It's " + kHello);
    EXPECT_EQ(rows[0].text("uid"), "alice");
    // The id is looked up by name instead of assumed. The doubled apostrophe is how SQL writes a
    // single one.
    EXPECT_EQ(rows[0].integer("groupId"),
              db().query("select id from phraseGroup where groupName='It''s new'")[0].integer("id"));
    EXPECT_EQ(rows[1].integer("groupId"), 0) << "no group chosen";
}

} // namespace
