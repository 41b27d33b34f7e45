/*
 * Checks how descriptions travel between ini text and typed objects: the lists, the defaults, the
 * exceptions of some classes, saving back and a conversion error. SKINCONTROLS and SKINOBJECTS map
 * a number to a name and a type word; the word picks the class and the name is the section that
 * holds the values. The tests on the golden file compare whole sections as text, so key names and
 * their order count as much as the values. The others build small ini texts, each aimed at a few
 * rules.
 */
#include "skin/data/DescriptionLists.h"

#include "platform/ini/IniSyntax.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <typeindex>

using namespace skin;

namespace {

IniText golden() {
    return IniText::fromFile(SKIN_TEST_DATA_DIR "/golden-skin.ini");
}

// The lines of one section, header included, as the file has them.
std::vector<std::string> sectionLines(const IniText& ini, const std::string& name) {
    const auto& lines = ini.lines();
    // The range runs from the header up to, but not including, the line sectionEnd gives, so it
    // has the same shape as the output of savedSection and the two can be compared directly.
    std::size_t header = platform::ini::findSection(lines, name);
    std::size_t end = platform::ini::sectionEnd(lines, header);
    return {lines.begin() + static_cast<std::ptrdiff_t>(header),
            lines.begin() + static_cast<std::ptrdiff_t>(end)};
}

// Saves one description into an empty text, so the returned lines are what SaveToIni writes by
// itself, with nothing left over from the source file.
template <class List> std::vector<std::string> savedSection(const List& list, std::size_t i) {
    IniText out;
    list[i]->SaveToIni(out);
    return out.lines();
}

// Finds the first description of that name. A missing name throws runtime_error and a description
// of an unrelated class throws bad_cast, so either one fails the calling test instead of handing
// back a wrong object. The reference lives only as long as the list does.
template <class T, class List> const T& as(const List& list, std::string_view name) {
    for (const auto& d : list)
        if (d->IDName == name) return dynamic_cast<const T&>(*d);
    throw std::runtime_error("no description " + std::string(name));
}

} // namespace

TEST(Descriptions, EveryTypeWordMakesItsClass) {
    IniText ini = golden();
    auto controls = ReadSkinControls(ini);
    auto objects = ReadSkinObjects(ini);
    const std::pair<const char*, std::type_index> controlClasses[] = {
        {"panel", typeid(TskDataSkinPanelControl)},
        {"expanel", typeid(TskDataSkinExPanelControl)},
        {"menubutton", typeid(TskDataSkinMenuButtonControl)},
        {"button", typeid(TskDataSkinButtonControl)},
        {"checkradio", typeid(TskDataSkinCheckRadioControl)},
        {"gauge", typeid(TskDataSkinGaugeControl)},
        {"splitter", typeid(TskDataSkinSplitterControl)},
        {"trackbar", typeid(TskDataSkinTrackBarControl)},
        {"label", typeid(TskDataSkinLabelControl)},
        {"stdlabel", typeid(TskDataSkinStdLabelControl)},
        {"updown", typeid(TskDataSkinUpDownControl)},
        {"grid", typeid(TskDataSkinGridControl)},
        {"tab", typeid(TskDataSkinTabControl)},
        {"mainmenubar", typeid(TskDataSkinMainMenuBar)},
        {"controlbar", typeid(TskDataSkinControlBar)},
        {"memo", typeid(TskDataSkinMemoControl)},
        {"edit", typeid(TskDataSkinEditControl)},
        {"checklistbox", typeid(TskDataSkinCheckListBox)},
        {"listbox", typeid(TskDataSkinListBox)},
        {"combobox", typeid(TskDataSkinComboBox)},
        {"scrollbar", typeid(TskDataSkinScrollBarControl)},
        {"spinedit", typeid(TskDataSkinSpinEditControl)},
        {"scrollbox", typeid(TskDataSkinScrollBoxControl)},
        {"treeview", typeid(TskDataSkinTreeView)},
        {"bevel", typeid(TskDataSkinBevel)},
        {"slider", typeid(TskDataSkinSlider)},
        {"listview", typeid(TskDataSkinListView)},
        {"richedit", typeid(TskDataSkinRichEdit)},
    };
    // Equal sizes make the table and the golden file cover each other: a word the reader skips, or
    // an entry without a row here, stops the test before the classes are compared.
    ASSERT_EQ(controls.size(), std::size(controlClasses));
    for (const auto& [word, type] : controlClasses) {
        // The entries of the golden file are named after their type word, with c_ for controls and
        // o_ for objects. The word "button" occurs in both lists and makes a different class in
        // each.
        const auto& c = as<TskDataSkinControl>(controls, std::string("c_") + word);
        // typeid on the reference gives the class of the object itself. A dynamic_cast would also
        // accept a descendant, so it could not tell a memo from an edit.
        EXPECT_EQ(std::type_index(typeid(c)), type) << word;
    }
    const std::pair<const char*, std::type_index> objectClasses[] = {
        {"menuitem", typeid(TskDataSkinMenuItem)},
        {"mainmenubaritem", typeid(TskDataSkinMainMenuBarItem)},
        {"stdbutton", typeid(TskDataSkinStdButton)},
        {"mainmenubarbutton", typeid(TskDataSkinMainMenuBarButton)},
        {"button", typeid(TskDataSkinButton)},
        {"caption", typeid(TskDataSkinCaption)},
        {"animate", typeid(TskDataSkinAnimate)},
        {"userobject", typeid(TskDataUserObject)},
    };
    ASSERT_EQ(objects.size(), std::size(objectClasses));
    for (const auto& [word, type] : objectClasses) {
        const auto& o = as<TskDataSkinObject>(objects, std::string("o_") + word);
        EXPECT_EQ(std::type_index(typeid(o)), type) << word;
    }
    // Descendants answer readers that ask for their parent.
    EXPECT_NE(dynamic_cast<const TskDataSkinEditControl*>(&as<TskDataSkinControl>(controls, "c_memo")),
              nullptr);
    EXPECT_NE(dynamic_cast<const TskDataSkinListBox*>(&as<TskDataSkinControl>(controls, "c_checklistbox")),
              nullptr);
    const auto& barButton = as<TskDataSkinObject>(objects, "o_mainmenubarbutton");
    EXPECT_NE(dynamic_cast<const TskDataSkinStdButton*>(&barButton), nullptr);
    EXPECT_NE(dynamic_cast<const TskDataSkinButton*>(&barButton), nullptr);
}

// Each section is read into an object, saved alone and compared line by line with the source. A
// key that is dropped, renamed, moved or written in another form shows up as a difference in the
// lines.
TEST(Descriptions, EveryKeyIsReadAndWrittenBackUnderItsNameInOrder) {
    IniText ini = golden();
    auto controls = ReadSkinControls(ini);
    auto objects = ReadSkinObjects(ini);
    for (std::size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(savedSection(controls, i), sectionLines(ini, controls[i]->IDName)) << controls[i]->IDName;
    for (std::size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(savedSection(objects, i), sectionLines(ini, objects[i]->IDName)) << objects[i]->IDName;

    // A few fields by kind, to see the values land where the names say.
    const auto& button = as<TskDataSkinButtonControl>(controls, "c_button");
    EXPECT_EQ(button.pictureindex, 302);
    EXPECT_EQ(button.skinrect, (Rect{204, 205, 206, 207}));
    EXPECT_EQ(button.lefttoppoint, (Point{205, 206}));
    EXPECT_TRUE(button.stretcheffect);
    EXPECT_EQ(button.fontname, "s211");
    EXPECT_EQ(button.fontstyle, 2 | 4);
    EXPECT_EQ(as<TskDataSkinCaption>(objects, "o_caption").alignment, taRightJustify);
    const auto& item = as<TskDataSkinMainMenuBarItem>(objects, "o_mainmenubaritem");
    EXPECT_EQ(item.unenabledfontcolor, 201); // the key is written "unenabledfontColor"
}

// Passes every description through the full text form twice and compares the saved sections of
// both generations, so that saving loses nothing a later load needs.
TEST(Descriptions, SaveThenLoadKeepsEveryValue) {
    IniText first = golden();
    auto controls = ReadSkinControls(first);
    auto objects = ReadSkinObjects(first);
    IniText saved;
    // SaveToIni of a description does not write the numbered lists, so the list sections are
    // copied by hand. Without them the second read would not know which names and classes to
    // create.
    saved.writeString("SKINCONTROLS", "count", first.readString("SKINCONTROLS", "count", ""));
    saved.writeString("SKINOBJECTS", "count", first.readString("SKINOBJECTS", "count", ""));
    for (const auto& key : first.keys("SKINCONTROLS"))
        saved.writeString("SKINCONTROLS", key, first.readString("SKINCONTROLS", key, ""));
    for (const auto& key : first.keys("SKINOBJECTS"))
        saved.writeString("SKINOBJECTS", key, first.readString("SKINOBJECTS", key, ""));
    for (auto& c : controls)
        c->SaveToIni(saved);
    for (auto& o : objects)
        o->SaveToIni(saved);

    // Parsing the text anew makes sure that only what the text holds reaches the second read.
    IniText again = IniText(saved.text());
    auto controls2 = ReadSkinControls(again);
    auto objects2 = ReadSkinObjects(again);
    ASSERT_EQ(controls2.size(), controls.size());
    ASSERT_EQ(objects2.size(), objects.size());
    for (std::size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(savedSection(controls2, i), savedSection(controls, i)) << controls[i]->IDName;
    for (std::size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(savedSection(objects2, i), savedSection(objects, i)) << objects[i]->IDName;
}

// The button "b" has a section with a single key, while "l", "lb", "a" and "s" have no section at
// all. Both cases must end in the same defaults, because an entry in the list is enough to create
// a description.
TEST(Descriptions, MissingKeysGiveTheTableDefaults) {
    IniText ini("[SKINCONTROLS]\ncount=3\n0=b:button\n1=l:stdlabel\n2=lb:listbox\n[b]\nskinrect=1,2,3,4\n"
                "[SKINOBJECTS]\ncount=2\n0=a:animate\n1=s:stdbutton\n");
    auto controls = ReadSkinControls(ini);
    const auto& button = as<TskDataSkinButtonControl>(controls, "b");
    // The default is -1 and not 0, since 0 is the index of the first picture.
    EXPECT_EQ(button.pictureindex, -1); // a look without picture
    EXPECT_EQ(button.maskpictureindex, -1);
    EXPECT_EQ(button.fontname, "Arial");
    EXPECT_EQ(button.fontheight, 14);
    EXPECT_EQ(button.animateinterval, 25);
    EXPECT_EQ(button.morphkind, mkDefault);
    EXPECT_EQ(button.fontcolor, 0);
    const auto& label = as<TskDataSkinStdLabelControl>(controls, "l");
    EXPECT_EQ(label.activefontcolor, 16711680);
    EXPECT_EQ(label.fontcolor, 0);
    const auto& list = as<TskDataSkinListBox>(controls, "lb");
    EXPECT_EQ(list.vscrollbarname, "vscrollbar");
    EXPECT_EQ(list.hscrollbarname, "hscrollbar");
    EXPECT_EQ(list.bothhscrollbarname, "bothhscrollbar");
    EXPECT_EQ(list.captionfontname, "Arial");

    auto objects = ReadSkinObjects(ini);
    const auto& animate = as<TskDataSkinAnimate>(objects, "a");
    EXPECT_EQ(animate.countframes, 1);
    EXPECT_EQ(animate.timerinterval, 50);
    EXPECT_EQ(animate.command, cmDefault);
    EXPECT_EQ(animate.activepictureindex, -1);
    EXPECT_EQ(as<TskDataSkinStdButton>(objects, "s").command, cmDefault);

    // Gives the same defaults without any ini text, for code that needs a description the skin
    // does not supply.
    auto made = MakeDefaultDescription<TskDataSkinCaption>("c");
    EXPECT_EQ(made->IDName, "c");
    EXPECT_EQ(made->alignment, taCenter);
    EXPECT_EQ(made->fontheight, 14);
}

// Collects the classes that deviate from reading and writing each key as it stands: values that
// are ignored, a command word with a different meaning, and a section that is rewritten as a
// whole.
TEST(Descriptions, SpecialRulesOfSomeClasses) {
    IniText ini("[SKINCONTROLS]\ncount=1\n0=u:updown\n[u]\nlefttoppoint=5,5\nrightbottompoint=9,9\n"
                "clientrect=1,1,8,8\nupbuttonrect=1,2,3,4\n"
                "[SKINOBJECTS]\ncount=3\n0=a:animate\n1=s:stdbutton\n2=x:userobject\n"
                "[a]\nmorphing=1\nmorphkind=mkpush\n[s]\ncommand=cmclosed\n"
                "[x]\nhint=tip\nactivepictureindex=3\nactiveskinrect=1,2,3,4\nskinrect=5,6,7,8\n");
    auto controls = ReadSkinControls(ini);
    auto& updown = dynamic_cast<TskDataSkinUpDownControl&>(*controls[0]);
    // The text gives 5,5 and 9,9 and a client rectangle, yet an up-down reads all three as zero,
    // while upbuttonrect is taken as written.
    EXPECT_EQ(updown.lefttoppoint, Point{});
    EXPECT_EQ(updown.rightbottompoint, Point{});
    EXPECT_EQ(updown.clientrect, Rect{});
    EXPECT_EQ(updown.upbuttonrect, (Rect{1, 2, 3, 4}));
    // Even a value set in code is not saved: the field holds 7,7 and the text gets 0,0.
    updown.lefttoppoint = {7, 7};
    IniText out;
    updown.SaveToIni(out);
    EXPECT_EQ(out.readString("u", "lefttoppoint", ""), "0,0");

    auto objects = ReadSkinObjects(ini);
    const auto& animate = as<TskDataSkinAnimate>(objects, "a");
    // The text has morphing=1, but an animate object drops it and still reads the morphkind next
    // to it.
    EXPECT_FALSE(animate.morphing);
    EXPECT_EQ(animate.morphkind, mkPush);
    // The word cmclosed in the text stands for the command cmMinimizeToTray.
    EXPECT_EQ(as<TskDataSkinStdButton>(objects, "s").command, cmMinimizeToTray);
    // The helper returns a const reference. The cast is sound because the descriptions in the list
    // are not const objects themselves.
    auto& user = const_cast<TskDataSkinObject&>(as<TskDataSkinObject>(objects, "x"));
    // Of the four keys in the section a user object reads only skinrect; the others keep their
    // defaults even though the text has them.
    EXPECT_EQ(user.skinrect, (Rect{5, 6, 7, 8}));
    EXPECT_EQ(user.hint, "");
    EXPECT_EQ(user.activepictureindex, -1);
    EXPECT_EQ(user.activeskinrect, Rect{});
    // The old key checks that saving replaces the section: stale=1 disappears and skinrect is the
    // only key left.
    IniText userOut("[x]\nstale=1\n");
    user.SaveToIni(userOut);
    EXPECT_EQ(userOut.text("\n"), "[x]\nskinrect=5,6,7,8\n");
}

TEST(Descriptions, ListsSkipUnknownTypeWordsAndKeepFileOrder) {
    IniText ini("[SKINCONTROLS]\ncount=6\n0=first:edit\n1=second:Edit\n2=third:panel\n3=nocolon\n"
                "4=:button\n5=a:b:edit\n7=late:edit\n"
                "[SKINOBJECTS]\ncount=0\n0=ignored:button\n");
    // With count=6 the keys 0 to 5 are looked at. Type words are case sensitive, so "Edit" is
    // skipped, as is the entry without a colon. Entry 5 is not taken for an edit named "a:b", and
    // key 7 lies past the count. What remains is 0, 2 and 4.
    auto controls = ReadSkinControls(ini);
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[0]->IDName, "first");
    EXPECT_EQ(controls[1]->IDName, "third"); // one less than its key: "second" was skipped
    EXPECT_EQ(controls[2]->IDName, "");      // ":button" has a type word and no name
    // The count decides and not the keys: with count=0 the entry 0 is not read.
    EXPECT_TRUE(ReadSkinObjects(ini).empty());
    // A huge count costs nothing beyond the keys present.
    auto many =
        ReadSkinControls(IniText("[SKINCONTROLS]\ncount=2147483647\n0=x:edit\n99=y:edit\n007=z:edit\n"));
    // Keys 0 and 99 lie below the count and are read. The key "007" is not accepted as the number
    // 7, which leaves two.
    ASSERT_EQ(many.size(), 2u);
    EXPECT_EQ(many[1]->IDName, "y");
}

TEST(Descriptions, AMalformedRectangleEndsTheListWithTheConversionError) {
    // The rectangle has two of its four numbers, so the third is an empty text, and that is the ''
    // quoted in the message.
    IniText ini("[SKINCONTROLS]\ncount=1\n0=b:button\n[b]\nskinrect=1,2\n");
    try {
        ReadSkinControls(ini);
        // Reached only when no error was thrown; without it the test would pass silently in that
        // case.
        ADD_FAILURE();
    } catch (const SkinError& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid integer value");
    }
}
