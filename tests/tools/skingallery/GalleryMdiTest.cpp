// The gallery's MDI families: their children cascade down and right inside
// the client area, and a tab shows its child inside the form, skinned.

#include "tools/skingallery/GalleryForm.h"

#include "skin/forms/TskSkinForm.h"
#include "skin/forms/TskSkinMDITabsBar.h"
#include "skin/popups/SkinMenuHost.h"

#include "platform/ui/MdiClient.h"
#include "tests/support/ui_test/UiTest.h"

#include <filesystem>
#include <functional>

namespace {

namespace ui = platform::ui;

// Opens the gallery's MDI forms inside the test process and checks where their children lie and
// how a tab brings one up. SetUp loads the default skin, and open() builds the named family's form
// with it. The cascade test compares each child's bounds with the client area and with the child
// before it; the tab test finds the tab bars and clicks them through mouse messages. The skin is a
// fixture member, so it outlives the forms the tests hold.
class GalleryMdiTest : public ui::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        skin.LoadFromFile(std::filesystem::u8path(QUORVO_DEFAULT_SKIN_DIR) / "skin.ini");
        ASSERT_FALSE(skin.Empty);
    }
    // The MDI children, in the order they were made.
    static std::vector<ui::Form*> childrenOf(const ui::Form& form) {
        std::vector<ui::Form*> children;
        // The client's controls need not all be forms; others are passed over.
        for (ui::Control* c : form.mdiClient()->controls())
            if (auto* child = dynamic_cast<ui::Form*>(c)) children.push_back(child);
        return children;
    }
    static skin::TskSkinForm* skinnerOf(ui::Form& form) {
        return dynamic_cast<skin::TskSkinForm*>(skin::FindSkinForm(&form));
    }
    // The family's form, shown.
    std::unique_ptr<ui::Form> open(const std::string& name) {
        for (const auto& section : skingallery::GallerySections())
            if (section.name == name) {
                auto form = skingallery::MakeGalleryForm(section, skin);
                form->show();
                return form;
            }
        // An unknown name fails the test here instead of handing back a null form.
        throw std::invalid_argument(name);
    }

    skin::TskSkinData skin{nullptr};
};

TEST_F(GalleryMdiTest, ChildrenCascadeDownAndRightInsideTheClientArea) {
    for (const char* name : {"menubar", "mditabs"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<ui::Form> form = open(name);
        ASSERT_NE(form->mdiClient(), nullptr);
        const ui::MdiClient& client = *form->mdiClient();
        ui::Rect before;
        for (ui::Form* child : childrenOf(*form)) {
            // A maximized child's bounds say nothing about its cascade position, so each is put
            // into the normal state before it is measured.
            skinnerOf(*child)->SetWindowState(skin::TskWindowState::Normal);
            const ui::Rect r = child->boundsRect();
            EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.clientWidth() &&
                        r.bottom <= client.clientHeight())
                << child->caption() << " leaves the client area";
            // The first child has nothing to compare with. Both edges must grow: 24,24 after 0,0
            // passes, 24,0 does not.
            if (child != childrenOf(*form).front())
                EXPECT_TRUE(r.left > before.left && r.top > before.top)
                    << child->caption() << " is not a step down and right from the one before";
            before = r;
        }
    }
}

TEST_F(GalleryMdiTest, ATabShowsItsChildInsideTheFormSkinned) {
    std::unique_ptr<ui::Form> form = open("mditabs");
    std::vector<skin::TskSkinMDITabsBar*> bars;
    // A std::function, since the lambda has to call itself to search nested controls at any depth.
    std::function<void(ui::WinControl&)> find = [&](ui::WinControl& parent) {
        for (ui::Control* c : parent.controls()) {
            if (auto* bar = dynamic_cast<skin::TskSkinMDITabsBar*>(c)) bars.push_back(bar);
            if (auto* inner = dynamic_cast<ui::WinControl*>(c)) find(*inner);
        }
    };
    find(*form);
    // Without a bar the loop below would check nothing and still pass.
    ASSERT_FALSE(bars.empty());
    for (skin::TskSkinMDITabsBar* bar : bars) {
        bar->LayoutTabs();
        // The second tab, so each bar needs at least two.
        const ui::Rect tab = bar->Tabs()[1]->TabRect;
        ui::Form& child = *bar->Tabs()[1]->Child;
        // Presses and releases 5 pixels inside the tab's corner. The release carries no button
        // flag, as the button is up by then.
        bar->perform(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, ui::makeLParam(tab.left + 5, tab.top + 5));
        bar->perform(ui::WM_LBUTTONUP, 0, ui::makeLParam(tab.left + 5, tab.top + 5));
        EXPECT_TRUE(child.visible());
        EXPECT_TRUE(form->mdiClient() && child.parent() == form->mdiClient())
            << child.caption() << " is a window of its own";
        ASSERT_NE(skinnerOf(child), nullptr) << child.caption() << " is not skinned";
        EXPECT_TRUE(skinnerOf(child)->Skinned());
        // Hidden again, so that a later bar with the same child has to show it itself.
        child.hide();
    }
}

} // namespace
