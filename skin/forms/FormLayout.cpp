// The frame objects: made from the skin (or the six default caption
// buttons), which of them exist, where they go at the current size, and the
// window region from the skin's mask.

#include "TskSkinForm.h"

#include "skin/draw/MaskRegion.h"
#include "skin/draw/SkinRects.h"

#include "platform/ui/Application.h"

namespace skin {

using namespace platform::ui;

namespace {

// Placement order, starting at the outer end of the row. The system menu button is missing because
// it is placed separately, and custom buttons follow after these.
constexpr TskStdCommand kRowOrder[] = {cmClose, cmMaximize, cmMinimize, cmRollUp, cmMinimizeToTray};

TskStdCommand commandOf(const TskActiveSkinObject& object) {
    if (auto* button = dynamic_cast<const TskSkinStdButtonObject*>(&object)) return button->Command;
    if (auto* animate = dynamic_cast<const TskSkinAnimateObject*>(&object)) return animate->Command;
    return cmDefault;
}

bool isCaptionButton(const TskActiveSkinObject& object) {
    return dynamic_cast<const TskSkinStdButtonObject*>(&object) ||
           dynamic_cast<const TskSkinAnimateObject*>(&object);
}

// Close and custom commands have no border icon and give 0; UpdateObjectsVisibility sorts them out
// before it tests the bit.
TskBorderIcons borderIconOf(TskStdCommand command) {
    switch (command) {
    case cmMinimizeToTray:
        return biMinimizeToTray;
    case cmRollUp:
        return biRollUp;
    case cmMaximize:
        return biMaximize;
    case cmMinimize:
        return biMinimize;
    case cmSysMenu:
        return biSystemMenu;
    default:
        return 0;
    }
}

// Disabled; still shown in its disabled look when it is part of the frame picture.
void hideButton(TskActiveSkinObject& object) {
    object.Enabled = false;
    object.Visible = object.DrawnWithFrame();
}

} // namespace

// Later layout, region and client-area steps read geometry_, so this must run first whenever the
// frame size changes.
void TskSkinForm::CalcFrameGeometry() {
    if (!skinData_) return;
    geometry_ = skin::CalcFrameGeometry(*skinData_, FrameWidth(), FrameHeight());
}

// Objects drawn as part of the frame picture are mapped from their skin position. Visible caption
// buttons with their own picture are then lined up in a row, and the caption finally gets the
// space they leave. Requires a skin and a current geometry_.
void TskSkinForm::LayoutFrameObjects() {
    for (auto& object : frameObjects_)
        if (!object->SkinRectInAPicture)
            object->ObjectRect = MapSkinRectToFrame(*skinData_, geometry_, object->SkinRect);
    // Skins without a separate button area put the buttons in the caption rectangle, which is why
    // the caption is shortened further down.
    const Rect& row =
        !IsEmptyRect(geometry_.NewButtonsRect) ? geometry_.NewButtonsRect : geometry_.NewCaptionRect;
    if (IsEmptyRect(row)) return;

    std::vector<TskActiveSkinObject*> buttons;
    for (auto& object : frameObjects_)
        if (isCaptionButton(*object) && object->Visible && object->SkinRectInAPicture)
            buttons.push_back(object.get());
    // A standard command is placed once, with its first button in object order; further buttons of
    // that command keep their old rectangle.
    auto first = [&](TskStdCommand command) -> TskActiveSkinObject* {
        for (auto* b : buttons)
            if (commandOf(*b) == command) return b;
        return nullptr;
    };
    auto sizeOf = [&](const TskActiveSkinObject& b) {
        auto* std = dynamic_cast<const TskSkinStdButtonObject*>(&b);
        if (std && std->ShowsFormIcon())
            return platform::ui::Size{Application::smallIconSize(), Application::smallIconSize()};
        return platform::ui::Size{b.SkinRect.width(), b.SkinRect.height()};
    };
    const int offset = geometry_.ButtonsOffset, y = row.top;
    const bool left = geometry_.ButtonsInLeft;
    int x = left ? row.left : row.right;
    // Places one button and moves x past it and the gap. Running leftwards from 400 with offset 2,
    // a button 20 wide covers 380 to 400 and leaves x at 378.
    auto place = [&](TskActiveSkinObject& b, int top) {
        const auto s = sizeOf(b);
        if (left) {
            b.ObjectRect = Rect::fromSize(x, top, s.width, s.height);
            x += s.width + offset;
        } else {
            b.ObjectRect = {x - s.width, top, x, top + s.height};
            x -= s.width + offset;
        }
    };
    for (TskStdCommand command : kRowOrder)
        if (auto* b = first(command)) place(*b, y);
    for (auto* b : buttons)
        if (commandOf(*b) == cmDefault) place(*b, y);

    TskActiveSkinObject* caption = nullptr;
    for (auto& object : frameObjects_)
        if (dynamic_cast<TskSkinCaptionObject*>(object.get())) {
            caption = object.get();
            break;
        }
    const bool noButtonsRect = IsEmptyRect(geometry_.NewButtonsRect);
    TskActiveSkinObject* sysMenu = first(cmSysMenu);
    if (left) {
        // With a button area of their own, left-hand buttons take nothing from the caption, so it
        // keeps its mapped rectangle.
        if (!noButtonsRect) return;
        if (sysMenu) place(*sysMenu, y);
        if (caption) caption->ObjectRect.left = x + offset;
        return;
    }
    // Adding the offset undoes the gap that place subtracted after the last button: 378 + 2 puts
    // the caption's right edge at 380, where that button begins.
    if (noButtonsRect && caption) caption->ObjectRect.right = x + offset;
    const Rect& captionRect = geometry_.NewCaptionRect;
    if (IsEmptyRect(captionRect)) return;
    x = captionRect.left;
    if (sysMenu) {
        const auto s = sizeOf(*sysMenu);
        // Centred on the caption's height: a button 16 high in a caption from 4 to 24 gets its top
        // at 4 + 10 - 8 = 6.
        sysMenu->ObjectRect =
            Rect::fromSize(x, captionRect.top + captionRect.height() / 2 - s.height / 2, s.width, s.height);
        x += s.width + offset;
    }
    if (caption) caption->ObjectRect.left = x - offset;
}

// Buttons are packed from the right without gaps. With a width of 300 and a button size of 18,
// close covers 279 to 297 and maximize 261 to 279; the caption text then ends at 261. Hidden
// buttons take no space.
void TskSkinForm::LayoutDefaultObjects() {
    if (frameObjects_.empty()) return;
    const int W = FrameWidth(), h = GetDefaultCaptionHeight(), s = GetDefaultButtonSize();
    defaultCaptionRect_ = {3, 3, W - 3, h};
    int x = W - 3;
    for (TskStdCommand command : kRowOrder)
        for (auto& object : frameObjects_)
            if (object->Visible && commandOf(*object) == command) {
                object->ObjectRect = {x - s, 4, x, 4 + s};
                x -= s;
            }
    defaultCaptionRect_.right = x;
    for (auto& object : frameObjects_)
        if (object->Visible && commandOf(*object) == cmSysMenu) {
            // The form's icon has the system's small icon size, which can differ from the button
            // size, so the caption's left edge follows the width used.
            const int w = showIcon_ ? Application::smallIconSize() : s;
            object->ObjectRect = Rect::fromSize(3, 4, w, showIcon_ ? w : s);
            defaultCaptionRect_.left = 3 + w;
        }
}

// Geometry comes first, because both the object layout and the window region read it. The paint
// request comes last, when the objects are in their new places.
void TskSkinForm::UpdateFrame(bool relayout) {
    if (!skinned_) return;
    CalcFrameGeometry();
    if (relayout) LayoutFrameObjects();
    UpdateWindowRegion(relayout);
    form_.perform(WM_NCPAINT, 1);
}

void TskSkinForm::UpdateWindowRegion(bool rebuild) {
    const bool hasMask = skinData_ && !skinData_->MaskPicture.isEmpty();
    // Borderless forms and maximized MDI children with a masked skin stay rectangular; the stored
    // mask pieces are left as they are.
    if (form_.borderStyle() == BorderStyle::None || (IsMaximizedMdiChild() && hasMask)) {
        form_.clearWindowRegion();
        return;
    }
    if (!hasMask) {
        form_.clearWindowRegion();
        mask_ = {};
        return;
    }
    const SkinContent& skin = *skinData_;
    // Without a rebuild the mask picture is used at its own size, not fitted to the frame. An
    // empty result leaves the current region in place.
    if (!rebuild) {
        platform::gfx::Region whole = BuildMaskRegion(skin.MaskPicture);
        if (!whole.isEmpty()) form_.setWindowRegion(whole);
        return;
    }
    const TskFrameFit fit = FrameFitOf(skin, FrameWidth(), FrameHeight());
    mask_ = {};
    BuildFrameMaskImage(FrameLookOf(skin), fit, fit.TCR.height(), skin.MaskPicture, mask_);
    const Rect& area = geometry_.NewMaskRectArea;
    // The inner area is solid from the start and the four mask strips are joined around it: top at
    // 0, bottom from area.bottom, left and right from area.top.
    platform::gfx::Region region(area);
    auto add = [&region](const Bitmap& piece, int x, int y) {
        TskRegionData data;
        // A strip without any rectangles adds nothing to the region.
        if (BuildMaskRegionData(piece, x, y, data) != 0 && !data.rects.empty())
            region = region.united(platform::gfx::Region::fromRects(data.rects));
    };
    add(mask_.top, 0, 0);
    add(mask_.bottom, 0, area.bottom);
    add(mask_.left, 0, area.top);
    add(mask_.right, area.right, area.top);
    form_.setWindowRegion(region);
}

// The old objects are released even when there is no skin. Menu items and menu-bar buttons in the
// skin's list get no frame object.
void TskSkinForm::CreateSkinObjects() {
    FreeSkinObjects();
    if (!skinData_) return;
    for (const auto& d : skinData_->ObjectList) {
        const TskDataSkinObject* description = d.get();
        std::unique_ptr<TskActiveSkinObject> object;
        if (dynamic_cast<const TskDataSkinMenuItem*>(description) ||
            dynamic_cast<const TskDataSkinMainMenuItem*>(description) ||
            dynamic_cast<const TskDataSkinMainMenuBarButton*>(description))
            continue;
        // The first matching type wins, so a description class derived from another must be tested
        // before its base. An unknown type creates no object.
        if (auto* std = dynamic_cast<const TskDataSkinStdButton*>(description))
            object = std::make_unique<TskSkinStdButtonObject>(*this, std);
        else if (auto* button = dynamic_cast<const TskDataSkinButton*>(description))
            object = std::make_unique<TskSkinButtonObject>(*this, button);
        else if (auto* caption = dynamic_cast<const TskDataSkinCaption*>(description))
            object = std::make_unique<TskSkinCaptionObject>(*this, caption);
        else if (auto* animate = dynamic_cast<const TskDataSkinAnimate*>(description))
            object = std::make_unique<TskSkinAnimateObject>(*this, animate);
        else if (dynamic_cast<const TskDataUserObject*>(description))
            object = std::make_unique<TskUserObject>(*this, description);
        if (object) frameObjects_.push_back(std::move(object));
    }
}

// The buttons get no position here; LayoutDefaultObjects finds them by command and places them.
void TskSkinForm::CreateDefaultObjects() {
    FreeSkinObjects();
    const std::pair<const char*, TskStdCommand> buttons[] = {
        {"closebutton", cmClose},   {"maxbutton", cmMaximize},    {"minbutton", cmMinimize},
        {"rollupbutton", cmRollUp}, {"sysmenubutton", cmSysMenu}, {"traybutton", cmMinimizeToTray}};
    for (const auto& [name, command] : buttons)
        frameObjects_.push_back(std::make_unique<TskSkinStdButtonObject>(*this, name, command));
}

void TskSkinForm::FreeSkinObjects() {
    // The captured index must be resolved before the list is emptied. Mouse capture is released
    // here unless the captured object is a caption.
    if (capturedIndex_ != -1 && !dynamic_cast<TskSkinCaptionObject*>(ObjectAt(capturedIndex_)))
        form_.setMouseCapture(false);
    // These are positions in frameObjects_ and would point at nothing, or at a different object,
    // once the list is refilled.
    hoverIndex_ = oldHoverIndex_ = capturedIndex_ = -1;
    ++objectsGeneration_;
    // An object may be the one whose event is running: it goes when the dispatch is over.
    for (auto& object : frameObjects_)
        discarded_.push_back(std::move(object));
    frameObjects_.clear();
    // With a dispatch still running, the objects wait in discarded_ until the outermost
    // DispatchGuard ends.
    if (dispatching_ == 0) discarded_.clear();
}

namespace {

struct DefaultHint {
    TskStdCommand command;
    const char* key;
    const char* text; // GBK
};
// Fallback texts for a skin without resource strings; otherwise the key selects the text from
// those strings.
constexpr DefaultHint kDefaultHints[] = {
    {cmClose, "CLOSEBUTTON_HINT", "\xB9\xD8\xB1\xD5"},                  // 关闭
    {cmMaximize, "MAXBUTTON_HINT", "\xD7\xEE\xB4\xF3\xBB\xAF"},         // 最大化
    {cmMinimize, "MINBUTTON_HINT", "\xD7\xEE\xD0\xA1\xBB\xAF"},         // 最小化
    {cmSysMenu, "MENUBUTTON_HINT", "\xCF\xB5\xCD\xB3\xB2\xCB\xB5\xA5"}, // 系统菜单
    {cmRollUp, "ROLLUPBUTTON_HINT", "\xCA\xD5\xC6\xF0"},                // 收起
    {cmMinimizeToTray, "TRAYBUTTON_HINT", "Minimize to Tray"},
};

} // namespace

// Custom buttons keep their own hint, because the table has no entry for cmDefault.
void TskSkinForm::UpdateObjectHints() {
    if (!UseDefaultObjectHint || !skinData_) return;
    const TskResourceStrData* strings = skinData_ ? skinData_->ResourceStrData() : nullptr;
    for (auto& object : frameObjects_) {
        if (!isCaptionButton(*object)) continue;
        for (const DefaultHint& hint : kDefaultHints)
            if (hint.command == commandOf(*object))
                object->Hint = strings ? strings->GetResStr(hint.key) : hint.text;
    }
}

// Disables and hides buttons but never enables one again, so a button that should return needs its
// object created anew.
void TskSkinForm::UpdateObjectsVisibility() {
    for (auto& object : frameObjects_) {
        if (!isCaptionButton(*object)) continue;
        if (HideCaptionButtons) {
            hideButton(*object);
            continue;
        }
        auto* animate = dynamic_cast<TskSkinAnimateObject*>(object.get());
        // An animation that does not act as a button is decoration and ignores the border icons.
        if (animate && !animate->ButtonStyle) continue;
        const TskStdCommand command = commandOf(*object);
        if (command == cmDefault) {
            // A custom button stays hidden unless the event handler sets visible to true; without
            // a handler it is hidden.
            bool visible = false;
            if (OnActivateCustomObject) OnActivateCustomObject(object->IDName, visible);
            if (!visible) hideButton(*object);
        } else if (command != cmClose && !(borderIcons_ & borderIconOf(command))) {
            hideButton(*object);
        }
    }
    UpdateObjectHints();
}

// Guards can nest, since an event may start another dispatch. The count tells FreeSkinObjects
// whether an object could still be running.
TskSkinForm::DispatchGuard::DispatchGuard(TskSkinForm& form) : form_(form), token_(form.lifeToken()) {
    ++form_.dispatching_;
}

TskSkinForm::DispatchGuard::~DispatchGuard() {
    // The event may have destroyed the form, and then form_ refers to nothing and the counter must
    // not be touched.
    if (token_.expired()) return;
    if (--form_.dispatching_ == 0) form_.discarded_.clear();
}

} // namespace skin
