// The parts of the open dialog that need no window: filters, the Back
// history, the start folder, New Folder and the tool buttons' glyphs.

#include "skin/files/DialogFolders.h"
#include "skin/files/DialogGlyphs.h"
#include "skin/files/FileFilter.h"
#include "skin/files/FolderHistory.h"
#include "tests/skin/files/FolderTreeTest.h"

using namespace skin;

namespace {

struct FilterCase {
    const char* filter;
    std::vector<FileFilterEntry> entries;
};

TEST(FileFilterTest, PairsOfDescriptionAndMask) {
    for (const FilterCase& c : {
             // Fields are taken two at a time, whatever they hold: the four here make two entries,
             // the second with "*.mp3" as its description. A field left without a partner, such as
             // "Fifth", is dropped, and text without a bar gives no entry at all.
             FilterCase{"Sound files|*.wav|*.mp3|*.mid", {{"Sound files", "*.wav"}, {"*.mp3", "*.mid"}}},
             FilterCase{"Text|*.txt|Logs|*.log|Fifth", {{"Text", "*.txt"}, {"Logs", "*.log"}}},
             FilterCase{"All files|*.*", {{"All files", "*.*"}}},
             FilterCase{"no bar at all", {}},
             FilterCase{"", {}},
         }) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(ParseFileFilter(c.filter), c.entries);
    }
}

TEST(FolderHistoryTest, BackReturnsToTheFolderBeforeTheLast) {
    FolderHistory history;
    const TItemIDList a{"Computer", "a"}, b{"Computer", "b"}, c{"Computer", "c"}, d{"Computer", "d"};
    history.Visit(a);
    history.Visit(b);
    // Visiting the current folder again must not add a step, or the first Back would need two
    // calls to leave b.
    history.Visit(b);
    history.Visit(c);
    // Back drops the current folder c and answers the one before it. Once only a is left there is
    // nothing to return to, and the answer is nullopt.
    EXPECT_EQ(history.Back(), b);
    EXPECT_EQ(history.Back(), a);
    EXPECT_EQ(history.Back(), std::nullopt);
    // Running out of steps does not end the history; new visits are recorded as before.
    history.Visit(b);
    history.Visit(d);
    EXPECT_EQ(history.Back(), b);
}

class DialogFoldersTest : public skin::test::FolderTreeTest {};

TEST_F(DialogFoldersTest, StartFolderFallsBackFromTheFileToInitialDirToTheProgram) {
    folder("program");
    folder("music");
    folder("initial");
    const auto program = dir_ / "program";
    EXPECT_EQ(DialogStartFolder(dir_ / "music/a.wav", dir_ / "initial", program), dir_ / "music");
    EXPECT_EQ(DialogStartFolder(dir_ / "gone/a.wav", dir_ / "initial", program), dir_ / "initial");
    // A bare name carries no folder of its own, so the initial folder is used and not the
    // program's.
    EXPECT_EQ(DialogStartFolder("a.wav", dir_ / "initial", program), dir_ / "initial");
    EXPECT_EQ(DialogStartFolder("a.wav", dir_ / "gone", program), program);
    EXPECT_EQ(DialogStartFolder("", "", program), program);
    // A relative path is resolved against the program folder: program/../music comes back as the
    // plain music folder, without the dots.
    EXPECT_EQ(DialogStartFolder("../music/a.wav", "", program), dir_ / "music") << "relative to the program";
}

TEST_F(DialogFoldersTest, NewFolderIsMadeOnce) {
    EXPECT_TRUE(CreateNewFolder(dir_, "New Folder"));
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "New Folder"));
    // An existing folder is an ordinary outcome, told by false; a missing parent is an error and
    // throws, since parents are not created.
    EXPECT_FALSE(CreateNewFolder(dir_, "New Folder"));
    EXPECT_THROW(CreateNewFolder(dir_ / "missing", "New Folder"), std::system_error);
}

TEST(DialogGlyphsTest, FourGlyphsWithTheKeyColourAtTheBottomLeft) {
    for (const char* name : {"SK_BACK", "SK_UP", "SK_NEWFOLDER", "SK_LVSTYLE"}) {
        SCOPED_TRACE(name);
        const platform::gfx::Bitmap glyph = DialogGlyph(name);
        EXPECT_EQ(glyph.width(), 16);
        EXPECT_EQ(glyph.pixel(0, 15), platform::gfx::rgb(128, 128, 0));
    }
    // Guards against a lookup that answers the same picture for different names.
    EXPECT_NE(DialogGlyph("SK_BACK"), DialogGlyph("SK_UP"));
    EXPECT_THROW(DialogGlyph("SK_OTHER"), std::invalid_argument);
}

} // namespace
