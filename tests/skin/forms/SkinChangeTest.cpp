// A running form follows skin changes: its frame and every skinned control
// drawing from the skin that changes.

#include "TestSkins.h"

#include "skin/controls/TskGraphicSkinCustomControl.h"
#include "skin/controls/TskSkinCustomControl.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinListView.h"
#include "skin/controls/TskSkinMemo.h"
#include "skin/controls/TskSkinPageControl.h"
#include "skin/controls/TskSkinRichEdit.h"
#include "skin/controls/TskSkinSplitter.h"
#include "skin/controls/TskSkinStdLabel.h"
#include "skin/controls/TskSkinTreeView.h"

#include "tests/support/skin_test/TestSkin.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace skin;
using namespace skin::test;
using namespace platform::ui;

namespace {

// A skinned control that notes the walk's calls in a shared log.
template <class Base> class WalkedControl : public Base {
public:
    // Owner and parent are separate because the test puts one control on a panel while the form
    // still owns it. The name must be set, since it is what the log entries start with.
    WalkedControl(Component* owner, WinControl* parent, std::string name, std::vector<std::string>& log)
        : Base(owner), log_(log) {
        this->setName(std::move(name));
        this->setParent(parent);
        this->setBounds(10, 10, 40, 20);
    }
    // The entry is written before the base does its work, so the log keeps the order in which
    // calls begin. The override also makes a base without this virtual method fail to compile.
    void ResetSkinIndex() override {
        log_.push_back(this->name() + " reset");
        Base::ResetSkinIndex();
    }
    void ApplySkinData() override {
        log_.push_back(this->name() + " apply");
        Base::ApplySkinData();
    }

private:
    // Only a reference, so the log has to outlive the control. The tests declare the log first for
    // that reason.
    std::vector<std::string>& log_;
};

// The frame picture of the in-memory test skin, written as a skin folder.
TestSkin frameSkin(const std::filesystem::path& dir) {
    TestSkin skin(dir);
    skin.addPicture(sourcePicture(60, 40, kFrameBlue));
    skin.section("PICTURES", {{"picture", "p0.bmp"}});
    // The same geometry as in MakeFrameSkin. The client rectangle comes from the shared constant,
    // which is why the tests can expect a client offset of (4, 20).
    skin.section("FORMINFO", {{"clientrect", keyText(kClientRect)},
                              {"lefttoppoint", "20,24"},
                              {"righttoppoint", "40,24"},
                              {"leftbottompoint", "20,32"},
                              {"rightbottompoint", "40,32"},
                              {"buttonsrect", "32,2,58,14"}});
    // The only frame object of this skin, so a loaded form shows exactly one, named close.
    skin.object("close", "stdbutton",
                {{"command", "cmclose"},
                 {"activepictureindex", "0"},
                 {"skinrectinapicture", "1"},
                 {"skinrect", "0,0,8,8"}});
    return skin;
}

// Descriptions for the controls outside the bases' lineage; with `spare`
// one more comes first, so that every index differs from the skin without.
TestSkin viewsSkin(const std::filesystem::path& dir, bool spare) {
    TestSkin skin = frameSkin(dir);
    // All descriptions share the same keys, so only their names and types tell them apart.
    const SkinKeys keys{{"pictureindex", "0"}, {"skinrect", "0,0,20,20"}, {"clientrect", "2,2,18,18"}};
    // With the spare in front, edit moves from first place to second and each later description
    // moves along by one. A control that kept its old index would then point at its neighbour's
    // description.
    if (spare) skin.control("spare", "memo", keys);
    // The first text is the name a control looks up through SkinDataName, the second its type.
    // They differ for the splitter, which is found as vsplitter.
    for (const auto& [name, type] :
         std::vector<std::pair<std::string, std::string>>{{"edit", "edit"},
                                                          {"tab", "tab"},
                                                          {"memo", "memo"},
                                                          {"treeview", "treeview"},
                                                          {"listview", "listview"},
                                                          {"richedit", "richedit"},
                                                          {"vsplitter", "splitter"}})
        skin.control(name, type, keys);
    return skin;
}

} // namespace

class SkinChangeTest : public SkinnedFormTest {
protected:
    void SetUp() override {
        SkinnedFormTest::SetUp();
        // The process id and the test's name keep runs side by side out of each other's folders.
        dir = std::filesystem::temp_directory_path() /
              ("quorvo-forms-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same id may have left. It is no error when the
        // folder does not exist.
        std::filesystem::remove_all(dir);
    }
    // The fixture destroys the form first, and the skin files go after it.
    void TearDown() override {
        SkinnedFormTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(SkinChangeTest, TheFrameAndTheControlsOfTheChangingSkinFollow) {
    TskSkinData formSkin, otherSkin;
    std::vector<std::string> log;
    // The panel is an unskinned container. It shows that the walk goes down through controls that
    // have no skin themselves.
    WinControl panel(form.get());
    panel.setParent(form.get());
    panel.setBounds(0, 0, 200, 100);
    WalkedControl<TskSkinCustomControl> a(form.get(), form.get(), "a", log);
    WalkedControl<TskGraphicSkinCustomControl> b(form.get(), &panel, "b", log);
    WalkedControl<TskSkinCustomControl> c(form.get(), form.get(), "c", log);
    WalkedControl<TskSkinStdLabel> d(form.get(), form.get(), "d", log);
    a.SetSkinData(&formSkin);
    b.SetSkinData(&formSkin);
    // The only control on the other skin. It must stay out of the log when the form's skin
    // changes, and be the only control in it when its own does.
    c.SetSkinData(&otherSkin);
    d.SetSkinData(&formSkin);
    skinner->SetSkinData(&formSkin);
    // The wanted client width is independent of the frame. It must read 400 under the loaded skin
    // and again under the default frame, though their borders differ.
    skinner->ClientWidth = 400;
    form->show();
    form->hookWindowProc([&log](Message& m, const WindowProc& next) {
        if (m.msg == SKIN_MSG_CHANGING) log.push_back("changing");
        if (m.msg == SKIN_MSG_CHANGE) log.push_back("change");
        if (m.msg == SKIN_MSG_CHANGED) log.push_back("changed");
        next(m);
    });
    int applied = 0;
    skinner->OnChangeSkinData = [&applied] { ++applied; };

    // Drops what assigning the skins and showing the form may have logged, so the comparison
    // covers the load alone.
    log.clear();
    frameSkin(dir / "one").loadInto(formSkin);
    // Depth first in the order of the children (the panel with b, then a and
    // the label d); windowless controls are applied but never reset; the
    // control of the other skin is left alone.
    EXPECT_EQ(log, (std::vector<std::string>{"changing", "a reset", "change", "b apply", "a apply", "d apply",
                                             "changed"}));
    EXPECT_TRUE(skinner->Skinned());
    // The event comes once for the whole change, not once for each control.
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(form->clientOffset(), (Point{4, 20}));
    EXPECT_EQ(form->clientWidth(), 400);
    ASSERT_EQ(skinner->FrameObjects().size(), 1u);
    EXPECT_EQ(skinner->FrameObjects()[0]->IDName, "close");

    // The other skin changes: the form's frame keeps its skin, its control follows.
    log.clear();
    frameSkin(dir / "two").loadInto(otherSkin);
    // Control c is applied with no reset before it, unlike a in the walk above, and the count of
    // applied frame changes stays at 1.
    EXPECT_EQ(log, (std::vector<std::string>{"changing", "change", "c apply", "changed"}));
    EXPECT_EQ(applied, 1);

    // A file that is no skin empties the skin: the default frame with its six buttons.
    std::filesystem::create_directories(dir / "bad");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the skin is loaded from it.
    std::ofstream(dir / "bad" / "skin.ini") << "[VERSION]\r\n";
    log.clear();
    formSkin.LoadFromFile(dir / "bad" / "skin.ini");
    EXPECT_FALSE(skinner->Skinned());
    std::vector<std::string> names;
    for (const auto& object : skinner->FrameObjects())
        names.push_back(object->IDName);
    // The order matters beyond this test: SystemMenuTest takes the system-menu button of the
    // default frame by its index 4.
    EXPECT_EQ(names, (std::vector<std::string>{"closebutton", "maxbutton", "minbutton", "rollupbutton",
                                               "sysmenubutton", "traybutton"}));
    EXPECT_EQ(form->clientOffset(), (Point{3, 22}));
    EXPECT_EQ(form->clientWidth(), 400);
}

// The wanted client width must not be forced on a rolled-up form, but must not be lost either.
TEST_F(SkinChangeTest, TheClientSizeComesBackOnlyInTheNormalUnrolledState) {
    TskSkinData formSkin;
    skinner->SetSkinData(&formSkin);
    skinner->ClientWidth = 400;
    form->show();
    skinner->SetRollUpState(true);
    // Moves the form off its wanted width. Otherwise the client width could be 400 without
    // anything having restored it.
    form->setWidth(300);
    frameSkin(dir / "one").loadInto(formSkin);
    EXPECT_NE(form->clientWidth(), 400);
    skinner->SetRollUpState(false);
    // The skin is applied once more after unrolling, and this pass in the normal state is expected
    // to bring the 400 back.
    skinner->ApplySkin();
    EXPECT_EQ(form->clientWidth(), 400);
}

TEST_F(SkinChangeTest, ControlsOutsideTheBasesForgetTheOldSkinAndFindTheNewOne) {
    TskSkinData formSkin;
    std::vector<std::string> log;
    WalkedControl<TskSkinEdit> edit(form.get(), form.get(), "edit", log);
    WalkedControl<TskSkinPageControl> pages(form.get(), form.get(), "pages", log);
    WalkedControl<TskSkinTreeView> tree(form.get(), form.get(), "tree", log);
    WalkedControl<TskSkinListView> list(form.get(), form.get(), "list", log);
    WalkedControl<TskSkinRichEdit> rich(form.get(), form.get(), "rich", log);
    WalkedControl<TskSkinMemo> memo(form.get(), form.get(), "memo", log);
    WalkedControl<TskSkinSplitter> splitter(form.get(), form.get(), "splitter", log);
    // These controls come from different classes, so the test handles them through the interface
    // they share for finding their skin data.
    const std::vector<TskSkinDataUser*> users{&edit, &pages, &tree, &list, &rich, &memo, &splitter};
    for (TskSkinDataUser* user : users)
        user->SetSkinData(&formSkin);
    skinner->SetSkinData(&formSkin);
    form->show();
    // The first load gives the controls real indexes. The check after it makes sure there is an
    // old state to forget before the second skin arrives.
    viewsSkin(dir / "one", false).loadInto(formSkin);
    for (TskSkinDataUser* user : users)
        ASSERT_EQ(user->SkinIndex, formSkin.GetControlIndex(user->SkinDataName())) << user->SkinDataName();

    // What the walk left behind when the new skin arrives.
    std::vector<int> indexesAtChange;
    // Starts as a pointer that is not null, so a null at the end can only have been stored by the
    // hook. The empty index list above serves the same purpose.
    const platform::gfx::Bitmap* pagePictureAtChange = &formSkin.Picture;
    form->hookWindowProc([&](Message& m, const WindowProc& next) {
        if (m.msg == SKIN_MSG_CHANGING) log.push_back("changing");
        // This message comes after the resets and before the first apply, the one moment when the
        // forgotten state can be seen. Once the walk is over, the new indexes are already in
        // place.
        if (m.msg == SKIN_MSG_CHANGE) {
            log.push_back("change");
            indexesAtChange = {edit.SkinIndex, pages.SkinIndex};
            pagePictureAtChange = pages.Picture;
        }
        next(m);
    });
    log.clear();
    // The same descriptions with the spare in front, so a right index after this load cannot be
    // left over from the first one.
    viewsSkin(dir / "two", true).loadInto(formSkin);
    // Only the edit and the pages are reset here, while all seven are applied. The list ends with
    // the last apply because this hook does not log the changed message.
    EXPECT_EQ(log, (std::vector<std::string>{"changing", "edit reset", "pages reset", "change", "edit apply",
                                             "pages apply", "tree apply", "list apply", "rich apply",
                                             "memo apply", "splitter apply"}));
    EXPECT_EQ(indexesAtChange, (std::vector<int>{-1, -1}));
    EXPECT_EQ(pagePictureAtChange, nullptr);
    for (TskSkinDataUser* user : users) {
        EXPECT_EQ(user->SkinIndex, formSkin.GetControlIndex(user->SkinDataName())) << user->SkinDataName();
        // Needed beside the comparison above, which would also hold if the control and the look-up
        // both gave -1.
        EXPECT_NE(user->SkinIndex, -1) << user->SkinDataName();
    }
}
