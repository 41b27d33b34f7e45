#pragma once

// One notice window: a gradient or the component's picture under a title
// and a text below it, on top of the other windows and never taking the
// activation.

#include "NoticeGeometry.h"

#include "platform/ui/WinControl.h"

#include <string>

namespace platform::controls {
class Image;
class Label;
class Panel;
class Timer;
} // namespace platform::controls

namespace client {

class TMSNPopUp;

class TfrmMSNPopUp : public platform::ui::WinControl {
public:
    // Owned by `component`; `offset` is its distance from the first notice.
    TfrmMSNPopUp(TMSNPopUp& component, std::string visitorID, const NoticeLayout& layout, int offset);
    ~TfrmMSNPopUp() override;

    void PopUp();
    const std::string& visitorID() const { return visitorID_; }
    platform::controls::Label& textLabel() const { return *lblText_; }
    platform::controls::Label& titleLabel() const { return *lblTitle_; }

private:
    void paintBackground();
    void placeText();
    void scrollIn();
    void timedOut();
    void scrollOut();
    void click();
    // Frees the notice once the messages being handled now are done; only
    // hides it while its click is being answered.
    void closeNotice();

    TMSNPopUp& component_;
    std::string visitorID_;
    NoticeLayout layout_;
    int offset_;
    Rect full_;
    bool hideOnly_ = false;
    bool closed_ = false;
    platform::controls::Panel* pnlBorder_;
    platform::controls::Image* imgGradient_;
    platform::controls::Label* lblTitle_;
    platform::controls::Label* lblText_;
    platform::controls::Timer* tmrExit_;
    platform::controls::Timer* tmrScroll_;
    platform::controls::Timer* tmrScrollDown_;
};

} // namespace client
