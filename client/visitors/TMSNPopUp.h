#pragma once

// Sliding notices near the desktop's panel: a new visitor, a message, a chat
// opened. Each notice slides in, stays for TimeOut seconds and slides out;
// several stack away from the panel. A notice carries a visitor's ID and
// looks the visitor up when clicked.

#include "NoticeBackground.h"
#include "NoticeGeometry.h"

#include "platform/controls/Bevels.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"
#include "platform/ui/Component.h"
#include "platform/ui/Control.h"

#include <functional>
#include <string>

namespace platform::ui {
class WinControl;
}

namespace client {

class TfrmMSNPopUp;
class TVisitorManager;
struct TVisitor;

class TMSNPopUp : public platform::ui::Component {
public:
    explicit TMSNPopUp(platform::ui::Component* owner);
    ~TMSNPopUp() override;

    std::string Text = "text";
    std::string Title = "title";
    int Width = 200;
    int Height = 100;
    int TimeOut = 10;    // seconds
    int ScrollSpeed = 9; // pixels a step, taken as 1 to 50
    platform::gfx::Color GradientColor1 = 16764057;
    platform::gfx::Color GradientColor2 = platform::gfx::clWhite;
    GradientOrientation Orientation = GradientOrientation::Vertical;
    platform::gfx::Font Font;
    // The text's font while the pointer is over it.
    platform::gfx::Font HoverFont{.style = platform::gfx::fsUnderline, .color = platform::gfx::clBlue};
    platform::gfx::Font TitleFont{.style = platform::gfx::fsBold};
    bool CascadePopups = true;
    bool AllowScroll = true;
    platform::controls::TextAlign TextAlignment = platform::controls::TextAlign::Center;
    int PopupMarge = 2;
    int PopupStartX = 16;
    int PopupStartY = 2;
    // Drawn instead of the gradient when not empty.
    platform::gfx::Bitmap BackgroundImage;
    client::BackgroundDrawMethod BackgroundDrawMethod = client::BackgroundDrawMethod::ActualSize;
    // The pointer over the text.
    platform::ui::Cursor TextCursor = platform::ui::Cursor::Default;
    // Notices open on the monitor of this window; none: on the primary one.
    const platform::ui::WinControl* DefaultMonitor = nullptr;
    // Where a clicked notice looks its visitor up.
    TVisitorManager* Visitors = nullptr;
    // A clicked notice: its visitor, or null for a notice without one. A
    // notice whose visitor is gone by then calls nothing.
    std::function<void(TMSNPopUp& sender, TVisitor* visitor)> OnClick;

    // One notice with the current Title and Text, carrying the visitor of
    // `visitorID` (empty: none). False when no room is left for it.
    bool ShowPopUp(const std::string& visitorID = {});

    int openCount() const { return count_; }

private:
    friend class TfrmMSNPopUp;
    void noticeClosed();
    void clicked(const std::string& visitorID);
    // ScrollSpeed within its bounds.
    int scrollStep() const;

    int count_ = 0;
    int offset_ = 0;
    int lastEdge_ = -1;
};

} // namespace client
