#pragma once

// The one adapter between a scrolling control and its two external skinned
// bars. It holds the bars (forgetting one that is freed), puts its handlers
// on a bar it takes and takes them off a bar it lets go of and when it goes
// itself, runs the control's check after every change the control reports
// of its scroll state and after the control's own trigger messages, and
// turns bar moves into scroll commands with whole positions. What a check
// finds is the control's own; the link shows, hides and fills the bars.

#include "TskSkinScrollBar.h"

#include "platform/controls/ScrollingControl.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace skin {

class ScrollBarLink : private platform::ui::Component {
public:
    using Kind = platform::controls::ScrollBarKind;

    // What a bar does for the control. Without onChange a move of the bar
    // scrolls the control to the bar's position (ScrollTo).
    struct Handlers {
        platform::ui::NotifyEvent onChange, onUpButtonClick, onDownButtonClick;
    };

    // `check` runs after each trigger message has been handled and after
    // every CM_SCROLLCHANGED, never inside itself.
    ScrollBarLink(platform::controls::ScrollingControl& control, std::initializer_list<unsigned> triggers,
                  std::function<void()> check);
    ~ScrollBarLink() override;

    TskSkinScrollBar* Bar(Kind kind) const { return bars_[index(kind)]; }
    TskSkinScrollBar* VBar() const { return Bar(Kind::Vertical); }
    TskSkinScrollBar* HBar() const { return Bar(Kind::Horizontal); }
    // Lets the old bar go and takes the new one (or none); does not check.
    void SetBar(Kind kind, TskSkinScrollBar* bar, Handlers handlers = {});

    void Check();
    // Set while the check runs (InCheckScrollBars).
    bool Checking() const { return checking_; }

    platform::controls::ScrollInfo Info(Kind kind) const { return control_.scrollInfo(kind); }
    // WM_VSCROLL or WM_HSCROLL with SB_THUMBPOSITION and the whole position.
    void ScrollTo(Kind kind, int position);

    // Shows or hides the bars there are; a horizontal bar has Both while
    // the vertical one shows. When a visibility changed and the control is
    // aligned, the parent aligns its controls again.
    void ShowBars(bool vertical, bool horizontal);
    // Aligns the bars' parents again (after a skin change of the control).
    void RealignBars();

private:
    static std::size_t index(Kind kind) { return kind == Kind::Horizontal ? 0 : 1; }
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;
    void release(std::size_t i);

    platform::controls::ScrollingControl& control_;
    std::vector<unsigned> triggers_;
    std::function<void()> check_;
    platform::ui::WindowProcChain::HookId hook_;
    TskSkinScrollBar* bars_[2] = {nullptr, nullptr};
    bool checking_ = false;
};

} // namespace skin
