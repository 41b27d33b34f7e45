// Every description the buttons look up by name is in the default skin, of
// a class they draw from.

#include "skin/controls/TskSkinMenuButton.h"
#include "skin/controls/TskSkinMenuSpeedButton.h"

#include "tests/support/skin_test/SkinControlTest.h"

#include <gtest/gtest.h>

using namespace skin;
using namespace skin::test;

namespace {

class DefaultSkinNamesTest : public SkinControlTest {};

TEST_F(DefaultSkinNamesTest, TheDefaultSkinDescribesEveryButton) {
    // Declared before `users`, so it is destroyed after them: the buttons hold a pointer to it
    // until they go.
    TskSkinData data;
    data.LoadFromFile(std::filesystem::u8path(QUORVO_DEFAULT_SKIN_DIR) / "skin.ini");
    ASSERT_FALSE(data.Empty);
    std::vector<std::pair<std::string, std::unique_ptr<TskSkinDataUser>>> users;
    users.emplace_back("button", std::make_unique<TskSkinButton>(nullptr));
    users.emplace_back("toolmenubutton", std::make_unique<TskSkinMenuButton>(nullptr));
    users.emplace_back("resizebutton", std::make_unique<TskSkinMenuButton>(nullptr));
    // The same class already appears above under its default name; this one is renamed to look up
    // another description.
    users.back().second->SetSkinDataName("resizebutton");
    users.emplace_back("toolbutton", std::make_unique<TskSkinSpeedButton>(nullptr));
    users.emplace_back("toolmenubutton", std::make_unique<TskSkinMenuSpeedButton>(nullptr));
    for (const auto& [name, user] : users) {
        // Checks the name each class starts with, or was given, before the lookup uses it.
        EXPECT_EQ(user->SkinDataName(), name);
        user->SetSkinData(&data);
        EXPECT_NE(user->SkinIndex, -1) << name;
        // An index other than -1 shows that the name was found; a picture shows that the look was
        // taken from it. The reference cast throws std::bad_cast for a button without that base,
        // which fails the test.
        EXPECT_NE(dynamic_cast<TskCustomSkinLook&>(*user).SkinPicture, nullptr) << name;
    }
}

} // namespace
