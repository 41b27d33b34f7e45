// The package embedded in the client holds the same pictures and text as
// the skin folder the build installs.

#include "skin/stored/DefaultSkinPackage.h"
#include "skin/data/SkinPackage.h"
#include "skin/data/TskSkinData.h"

#include "platform/gfx/Bmp.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

namespace fs = std::filesystem;
const fs::path kSkinDir = fs::u8path(QUORVO_DEFAULT_SKIN_DIR);

// Reads in binary so that line ends stay as they are and the comparison is byte for byte. A file
// that cannot be opened reads as empty text.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(DefaultSkinPackage, DecodesToThePicturesAndTextOfTheFolder) {
    // Two steps: the embedded block is inflated, then split into text and pictures. The result is
    // optional and must be asserted before its fields are read.
    auto inflated = skin::InflateSkinBlock(skin::DefaultSkinPackage());
    auto package = skin::ParseSkinPackage(inflated);
    ASSERT_TRUE(package.has_value());
    EXPECT_EQ(package->Text, fileText(kSkinDir / "skin.ini"));

    skin::TskSkinData fromFolder;
    fromFolder.LoadFromFile(kSkinDir / "skin.ini");
    EXPECT_TRUE(package->Picture == fromFolder.Picture);
    EXPECT_TRUE(package->InActivePicture == fromFolder.InActivePicture);
    // Two empty masks would be equal too, so one of them must be shown to hold pixels.
    EXPECT_FALSE(package->MaskPicture.isEmpty());
    EXPECT_TRUE(package->MaskPicture == fromFolder.MaskPicture);
    // Equal counts keep the index below valid for both lists. The order has to match as well,
    // since pictures are compared by position.
    ASSERT_EQ(package->ActivePictures.size(), fromFolder.ActivePicturesNames.size());
    for (std::size_t i = 0; i < package->ActivePictures.size(); ++i)
        EXPECT_TRUE(package->ActivePictures[i] ==
                    platform::gfx::loadBmpFile(kSkinDir / fromFolder.ActivePicturesNames[i]))
            << fromFolder.ActivePicturesNames[i];
}

TEST(DefaultSkinPackage, LoadsAsTheStoredSkin) {
    // Declared before the skins, and so destroyed after them: fromPackage is given its address.
    skin::TskCompressedStoredSkin stored;
    auto block = skin::DefaultSkinPackage();
    stored.SetCompressedData({block.begin(), block.end()});
    skin::TskSkinData fromPackage, fromFolder;
    fromPackage.SetCompressedStoredSkin(&stored);
    fromFolder.LoadFromFile(kSkinDir / "skin.ini");
    ASSERT_FALSE(fromPackage.Empty);
    EXPECT_EQ(fromPackage.SkinName, fromFolder.SkinName);
    EXPECT_EQ(fromPackage.CtrlList.size(), fromFolder.CtrlList.size());
    EXPECT_EQ(fromPackage.ObjectList.size(), fromFolder.ObjectList.size());
    // The same index on both sides shows that the order agrees, not just the count.
    EXPECT_EQ(fromPackage.GetControlIndex("vscrollbar"), fromFolder.GetControlIndex("vscrollbar"));
    EXPECT_EQ(fromPackage.clientrect, fromFolder.clientrect);
    // Takes the address back while the stored skin still exists.
    fromPackage.SetCompressedStoredSkin(nullptr);
}
