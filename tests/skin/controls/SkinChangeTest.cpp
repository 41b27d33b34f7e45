// Every control of this family through a skin change of its form: each
// windowed one forgets its description on SKIN_MSG_CHANGING, and each one
// finds its description in the default skin on SKIN_MSG_CHANGE.

#include "skin/controls/TskSkinBevel.h"
#include "skin/controls/TskSkinCheckRadioBox.h"
#include "skin/controls/TskSkinExPanel.h"
#include "skin/controls/TskSkinGauge.h"
#include "skin/controls/TskSkinGroupBox.h"
#include "skin/controls/TskSkinLabel.h"
#include "skin/controls/TskSkinStatusBar.h"
#include "skin/controls/TskSkinStdLabel.h"
#include "skin/controls/TskSkinToolBar.h"
#include "skin/stored/DefaultSkinPackage.h"

#include "tests/support/skin_test/SkinControlTest.h"

#include <gtest/gtest.h>

using namespace skin;
using namespace skin::test;
using namespace platform::ui;

namespace {

using SkinChangeTest = SkinControlTest;

// Makes a control owned by its parent and attaches it to the skin. The list holds the skin-user
// side of the controls, which windowed and windowless ones share.
template <class C> C* add(WinControl& parent, TskSkinData& data, std::vector<TskSkinDataUser*>& all) {
    auto* c = new C(&parent);
    c->setParent(&parent);
    c->SetSkinData(&data);
    all.push_back(c);
    return c;
}

// The controls are attached while the skin data is still empty, so the first load already reaches
// them as a skin change. The second load is the real test of forgetting, because by then each
// control has a description to lose.
TEST_F(SkinChangeTest, EveryControlForgetsItsDescriptionThenFindsTheNewOne) {
    TskSkinData data(nullptr);
    std::vector<TskSkinDataUser*> all;
    add<TskSkinPanel>(*form, data, all);
    add<TskSkinGroupBox>(*form, data, all);
    auto* status = add<TskSkinStatusBar>(*form, data, all);
    add<TskSkinStatusPanel>(*status, data, all);
    auto* tools = add<TskSkinToolBar>(*form, data, all);
    add<TskSkinBevel>(*tools, data, all);
    add<TskSkinCheckRadioBox>(*form, data, all);
    add<TskSkinGauge>(*form, data, all);
    add<TskSkinLabel>(*form, data, all);
    add<TskSkinStdLabel>(*form, data, all);
    add<TskSkinExPanel>(*form, data, all);

    std::vector<int> whileChanging;
    // The form's own handling runs first, so the indices are read after the controls have dealt
    // with the message. Windowless controls are left out by the cast.
    form->hookWindowProc([&](Message& m, const WindowProc& next) {
        next(m);
        if (m.msg != SKIN_MSG_CHANGING) return;
        for (TskSkinDataUser* user : all)
            if (dynamic_cast<WinControl*>(user)) whileChanging.push_back(user->SkinIndex);
    });
    TskCompressedStoredSkin stored;
    const auto block = DefaultSkinPackage();
    stored.SetCompressedData({block.begin(), block.end()});
    data.LoadCompressedStoredSkin(stored);
    for (TskSkinDataUser* user : all)
        EXPECT_NE(user->SkinIndex, -1) << user->SkinDataName();

    // The hook was active during the first load too; its entries would double the count below.
    whileChanging.clear();
    data.LoadCompressedStoredSkin(stored);
    // The expected list takes its length from the actual one, so an empty list would pass here.
    // The count of 9, out of 11 controls, rules that out.
    EXPECT_EQ(whileChanging, std::vector<int>(whileChanging.size(), -1));
    EXPECT_EQ(whileChanging.size(), 9u) << "every windowed control";
    for (TskSkinDataUser* user : all)
        EXPECT_NE(user->SkinIndex, -1) << user->SkinDataName();
}

} // namespace
