// The skin the second data module puts in force at start-up.

#include "DataModuleFixture.h"
#include "client/core/CfgObj.h"
#include "client/core/TDMCom.h"

#include <fstream>
#include <iterator>
#include <string>

namespace {

class DataModuleComTest : public DataModuleFixture {};

// The border width tells the two skins apart: the copied skin is widened to 5, so any other width
// means the stored skin is in force.
TEST_F(DataModuleComTest, TheNamedSkinIsLoadedWhenItsFolderHoldsASkinElseTheStoredOne) {
    struct Case {
        const char* name;
        bool withSkin; // the folder holds the default skin with a wider border
        bool stored;   // the stored skin stays in force
    };
    const Case cases[] = {
        {"no skin.ini", false, true},
        {"a skin", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one program folder, so the skin left by the previous case has to go.
        std::filesystem::remove_all(dir_ / "Skins");
        const auto folder = dir_ / "Skins" / "blue";
        // Only the parent is made here, as the recursive copy creates the skin folder itself.
        std::filesystem::create_directories(folder.parent_path());
        if (c.withSkin) {
            std::filesystem::copy(QUORVO_DEFAULT_SKIN_DIR, folder, std::filesystem::copy_options::recursive);
            std::ifstream in(folder / "skin.ini", std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const auto at = text.find("borderwidth=4");
            ASSERT_NE(at, std::string::npos);
            // 13 is the length of "borderwidth=4", so just that setting is replaced.
            text.replace(at, 13, "borderwidth=5");
            // The temporary stream closes at the end of the statement, so the text is on disk
            // before the data module reads it.
            std::ofstream(folder / "skin.ini", std::ios::binary) << text;
        } else {
            std::filesystem::create_directories(folder);
        }
        // The name must be stored before the module is constructed, since its constructor chooses
        // the skin.
        client::TCfgObj(client::cfg::SkinName.file)
            .WriteString(client::cfg::SkinName.section, client::cfg::SkinName.name, "blue");
        client::TDMCom dataModule(nullptr);
        EXPECT_FALSE(dataModule.SkinData.Empty);
        EXPECT_EQ(dataModule.SkinData.borderwidth != 5, c.stored);
        EXPECT_EQ(dataModule.faceImgList.width(), 19);
    }
}

} // namespace
