#include "SkinControlWalk.h"

#include "skin/controls/SkinnedMemo.h"
#include "skin/controls/TskGraphicSkinControl.h"
#include "skin/controls/TskSkinBevel.h"
#include "skin/controls/TskSkinControl.h"
#include "skin/controls/TskSkinCustomEdit.h"
#include "skin/controls/TskSkinListView.h"
#include "skin/controls/TskSkinPageControl.h"
#include "skin/controls/TskSkinRichEdit.h"
#include "skin/controls/TskSkinSplitter.h"
#include "skin/controls/TskSkinStdLabel.h"
#include "skin/controls/TskSkinTreeView.h"

#include "platform/ui/WinControl.h"

namespace skin {

using platform::ui::Control;

// Every skinned control built on the bases matches one of the first two rows
// and runs its own override; a class of its own lineage adds a row. The edit
// and the page control keep pictures of the old skin, so they forget them
// before the skin is cleared; the others look their description up anew.
const std::vector<SkinWalkRow>& SkinWalkTable() {
    static const std::vector<SkinWalkRow> table{
        MakeSkinWalkRow<TskSkinControl, true>(),         MakeSkinWalkRow<TskGraphicSkinControl, false>(),
        MakeSkinWalkRow<TskSkinPageControl, true>(),     MakeSkinWalkRow<TskSkinCustomEdit, true>(),
        MakeSkinWalkRow<SkinnedMemo, false>(),           MakeSkinWalkRow<TskSkinStdLabel, false>(),
        MakeSkinWalkRow<TskSkinCustomTreeView, false>(), MakeSkinWalkRow<TskSkinBevel, false>(),
        MakeSkinWalkRow<TskSkinCustomListView, false>(), MakeSkinWalkRow<TskSkinRichEdit, false>(),
        MakeSkinWalkRow<TskSkinSplitter, false>(),
    };
    return table;
}

namespace {

const SkinWalkRow* rowOf(Control& control) {
    for (const SkinWalkRow& row : SkinWalkTable())
        if (row.match(control)) return &row;
    return nullptr;
}

bool drawsFrom(const SkinWalkRow& row, Control& control, TskSkinData* skinData) {
    return !skinData || row.skinOf(control) == skinData;
}

template <class Visit> void walk(Control& control, const Visit& visit) {
    visit(control);
    auto* windowed = dynamic_cast<platform::ui::WinControl*>(&control);
    if (!windowed) return;
    // A visit may change the children; walk the ones there were.
    const std::vector<Control*> children = windowed->controls();
    for (Control* child : children)
        walk(*child, visit);
}

} // namespace

void ResetControlSkinIndexes(TskSkinData* skinData, Control& control) {
    walk(control, [skinData](Control& c) {
        const SkinWalkRow* row = rowOf(c);
        if (row && row->reset && drawsFrom(*row, c, skinData)) row->reset(c);
    });
}

void ApplySkinToControls(TskSkinData* skinData, Control& control) {
    walk(control, [skinData](Control& c) {
        const SkinWalkRow* row = rowOf(c);
        if (row && drawsFrom(*row, c, skinData)) row->apply(c);
    });
}

} // namespace skin
