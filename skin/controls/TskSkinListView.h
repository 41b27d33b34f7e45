#pragma once

// The platform's list view with a skinned look from outside: no border and
// no native bars, font and colour from a "listview" description, a column
// header painted from a button description, and two external skinned bars
// kept in step by view style (rows, columns or pixels).

#include "ListHeaderLook.h"
#include "ScrolledView.h"

namespace skin {

class TskSkinCustomListView : public ScrolledView<platform::controls::ListView> {
public:
    explicit TskSkinCustomListView(platform::ui::Component* owner);

    std::string HeaderSkinDataName = "resizebutton";
    TskDrawHeaderSectionEvent OnDrawHeaderSection;

    // A bar taken is enabled and hidden until the check finds it needed.
    void SetVScrollBar(TskSkinScrollBar* bar);
    void SetHScrollBar(TskSkinScrollBar* bar);

    void ApplySkinData() override;

    // The header section under a left press, -1 when none; pressed only
    // when the press was not on a divider.
    int PressedSection() const { return pressedSection_; }
    bool HeaderPressed() const { return headerPressed_; }

private:
    void setBar(ScrollBarLink::Kind kind, TskSkinScrollBar* bar);
    void checkBars();
    // Shows a bar with the range and remembers the position it shows.
    void fill(ScrollBarLink::Kind kind, int page);
    void barMoved(ScrollBarLink::Kind kind);
    int itemHeight() const;

    bool inScrollBarChange_ = false;
    int lastVPos_ = 0, lastHPos_ = 0;
    int pressedSection_ = -1;
    bool headerPressed_ = false;
};

class TskSkinListView : public TskSkinCustomListView {
public:
    using TskSkinCustomListView::TskSkinCustomListView;
};

} // namespace skin
