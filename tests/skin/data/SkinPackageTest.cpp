/*
 * Checks the compressed skin package from both ends: packing a skin folder and loading the result,
 * and loading or importing bytes put together by hand. handMade writes the inflated layout,
 * packageOf compresses it, and TskSkinData inflates and applies it. The fixture's form records the
 * skin messages it receives in a shared log, so a test clears the log just before the load it
 * wants to judge. Refused packages must leave both the log and the loaded skin as they were.
 */
#include "tests/support/skin_test/SkinFolder.h"

#include "skin/data/SkinPackage.h"

#include "tests/support/temp_dir/TempDirTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <zlib.h>

using namespace skin;
using namespace skin::test;
using platform::gfx::Bitmap;
using platform::gfx::rgb;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Comes last in a package, so tests find it, and the bytes before it, by counting back its length
// from the end. Its activepicturescount=2 agrees with the two pictures handMade writes.
const char* const kText =
    "[VERSION]\r\nskinname=packed\r\n[PICTURES]\r\npicture=f.bmp\r\nmask=m.bmp\r\n"
    "activepicturescount=2\r\n0=a.bmp\r\n1=b.bmp\r\n[FORMINFO]\r\nclientrect=1,2,3,4\r\n"
    "[SKINOBJECTS]\r\ncount=1\r\n0=caption:caption\r\n[caption]\r\nfontheight=9\r\n"
    "[SKINCONTROLS]\r\ncount=2\r\n0=button:button\r\n1=edit:edit\r\n[button]\r\n"
    "skinrect=5,6,7,8\r\nmorphkind=mkpush\r\n";

// Marks the pixel at 0, 0 with the size, so a 12 by 10 picture has rgb(12, 10, 1) there. One odd
// corner makes a mirrored or upside-down copy differ from the original, which a plain fill would
// hide.
Bitmap filled(int w, int h, platform::gfx::Color c) {
    Bitmap b(w, h);
    b.fill(c);
    b.setPixel(0, 0, rgb(w, h, 1));
    return b;
}

void put32(Bytes& out, std::int32_t v) {
    // Low byte first: 4 becomes 04 00 00 00. The cast to unsigned makes the shift of a negative
    // value bring in zeros, so -1 becomes four FF bytes.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> shift));
}
void putBmp(Bytes& out, const Bitmap& b) {
    // No length is written before the picture; a reader has to take it from the size field in the
    // bitmap's own header.
    auto file = platform::gfx::encodeBmp24(b);
    out.insert(out.end(), file.begin(), file.end());
}

// The description of a loaded skin as text, to compare two loads.
std::string describe(TskSkinData& data) {
    IniText out;
    for (auto& c : data.CtrlList)
        c->SaveToIni(out);
    for (auto& o : data.ObjectList)
        o->SaveToIni(out);
    WriteSkinRect(out, "FORMINFO", "clientrect", data.clientrect);
    out.writeString("VERSION", "skinname", data.SkinName);
    out.writeString("PICTURES", "picture", data.PictureName);
    return out.text();
}

std::unique_ptr<TskCompressedStoredSkin> packageOf(const Bytes& inflated) {
    auto package = std::make_unique<TskCompressedStoredSkin>();
    package->SetCompressedData(CompressSkinBlock(inflated));
    return package;
}

class SkinPackageTest : public TempDirTest {
protected:
    platform::ui::Application& app = platform::ui::testing::testApplication();
    std::vector<Delivery> log;
    RecordingForm form{"form", log};
    const Bitmap frame = filled(12, 10, rgb(50, 60, 70)), mask = filled(12, 10, rgb(0, 0, 0)),
                 a = filled(3, 3, rgb(1, 1, 1)), b = filled(7, 2, rgb(2, 2, 2));

    // A version 2 or 3 package written by hand.
    Bytes handMade(int version, bool withFrame) const {
        Bytes out;
        put32(out, version);
        // The flag is 1 when the picture is absent and 0 when its bitmap follows.
        out.push_back(withFrame ? 0 : 1);
        if (withFrame) putBmp(out, frame);
        out.push_back(1); // no inactive picture
        out.push_back(0);
        putBmp(out, mask);
        if (version == 2) {
            // Version 2 has two more optional pictures here, one present and one absent. Version 3
            // goes straight on to the count, so a reader must step over them to find it.
            out.push_back(0);
            putBmp(out, filled(2, 2, rgb(9, 9, 9)));
            out.push_back(1);
        }
        // The numbered pictures have a count and no flags, and the text after them has neither
        // length nor terminator: it runs to the end of the package.
        put32(out, 2);
        putBmp(out, a);
        putBmp(out, b);
        std::string text = kText;
        out.insert(out.end(), text.begin(), text.end());
        return out;
    }
};

} // namespace

TEST_F(SkinPackageTest, APackedFolderLoadsEqualToTheFolder) {
    SkinFolder folder(dir_ / "pack");
    std::string unixText = kText;
    std::erase(unixText, '\r');
    folder.write("skin.ini", unixText);
    // Named f.bmp in the ini; the different case here checks that the picture is still found.
    folder.picture("F.bmp", 30, 20, rgb(200, 10, 10));
    folder.picture("m.bmp", 30, 20, rgb(0, 0, 0));
    folder.picture("a.bmp", 4, 4, rgb(1, 2, 3));
    folder.picture("b.bmp", 6, 3, rgb(3, 2, 1));

    TskCompressedStoredSkin package;
    ASSERT_TRUE(package.PackSkinFile(folder.ini()));
    EXPECT_FALSE(package.IsEmpty());
    TskCompressedStoredSkin again;
    again.PackSkinFile(folder.ini());
    EXPECT_EQ(package.CompressedData(), again.CompressedData()); // deterministic

    TskSkinData fromFolder, fromPackage;
    fromFolder.LoadFromFile(folder.ini());
    log.clear();
    fromPackage.LoadCompressedStoredSkin(package);
    EXPECT_EQ(log, (std::vector<Delivery>{{"form", SKIN_MSG_CHANGING, true},
                                          {"form", SKIN_MSG_CHANGE, false},
                                          {"form", SKIN_MSG_CHANGED, false}}));
    EXPECT_EQ(fromPackage.Picture, fromFolder.Picture);
    EXPECT_EQ(fromPackage.MaskPicture, fromFolder.MaskPicture);
    EXPECT_TRUE(fromPackage.InActivePicture.isEmpty());
    EXPECT_EQ(fromPackage.ActivePictures, fromFolder.ActivePictures);
    EXPECT_EQ(fromPackage.ActivePicturesNames, fromFolder.ActivePicturesNames);
    EXPECT_EQ(describe(fromPackage), describe(fromFolder));
    EXPECT_EQ(fromPackage.CtrlList.size(), 2u);

    // The text travels with CR LF line ends, whatever the file had.
    auto inflated = package.DecompressTo();
    EXPECT_EQ(std::string(inflated.end() - static_cast<std::ptrdiff_t>(std::strlen(kText)), inflated.end()),
              kText);

    SkinFolder notASkin(dir_ / "notaskin");
    // With [VERSION] alone the other required sections are missing, so packing returns false and
    // must keep the block packed before.
    notASkin.write("skin.ini", "[VERSION]\n");
    EXPECT_FALSE(package.PackSkinFile(notASkin.ini()));
    EXPECT_EQ(package.CompressedData(), again.CompressedData()); // unchanged
}

TEST_F(SkinPackageTest, HandMadePackagesLoadAsWritten) {
    TskSkinData v3, noFrame, v2;
    v3.LoadCompressedStoredSkin(*packageOf(handMade(3, true)));
    EXPECT_EQ(v3.Picture, frame);
    EXPECT_EQ(v3.MaskPicture, mask);
    EXPECT_EQ(v3.ActivePictures, (std::vector<Bitmap>{a, b}));
    EXPECT_EQ(v3.SkinName, "packed");

    noFrame.LoadCompressedStoredSkin(*packageOf(handMade(3, false)));
    EXPECT_TRUE(noFrame.Picture.isEmpty());
    EXPECT_EQ(noFrame.MaskPicture, mask); // the mask after the flag is still read

    v2.LoadCompressedStoredSkin(*packageOf(handMade(2, true)));
    EXPECT_EQ(v2.ActivePictures, v3.ActivePictures);
    EXPECT_EQ(describe(v2), describe(v3));

    // A version this reader does not know: an empty skin, all three messages.
    log.clear();
    Bytes v4;
    put32(v4, 4);
    // v3 still holds the skin loaded above, so this also shows that an unknown version clears it
    // and does not throw.
    v3.LoadCompressedStoredSkin(*packageOf(v4));
    EXPECT_TRUE(v3.Empty);
    EXPECT_TRUE(v3.ActivePictures.empty());
    EXPECT_EQ(log.size(), 3u);

    // An empty package does nothing at all.
    log.clear();
    TskCompressedStoredSkin empty;
    v2.LoadCompressedStoredSkin(empty);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(v2.Empty);

    // Assigning a package loads it each time.
    auto stored = packageOf(handMade(3, true));
    // The same pointer twice must not be taken as no change: two loads of three messages give the
    // 6 below.
    v2.SetCompressedStoredSkin(stored.get());
    v2.SetCompressedStoredSkin(stored.get());
    EXPECT_EQ(log.size(), 6u);

    // A list that counts more names than its section holds reads the missing ones as empty.
    Bytes longList = handMade(3, true);
    const std::string count = "activepicturescount=2";
    // Finds the digit to change in place, so no other byte moves: the text then asks for 9 names
    // while the binary count still says 2.
    auto at = std::search(longList.begin(), longList.end(), count.begin(), count.end());
    ASSERT_NE(at, longList.end());
    *(at + static_cast<std::ptrdiff_t>(count.size()) - 1) = '9';
    v2.LoadCompressedStoredSkin(*packageOf(longList));
    EXPECT_FALSE(v2.Empty);
    EXPECT_EQ(v2.ActivePicturesNames,
              (std::vector<std::string>{"a.bmp", "b.bmp", "", "", "", "", "", "", ""}));
    EXPECT_EQ(v2.CtrlList.size(), 2u);
}

TEST_F(SkinPackageTest, MalformedPackagesAreRefusedAndChangeNothing) {
    const Bytes good = handMade(3, true);
    auto with = [&](auto change) {
        Bytes p = good;
        change(p);
        return p;
    };
    const std::size_t frameAt = 5; // after version and flag
    // Counted back from the end past the text, both numbered pictures and the four bytes of the
    // count itself. Cutting at countAt + 30 thus keeps the count and 26 bytes of the first
    // picture.
    const std::size_t countAt = good.size() - std::string(kText).size() -
                                platform::gfx::encodeBmp24(a).size() - platform::gfx::encodeBmp24(b).size() -
                                4;
    // Bytes 2 to 5 of a bitmap file hold its size, low byte first, so 0x7F in byte 4 claims over 8
    // million bytes. In the count, 0x80 in the top byte makes it negative, and 0x7F in the third
    // turns 2 into 0x7F0002, or 8323074. The empty first case must throw, unlike a package that
    // has no compressed data at all.
    struct Case {
        const char* name;
        Bytes inflated;
    } cases[] = {
        {"nothing", {}},
        {"cut in the version", Bytes(good.begin(), good.begin() + 3)},
        {"cut in the frame picture", Bytes(good.begin(), good.begin() + 60)},
        {"cut before the count", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(countAt))},
        {"cut in a numbered picture",
         Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(countAt + 30))},
        {"flag 2", with([](Bytes& p) { p[4] = 2; })},
        {"bitmap size past the end", with([&](Bytes& p) { p[frameAt + 4] = 0x7F; })},
        {"bitmap size below its headers", with([&](Bytes& p) { p[frameAt + 2] = 20, p[frameAt + 3] = 0; })},
        {"not a bitmap", with([&](Bytes& p) { p[frameAt] = 'X'; })},
        {"negative count", with([&](Bytes& p) { p[countAt + 3] = 0x80; })},
        {"huge count", with([&](Bytes& p) { p[countAt + 2] = 0x7F; })},
    };
    TskSkinData data;
    data.LoadCompressedStoredSkin(*packageOf(good));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        EXPECT_THROW(data.LoadCompressedStoredSkin(*packageOf(c.inflated)), SkinError);
        // Not even SKIN_MSG_CHANGING may go out, so a package has to be checked in full before the
        // change is announced.
        EXPECT_TRUE(log.empty());
        EXPECT_FALSE(data.Empty);
        EXPECT_EQ(data.Picture, frame);
    }

    TskCompressedStoredSkin corrupt;
    Bytes block = CompressSkinBlock(good);
    block[block.size() / 2] ^= 0xFF;
    corrupt.SetCompressedData(block);
    EXPECT_THROW(data.LoadCompressedStoredSkin(corrupt), SkinError);
    block = CompressSkinBlock(good);
    block.resize(block.size() - 8);
    corrupt.SetCompressedData(block);
    EXPECT_THROW(data.LoadCompressedStoredSkin(corrupt), SkinError);

    // Inflation stops at its limit, whatever the stream promises.
    Bytes zeros(kMaxInflatedSkinSize + 1, 0);
    // compressBound gives the worst-case size for the buffer; compress2 then replaces bombSize
    // with the bytes it really used, which is why the buffer is cut down afterwards.
    uLongf bombSize = compressBound(static_cast<uLong>(zeros.size()));
    Bytes bomb(bombSize);
    ASSERT_EQ(compress2(bomb.data(), &bombSize, zeros.data(), static_cast<uLong>(zeros.size()), 1), Z_OK);
    bomb.resize(bombSize);
    corrupt.SetCompressedData(bomb);
    EXPECT_THROW(data.LoadCompressedStoredSkin(corrupt), SkinError);
    EXPECT_THROW(InflateSkinBlock(CompressSkinBlock(good), 100), SkinError);
    // The limit is inclusive: a block that inflates to exactly that size is accepted.
    EXPECT_EQ(InflateSkinBlock(CompressSkinBlock(good), good.size()), good);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(data.ActivePictures.size(), 2u);
}

TEST_F(SkinPackageTest, ImportsCompressedSkinFiles) {
    SkinFolder folder(dir_ / "import");
    Bytes block = CompressSkinBlock(handMade(3, true));
    // size is what the header claims and bytes how much of block really follows, so the two can
    // disagree; bytes may not exceed block.size().
    auto file = [&](std::int32_t version, std::int32_t size, std::size_t bytes) {
        Bytes out;
        put32(out, version);
        put32(out, size);
        out.insert(out.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(bytes));
        folder.write("skin.skn", std::string(out.begin(), out.end()));
        return folder.dir() / "skin.skn";
    };
    TskCompressedStoredSkin package;
    package.ImportCompressedFile(file(3, static_cast<std::int32_t>(block.size()), block.size()));
    EXPECT_EQ(package.CompressedData(), block);
    package.ImportCompressedFile(file(4, static_cast<std::int32_t>(block.size()), block.size()));
    // An unknown version in the file header is no error: it empties the package, which held block
    // until now.
    EXPECT_TRUE(package.IsEmpty());
    EXPECT_THROW(package.ImportCompressedFile(file(3, 1000000, block.size())), SkinError);
    EXPECT_THROW(package.ImportCompressedFile(file(3, -1, block.size())), SkinError);
    EXPECT_THROW(package.ImportCompressedFile(folder.dir() / "none.skn"), SkinError);
    EXPECT_TRUE(package.IsEmpty());
}
