#pragma once

// What the skinner of an MDI child tells the tabs bar of the application's
// main form: its child was shown or hidden, renamed, activated or freed.

namespace platform::ui {
class Form;
}

namespace skin {

class TskMDITabsLink {
public:
    virtual ~TskMDITabsLink() = default;

    // The child's window was shown: a new tab at the end.
    virtual void AddTab(platform::ui::Form& child) = 0;
    // The child's window was hidden: its first tab goes.
    virtual void DeleteTab(platform::ui::Form& child) = 0;
    // The child's caption changed: its tabs are drawn again.
    virtual void ChildCaptionChanged(platform::ui::Form& child) = 0;
    // The active MDI child may have changed.
    virtual void UpdateActiveTab() = 0;

protected:
    TskMDITabsLink() = default;
    TskMDITabsLink(const TskMDITabsLink&) = delete;
    TskMDITabsLink& operator=(const TskMDITabsLink&) = delete;
};

} // namespace skin
