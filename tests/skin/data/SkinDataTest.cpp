/*
 * Checks loading a skin folder into TskSkinData: names, pictures, layout, lookups, messages to
 * forms, and what remains after a failed load. The tests write real files into a temporary
 * directory, and two forms record their messages in one shared log, which a test clears before a
 * step it wants to see alone. Two outcomes are kept apart: a text that is no skin empties the data
 * and still sends all messages, while an error keeps the earlier skin and sends none. The last
 * tests cover who hears first and how references to destroyed components are dropped.
 */
#include "tests/support/skin_test/SkinFolder.h"

#include "tests/support/temp_dir/TempDirTest.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace skin;
using namespace skin::test;
using platform::gfx::Bitmap;
using platform::gfx::rgb;

namespace {

// The names differ on purpose from the files GoodSkin writes: other letter case, a backslash as
// separator, and GBK bytes for a UTF-8 file name. The names closebutton and button each appear
// twice in their list, for the test of the first match.
// AFailedLoadKeepsTheSkinInForceAndSendsNothing replaces pieces of this text, so its search
// strings must change along with it.
const std::string kSkinIni = "[VERSION]\r\n"
                             "skinname=\xC0\xB6\xC9\xAB\r\n" // GBK
                             "skinauthor=A\r\n"
                             "[PICTURES]\r\n"
                             "picture=Frame.BMP\r\n"
                             "inactivepicture=\r\n"
                             "mask=Sub\\Mask.bmp\r\n"
                             "activepicturescount=2\r\n"
                             "0=\xC0\xB6.bmp\r\n" // GBK name, UTF-8 on disk
                             "1=P1.bmp\r\n"
                             "[FORMINFO]\r\n"
                             "clientrect=10,20,100,80\r\n"
                             "lefttoppoint=5,5\r\n"
                             "rightbottompoint=120,90\r\n"
                             "hittestlefttoppoint=0,12\r\n"
                             "hittestrighttoppoint=3,4\r\n"
                             "bgpictureindex=1\r\n"
                             "[SKINCOLORS]\r\n"
                             "cbtnface=123\r\n"
                             "[SKINOBJECTS]\r\n"
                             "count=2\r\n"
                             "0=closebutton:stdbutton\r\n"
                             "1=closebutton:button\r\n"
                             "[SKINCONTROLS]\r\n"
                             "count=3\r\n"
                             "0=button:button\r\n"
                             "1=edit:edit\r\n"
                             "2=button:memo\r\n"
                             "[closebutton]\r\n"
                             "command=cmclose\r\n"
                             "[button]\r\n"
                             "pictureindex=1\r\n"
                             "skinrect=1,2,3,4\r\n";

// A complete skin folder; its pictures are kept to compare against.
struct GoodSkin {
    SkinFolder folder;
    Bitmap frame, mask, p0, p1;
    explicit GoodSkin(const std::filesystem::path& dir) : folder(dir) {
        folder.write("skin.ini", kSkinIni);
        // No two of the four pictures are equal. Frame and mask share a size but not a colour, so
        // a picture loaded into the wrong place fails its comparison.
        frame = folder.picture("frame.bmp", 30, 20, rgb(200, 10, 10));
        mask = folder.picture("sub/mask.bmp", 30, 20, rgb(0, 0, 0));
        p0 = folder.picture("\xE8\x93\x9D.bmp", 8, 4, rgb(1, 2, 3));
        p1 = folder.picture("p1.bmp", 5, 6, rgb(9, 9, 9));
    }
};

// The order of the members matters. The forms are given the log by name and write into it, so it
// is declared before them and destroyed after them. Creating main before chat also fixes the order
// in which they receive messages.
class SkinDataTest : public TempDirTest {
protected:
    platform::ui::Application& app = platform::ui::testing::testApplication();
    std::vector<Delivery> log;
    RecordingForm main{"main", log};
    RecordingForm chat{"chat", log};

    // Every form gets one message before any form gets the next. CHANGING carries true whatever
    // the outcome, even when the data held a skin before the load; the two later messages carry
    // the final state.
    std::vector<Delivery> sequence(bool emptyAtEnd) const {
        return {{"main", SKIN_MSG_CHANGING, true},      {"chat", SKIN_MSG_CHANGING, true},
                {"main", SKIN_MSG_CHANGE, emptyAtEnd},  {"chat", SKIN_MSG_CHANGE, emptyAtEnd},
                {"main", SKIN_MSG_CHANGED, emptyAtEnd}, {"chat", SKIN_MSG_CHANGED, emptyAtEnd}};
    }
};

} // namespace

TEST_F(SkinDataTest, LoadsAFolderWrittenOnWindows) {
    GoodSkin skin(dir_ / "good");
    TskSkinData data;
    EXPECT_TRUE(data.Empty);
    data.LoadFromFile(skin.folder.ini());
    // The two forms are reached without being registered with the data, which has no owner here.
    EXPECT_EQ(log, sequence(false));
    EXPECT_FALSE(data.Empty);
    // The names stay as the file has them, in bytes, case and separator. Only the search for the
    // files on disk adapts them.
    EXPECT_EQ(data.SkinName, "\xC0\xB6\xC9\xAB");
    EXPECT_EQ(data.SkinAuthor, "A");
    EXPECT_EQ(data.PictureName, "Frame.BMP");
    EXPECT_EQ(data.MaskPictureName, "Sub\\Mask.bmp");
    EXPECT_EQ(data.Picture, skin.frame);
    // An empty name is allowed here and gives an empty picture. For an entry of the active
    // pictures it is an error, as a later test shows.
    EXPECT_TRUE(data.InActivePicture.isEmpty());
    EXPECT_EQ(data.MaskPicture, skin.mask);
    ASSERT_EQ(data.ActivePictures.size(), 2u);
    EXPECT_EQ(data.ActivePictures[0], skin.p0);
    EXPECT_EQ(data.ActivePictures[1], skin.p1);
    EXPECT_EQ(data.ActivePicturesNames, (std::vector<std::string>{"\xC0\xB6.bmp", "P1.bmp"}));
    EXPECT_EQ(data.SkinColors.cbtnface, 123);
    EXPECT_EQ(data.SkinColors.cwindow, 0); // a loaded skin answers 0 for what it lacks
    // The text has no key for the hint window, so its description holds the defaults.
    EXPECT_EQ(data.HintWindow.fontheight, 14);
    EXPECT_EQ(data.bgpictureindex, 1);
    EXPECT_EQ(data.mdibgpictureindex, -1);
}

TEST_F(SkinDataTest, LookUpsAreExactAndTakeTheFirstMatch) {
    GoodSkin skin(dir_ / "good");
    TskSkinData data;
    data.LoadFromFile(skin.folder.ini());
    // The list holds "button" at 0 and again at 2, and the lower index wins.
    EXPECT_EQ(data.GetControlIndex("button"), 0);
    EXPECT_EQ(data.GetControlIndex("edit"), 1);
    EXPECT_EQ(data.GetControlIndex("Button"), -1);
    // "memo" occurs only as a type word, and a lookup goes by name.
    EXPECT_EQ(data.GetControlIndex("memo"), -1);
    EXPECT_EQ(data.GetObjectIndex("closebutton"), 0);
    // Both entries are named closebutton. The class tells which one is at index 0: the stdbutton,
    // which comes first in the text.
    EXPECT_NE(dynamic_cast<TskDataSkinStdButton*>(data.ObjectList[0].get()), nullptr);
    EXPECT_EQ(data.GetObjectIndex("button"), -1);

    EXPECT_EQ(data.ActivePicture(1), &data.ActivePictures[1]);
    // Covers one below the range, the first index past the two pictures, and a value far beyond. A
    // skin text may name any index, so a null pointer is the answer and not an error.
    for (int index : {-1, 2, 1 << 30})
        EXPECT_EQ(data.ActivePicture(index), nullptr) << index;
}

// In the first case the hit point 0,12 becomes 5,5, the left top corner as written, and not 10,20,
// its value after clamping. Hit points are therefore settled before the corners are moved. The hit
// point 3,4 is kept as it stands.
TEST_F(SkinDataTest, FormInfoRulesApplyInOrder) {
    struct Case {
        const char* name;
        std::string mask, formInfo;
        Rect maskRect;
        Point lt, rt, lb, rb, hitLt, hitRt;
    } cases[] = {
        {"mask with an empty area takes the client area; hit points from the corners",
         "m.bmp",
         "clientrect=10,20,100,80\nlefttoppoint=5,5\nrighttoppoint=150,5\nleftbottompoint=5,95\n"
         "rightbottompoint=120,90\nhittestlefttoppoint=0,12\nhittestrighttoppoint=3,4\n",
         {10, 20, 100, 80},
         {10, 20},
         {100, 20},
         {10, 80},
         {100, 80},
         {5, 5},
         {3, 4}},
        {"mask area grows to hold the client area",
         "m.bmp",
         "clientrect=10,20,100,80\nmaskrectarea=0,0,50,50\n",
         {0, 0, 100, 80},
         {},
         {},
         {},
         {},
         {},
         {}},
        {"no mask leaves area and hit points as written",
         "",
         "clientrect=10,20,100,80\nmaskrectarea=1,2,3,4\nhittestlefttoppoint=0,12\nlefttoppoint=5,5\n"
         "rightbottompoint=90,70\n",
         {1, 2, 3, 4},
         {10, 20},
         {0, 20},
         {10, 0},
         {90, 70},
         {0, 12},
         {}},
        {"corners sharing an X are not clamped",
         "",
         "clientrect=10,20,100,80\nlefttoppoint=5,5\nrightbottompoint=5,90\n",
         {},
         {5, 5},
         {},
         {},
         {5, 90},
         {},
         {}},
    };
    // A corner is pulled in only on its own two sides. With the client area 10,20,100,80 and no
    // corner given, the third case turns the right top 0,0 into 0,20, since only its y is too
    // small for the top edge, and the left bottom 0,0 into 10,0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SkinContent content;
        IniText ini("[PICTURES]\nmask=" + c.mask + "\n[FORMINFO]\n" + c.formInfo);
        // The names have to be read first, because the layout rules depend on whether the skin
        // names a mask. The name alone is enough; no m.bmp exists in this test.
        ReadSkinNames(ini, content);
        ReadSkinLayout(ini, content);
        EXPECT_EQ(content.maskrectarea, c.maskRect);
        EXPECT_EQ(content.lefttoppoint, c.lt);
        EXPECT_EQ(content.righttoppoint, c.rt);
        EXPECT_EQ(content.leftbottompoint, c.lb);
        EXPECT_EQ(content.rightbottompoint, c.rb);
        EXPECT_EQ(content.hittestlefttoppoint, c.hitLt);
        EXPECT_EQ(content.hittestrighttoppoint, c.hitRt);
    }
}

// The frame is 30 by 20 and the active picture 8 by 40. Neither is larger than the other in both
// directions, so each expected value shows which picture set the limit.
TEST_F(SkinDataTest, RectanglesAndPointsAreHeldInsideTheirPictures) {
    SkinFolder folder(dir_ / "giant");
    folder.write("skin.ini",
                 "[VERSION]\n[PICTURES]\npicture=frame.bmp\nactivepicturescount=1\n0=p.bmp\n"
                 "[FORMINFO]\nclientrect=10,5,20000,20000\n"
                 "[SKINOBJECTS]\ncount=1\n0=close:button\n"
                 "[close]\nactivepictureindex=0\nskinrect=0,0,20000,20000\nactiveskinrect=40,2,50,3\n"
                 "[SKINCONTROLS]\ncount=2\n0=button:button\n1=nopicture:button\n"
                 "[button]\npictureindex=0\nskinrect=1,2,20000,20000\nlefttoppoint=3,9999\n"
                 "activeskinrect=9,9,12,12\n"
                 "[nopicture]\npictureindex=5\nskinrect=1,2,20000,20000\n");
    folder.picture("frame.bmp", 30, 20, rgb(1, 1, 1));
    folder.picture("p.bmp", 8, 40, rgb(2, 2, 2));
    TskSkinData data;
    data.LoadFromFile(folder.ini());

    // The client area belongs to the frame picture, so 20000,20000 comes down to 30,20.
    EXPECT_EQ(data.clientrect, (Rect{10, 5, 30, 20}));
    // A form object cuts from the frame picture and from its own.
    const auto& close = dynamic_cast<const TskDataSkinButton&>(*data.ObjectList[0]);
    // The limit is the larger extent in each direction: width 30 from the frame, height 40 from
    // the object's own picture.
    EXPECT_EQ(close.skinrect, (Rect{0, 0, 30, 40}));
    // It starts at x = 40, past the limit of 30, so nothing is left of it.
    EXPECT_TRUE(close.activeskinrect.isEmpty());
    const auto& button = dynamic_cast<const TskDataSkinButtonControl&>(*data.CtrlList[0]);
    // A control cuts only from its own picture of 8 by 40, so the frame plays no part here.
    EXPECT_EQ(button.skinrect, (Rect{1, 2, 8, 40}));
    EXPECT_EQ(button.lefttoppoint, (Point{3, 40}));
    // Starts at x = 9 in a picture 8 wide, so it ends up empty and not turned inside out.
    EXPECT_TRUE(button.activeskinrect.isEmpty());
    // Without a picture there is nothing to hold the values inside.
    EXPECT_EQ(data.CtrlList[1]->skinrect, (Rect{1, 2, kMaxSkinExtent, kMaxSkinExtent}));
}

TEST_F(SkinDataTest, ATextThatIsNoSkinGivesAnEmptySkinWithAllMessages) {
    GoodSkin good(dir_ / "good");
    SkinFolder broken(dir_ / "broken");
    broken.write("skin.ini", "[VERSION]\n[PICTURES]\n[FORMINFO]\n[SKINCONTROLS]\n"); // no SKINOBJECTS
    // A missing file counts as a text that is no skin. It raises no error, unlike a file that
    // exists but cannot be read.
    for (auto path : {broken.ini(), broken.dir() / "missing.ini"}) {
        SCOPED_TRACE(path.string());
        TskSkinData data;
        // A full skin goes in first, so the checks below show that its content was removed and not
        // just never there.
        data.LoadFromFile(good.folder.ini());
        log.clear();
        data.LoadFromFile(path);
        EXPECT_EQ(log, sequence(true));
        EXPECT_TRUE(data.Empty);
        EXPECT_TRUE(data.CtrlList.empty());
        EXPECT_TRUE(data.ObjectList.empty());
        EXPECT_TRUE(data.ActivePictures.empty());
        EXPECT_TRUE(data.Picture.isEmpty());
        // An empty skin answers with the system colour, where a loaded one answers 0 for a colour
        // it lacks.
        EXPECT_EQ(data.SkinColors.cbtnface, platform::gfx::clBtnFace);
        EXPECT_EQ(data.PopupWindow.windowpictureindex, -1);
        EXPECT_EQ(data.HintWindow.windowpictureindex, -1);
    }
}

TEST_F(SkinDataTest, AFailedLoadKeepsTheSkinInForceAndSendsNothing) {
    GoodSkin good(dir_ / "good");
    // Each case swaps one piece of the good text for a bad one. With the count raised to 3 the key
    // 2 does not exist, so its name is empty and the error is that of an empty name. The path that
    // leaves the folder and comes back is refused although it would end at a valid picture.
    struct Case {
        const char* name;
        std::string from, to;
        const char* message; // part of the error text
    } cases[] = {
        {"missing picture", "1=P1.bmp", "1=gone.bmp", "gone.bmp"},
        {"empty picture name", "1=P1.bmp", "1=", "Cannot open file"},
        {"no bitmap", "picture=Frame.BMP", "picture=skin.ini", "Bitmap image is not valid"},
        {"malformed rectangle", "skinrect=1,2,3,4", "skinrect=1,2", "'' is not a valid integer value"},
        {"list count past its entries", "activepicturescount=2", "activepicturescount=3", "Cannot open file"},
        {"name leading out", "1=P1.bmp", "1=..\\outside.bmp", "outside the skin folder"},
        {"name leading out and back", "1=P1.bmp", "1=..\\good\\P1.bmp", "outside the skin folder"},
        {"link leading out", "1=P1.bmp", "1=link.bmp", "outside the skin folder"},
        {"FIFO", "1=P1.bmp", "1=fifo.bmp", "Not a regular file"},
        {"oversized declared bitmap", "1=P1.bmp", "1=oversized.bmp", "Bitmap image is not valid"},
    };
    // Hostile pictures: one outside the folder, reached by name or by link, a
    // FIFO, and a header declaring far more pixels than the file holds.
    SkinFolder(dir_).picture("outside.bmp", 2, 2, rgb(1, 1, 1));
    std::filesystem::create_symlink(dir_ / "outside.bmp", good.folder.dir() / "link.bmp");
    // Opening a FIFO for reading waits until something opens it for writing. The load therefore
    // has to reject it by its file type, or the test would hang.
    ASSERT_EQ(::mkfifo((good.folder.dir() / "fifo.bmp").c_str(), 0600), 0);
    good.folder.picture("oversized.bmp", 2, 2, rgb(1, 1, 1));
    {
        // Opening for reading and writing keeps the rest of the file, while opening for output
        // alone would truncate it. The block closes the stream, so the bytes are on disk before
        // the load.
        std::fstream oversized(good.folder.dir() / "oversized.bmp",
                               std::ios::in | std::ios::out | std::ios::binary);
        oversized.seekp(18); // width and height, little-endian: 4095 x 4095
        // The length is given because the text contains zero bytes, at which a plain string would
        // end. The header now claims over 16 million pixels, while the file holds the data of
        // four.
        oversized.write("\xFF\x0F\0\0\xFF\x0F\0\0", 8);
    }
    TskSkinData data;
    data.LoadFromFile(good.folder.ini());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = kSkinIni;
        // Replaces the first occurrence. If the piece is no longer in kSkinIni, find returns npos
        // and replace throws out_of_range, so a case cannot lose its meaning unnoticed.
        text.replace(text.find(c.from), c.from.size(), c.to);
        // Written next to skin.ini, so the pictures that are still named correctly are found and
        // only the changed piece can fail.
        good.folder.write("bad.ini", text);
        log.clear();
        try {
            data.LoadFromFile(good.folder.dir() / "bad.ini");
            ADD_FAILURE() << "no error";
        } catch (const SkinError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // No message at all, not even CHANGING: everything that can fail has to be done before the
        // forms are told.
        EXPECT_TRUE(log.empty());
        EXPECT_FALSE(data.Empty);
        EXPECT_EQ(data.CtrlList.size(), 3u);
        EXPECT_EQ(data.ActivePictures.size(), 2u);
        EXPECT_EQ(data.Picture, good.frame);
    }
    if (::geteuid() != 0) { // root reads anything
        // The file still exists, so this is an error that keeps the skin, and not the empty skin a
        // missing file gives.
        std::filesystem::permissions(good.folder.ini(), std::filesystem::perms::none);
        EXPECT_THROW(data.LoadFromFile(good.folder.ini()), SkinError);
        EXPECT_FALSE(data.Empty);
    }
    EXPECT_THROW(data.LoadFromFile(good.folder.dir()), SkinError); // a folder is no readable file
}

TEST_F(SkinDataTest, AnOwnerFormHearsFirstAndOtherOwnersLeaveTheCreationOrder) {
    RecordingForm owner("owner", log); // created after main and chat
    auto* owned = new TskSkinData(&owner);
    // The owner is moved to the front and is not told a second time at its place in the creation
    // order. The flag is true because nothing was loaded.
    owned->SendSkinDataMessage(SKIN_MSG_CHANGED);
    EXPECT_EQ(log, (std::vector<Delivery>{{"owner", SKIN_MSG_CHANGED, true},
                                          {"main", SKIN_MSG_CHANGED, true},
                                          {"chat", SKIN_MSG_CHANGED, true}}));

    // A data module is no form: every form hears in creation order.
    platform::ui::Component module(nullptr);
    TskSkinData* data = new TskSkinData(&module);
    log.clear();
    data->SendSkinDataMessage(SKIN_MSG_CHANGE);
    // The owner form of the first data has no special place for this one and comes last, as the
    // form created last.
    EXPECT_EQ(log, (std::vector<Delivery>{{"main", SKIN_MSG_CHANGE, true},
                                          {"chat", SKIN_MSG_CHANGE, true},
                                          {"owner", SKIN_MSG_CHANGE, true}}));
}

namespace {

// A form that paints from a skin data and forgets it when the skin data goes.
class SkinnedForm : public RecordingForm {
public:
    using RecordingForm::RecordingForm;
    TskSkinData* skinData() const { return skinData_; }
    void setSkinData(TskSkinData* data) {
        skinData_ = data;
        // Asks to be told when the data is destroyed. The form does not own the data, so without
        // this request skinData_ would be left pointing at freed memory.
        if (data) data->freeNotification(this);
    }

protected:
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override {
        RecordingForm::notification(component, operation);
        // Removals of other components arrive here as well, so only the one in use clears the
        // pointer. The pointers are compared and the dying object is not touched.
        if (operation == platform::ui::Operation::Remove && component == skinData_) skinData_ = nullptr;
    }

private:
    TskSkinData* skinData_ = nullptr;
};

} // namespace

TEST_F(SkinDataTest, AFreedSkinDataClearsTheReferencesToIt) {
    SkinnedForm form("skinned", log);
    auto* module = new platform::ui::Component(nullptr);
    form.setSkinData(new TskSkinData(module));
    ASSERT_NE(form.skinData(), nullptr);
    // The data is destroyed by way of its owner here and directly further down; the form has to
    // hear of it both ways.
    delete module; // frees the skin data it owns
    EXPECT_EQ(form.skinData(), nullptr);

    auto* data = new TskSkinData();
    form.setSkinData(data);
    delete data;
    EXPECT_EQ(form.skinData(), nullptr);
    EXPECT_TRUE(log.empty()); // going away sends nothing
}

TEST_F(SkinDataTest, ResourceStringsAndComponentReferences) {
    TskResourceStrData strings;
    EXPECT_EQ(strings.ResStrings().size(), 115u);
    EXPECT_EQ(strings.ResStrings().front(), "MI_MINCAPTION=Mi&nimize");
    EXPECT_EQ(strings.ResStrings().back(), "FIND_REPLACE_CLOSE=Close");
    EXPECT_EQ(strings.CharSet, 1);
    // Names are found without regard to case, while the values keep theirs.
    EXPECT_EQ(strings.GetResStr("mi_mincaption"), "Mi&nimize");
    EXPECT_EQ(strings.GetResStr("FLV_LOOKIN"), "Look in: ");
    EXPECT_EQ(strings.GetResStr("find_replace_all"), "Replace All");
    EXPECT_EQ(strings.GetResStr("NOPE"), "");
    // Three rules in one list: the name ends at the first equals sign, so the value of "A" is
    // "1=2"; the first match wins over "a=3"; and an entry without an equals sign has an empty
    // value.
    strings.SetResStrings({"A=1=2", "a=3", "B"});
    EXPECT_EQ(strings.GetResStr("a"), "1=2");
    EXPECT_EQ(strings.GetResStr("B"), "");

    TskSkinData data;
    {
        TskResourceStrData local;
        data.SetResourceStrData(&local);
        EXPECT_EQ(data.ResourceStrData(), &local);
        // Assigning the strings sends one message to each of the two forms.
        EXPECT_EQ(log.size(), 2u);
        log.clear();
    }
    EXPECT_EQ(data.ResourceStrData(), nullptr); // the removed component is forgotten, silently
    EXPECT_TRUE(log.empty());
    // The reference is already null at this point, yet an explicit assignment still sends the
    // message.
    data.SetResourceStrData(nullptr);
    EXPECT_EQ(log, (std::vector<Delivery>{{"main", SKIN_MSG_RESSTRINGS, true},
                                          {"chat", SKIN_MSG_RESSTRINGS, true}}));

    // Held by a unique_ptr so that the package can be destroyed while the data lives on, and the
    // data must then drop its reference.
    auto package = std::make_unique<TskCompressedStoredSkin>();
    data.SetCompressedStoredSkin(package.get()); // empty: loads nothing
    package.reset();
    EXPECT_EQ(data.CompressedStoredSkin(), nullptr);
}
