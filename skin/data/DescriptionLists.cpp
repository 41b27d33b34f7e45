/*
 * Turns the two list sections of a skin ini into owned description objects. A reader passes its
 * section name and its type-word table to readList, which walks the numbered entries that exist,
 * splits each at its first colon, creates the class the type word selects and lets that object
 * load its own section from the same ini. The result keeps index order, and entries that can't be
 * resolved leave no gap or null behind.
 */
#include "DescriptionLists.h"

#include <algorithm>

namespace skin {

namespace {

// Matches the DescriptionFactory pointer type, so one table can hold makers of different classes.
// The result is owned through Base, so Base needs a virtual destructor.
template <class Base, class D> std::unique_ptr<Base> make(std::string name) {
    return std::make_unique<D>(std::move(name));
}

// The entries "0" to count-1 that the section holds, in index order. A
// missing entry reads as empty text, which names no type, so only the keys
// present need a look; this keeps a huge count from costing anything.
std::vector<int> presentEntries(const IniText& ini, const std::string& section) {
    // Without a count the limit is 0 and the list is empty, even if numbered keys exist. A
    // negative count gives the same result.
    int count = ini.readInteger(section, "count", 0);
    std::vector<int> indexes;
    for (const auto& key : ini.keys(section)) {
        // Accepts only the spelling std::to_string gives, because readList looks the entry up
        // again that way: "7" passes, while "07", "+7" and "count" do not. Ten digits are enough
        // for the largest int.
        bool canonical = !key.empty() && key.size() <= 10 &&
                         std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                         (key == "0" || key.front() != '0');
        if (!canonical) continue;
        // Ten digits can exceed an int, as 9999999999 does, so the value is compared as long long
        // and narrowed only once it is below count.
        long long i = std::stoll(key);
        if (i < count) indexes.push_back(static_cast<int>(i));
    }
    // Sorting the numbers puts 2 before 10, whatever order the keys came in. It also brings
    // duplicates together, which std::unique needs; a repeated key would otherwise create its
    // description twice.
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    return indexes;
}

template <class Base, class Factories>
std::vector<std::unique_ptr<Base>> readList(const IniText& ini, const std::string& section,
                                            const Factories& factories) {
    std::vector<std::unique_ptr<Base>> list;
    for (int i : presentEntries(ini, section)) {
        std::string entry = ini.readString(section, std::to_string(i), "");
        std::size_t colon = entry.find(':');
        if (colon == std::string::npos) continue; // no name and no type word
        // The first colon ends the name, so "a:b:button" looks for "b:button" and is skipped. A
        // colon at the very end gives an empty word, which no table holds. The std::less<> in the
        // map type allows the search by string_view.
        auto factory = factories.find(std::string_view(entry).substr(colon + 1));
        if (factory == factories.end()) continue;
        auto description = factory->second(entry.substr(0, colon));
        // The name must already be set, since it is the section the object reads.
        description->LoadFromIni(ini);
        list.push_back(std::move(description));
    }
    return list;
}

} // namespace

const std::map<std::string, DescriptionFactory<TskDataSkinControl>, std::less<>>& controlFactories() {
    using B = TskDataSkinControl;
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::map<std::string, DescriptionFactory<B>, std::less<>> factories = {
        {"panel", make<B, TskDataSkinPanelControl>},
        {"expanel", make<B, TskDataSkinExPanelControl>},
        {"menubutton", make<B, TskDataSkinMenuButtonControl>},
        {"button", make<B, TskDataSkinButtonControl>},
        {"checkradio", make<B, TskDataSkinCheckRadioControl>},
        {"gauge", make<B, TskDataSkinGaugeControl>},
        {"splitter", make<B, TskDataSkinSplitterControl>},
        {"trackbar", make<B, TskDataSkinTrackBarControl>},
        {"label", make<B, TskDataSkinLabelControl>},
        {"stdlabel", make<B, TskDataSkinStdLabelControl>},
        {"updown", make<B, TskDataSkinUpDownControl>},
        {"grid", make<B, TskDataSkinGridControl>},
        {"tab", make<B, TskDataSkinTabControl>},
        {"mainmenubar", make<B, TskDataSkinMainMenuBar>},
        {"controlbar", make<B, TskDataSkinControlBar>},
        {"memo", make<B, TskDataSkinMemoControl>},
        {"edit", make<B, TskDataSkinEditControl>},
        {"checklistbox", make<B, TskDataSkinCheckListBox>},
        {"listbox", make<B, TskDataSkinListBox>},
        {"combobox", make<B, TskDataSkinComboBox>},
        {"scrollbar", make<B, TskDataSkinScrollBarControl>},
        {"spinedit", make<B, TskDataSkinSpinEditControl>},
        {"scrollbox", make<B, TskDataSkinScrollBoxControl>},
        {"treeview", make<B, TskDataSkinTreeView>},
        {"bevel", make<B, TskDataSkinBevel>},
        {"slider", make<B, TskDataSkinSlider>},
        {"listview", make<B, TskDataSkinListView>},
        {"richedit", make<B, TskDataSkinRichEdit>},
    };
    return factories;
}

// Separate from the control table because words can overlap: "button" here makes a
// TskDataSkinButton, there a TskDataSkinButtonControl.
const std::map<std::string, DescriptionFactory<TskDataSkinObject>, std::less<>>& objectFactories() {
    using B = TskDataSkinObject;
    static const std::map<std::string, DescriptionFactory<B>, std::less<>> factories = {
        {"menuitem", make<B, TskDataSkinMenuItem>},
        {"mainmenubaritem", make<B, TskDataSkinMainMenuBarItem>},
        {"stdbutton", make<B, TskDataSkinStdButton>},
        {"mainmenubarbutton", make<B, TskDataSkinMainMenuBarButton>},
        {"button", make<B, TskDataSkinButton>},
        {"caption", make<B, TskDataSkinCaption>},
        {"animate", make<B, TskDataSkinAnimate>},
        {"userobject", make<B, TskDataUserObject>},
    };
    return factories;
}

ControlDescriptionList ReadSkinControls(const IniText& ini) {
    return readList<TskDataSkinControl>(ini, "SKINCONTROLS", controlFactories());
}

ObjectDescriptionList ReadSkinObjects(const IniText& ini) {
    return readList<TskDataSkinObject>(ini, "SKINOBJECTS", objectFactories());
}

} // namespace skin
