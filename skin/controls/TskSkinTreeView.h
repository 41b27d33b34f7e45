#pragma once

// The platform's tree view with a skinned look from outside: no border and
// no native bars, font and background colour from a "treeview"
// description, scrolled through two external skinned bars that it shows,
// hides and fills from its scroll state (rows down, pixels across).

#include "ScrolledView.h"

#include "platform/controls/TreeView.h"

namespace skin {

class TskSkinCustomTreeView : public ScrolledView<platform::controls::TreeView> {
public:
    explicit TskSkinCustomTreeView(platform::ui::Component* owner);

    // A bar taken is enabled and hidden until the check finds it needed.
    void SetVScrollBar(TskSkinScrollBar* bar);
    void SetHScrollBar(TskSkinScrollBar* bar);

    // Font and colour by the description, then the bars' check. Image
    // lists keep their own colours: other controls may share them.
    void ApplySkinData() override;

private:
    void checkBars();
};

class TskSkinTreeView : public TskSkinCustomTreeView {
public:
    using TskSkinCustomTreeView::TskSkinCustomTreeView;
};

} // namespace skin
