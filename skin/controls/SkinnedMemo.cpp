/*
 * Dresses a memo in its skin description and connects it to two external scroll bars and a context
 * menu. ApplySkinData loads the description, sets font and colour, then refreshes the bars.
 * wndProc handles the wheel and menu messages itself, passes the rest to Memo, and afterwards
 * adjusts the active look, so those steps see the memo's updated state. The bar link calls
 * UpdateScrollBars after its trigger messages, and bar moves come back through scrollFromBar.
 */
#include "SkinnedMemo.h"

#include "EditMenuItems.h"
#include "ViewLook.h"

#include "skin/popups/PopupMessages.h"
#include "skin/popups/TskSkinPopupMenu.h"

#include "platform/clipboard/Clipboard.h"
#include "platform/menus/MenuItem.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/MdiClient.h"

#include <cstdint>
#include <utility>

using namespace platform::ui;
using platform::controls::ScrollBarKind;

namespace skin {

namespace {

// One notch of the wheel.
constexpr int kWheelDelta = 120;

} // namespace

SkinnedMemo::SkinnedMemo(Component* owner)
    : Memo(owner), TskSkinDataUser(static_cast<Control&>(*this)),
      bars_(*this,
            {WM_SIZE, WM_VSCROLL, WM_HSCROLL, WM_SETTEXT, WM_CHAR, WM_KEYDOWN, WM_CUT, WM_PASTE, WM_CLEAR,
             WM_UNDO, WM_LBUTTONUP, CM_ENABLEDCHANGED},
            [this] { UpdateScrollBars(); }),
      defaultFont_(DefaultViewFont()) {
    SetSkinDataName("memo");
    defaultFont_.color = platform::gfx::clBlack;
    setFont(defaultFont_);
    setNativeBarsVisible(false);
}

// The outside popup menu is not owned, so only the notice is withdrawn. The built-in menu belongs
// to the memo and is deleted.
SkinnedMemo::~SkinnedMemo() {
    if (popupMenu_) popupMenu_->removeFreeNotification(this);
    delete sysPopupMenu_;
}

// Clears the pointers to a menu that is being freed elsewhere, so neither the destructor nor a
// later right click uses a dead object.
void SkinnedMemo::notification(Component* component, Operation operation) {
    Memo::notification(component, operation);
    if (operation != Operation::Remove) return;
    SkinComponentRemoved(component);
    if (component == popupMenu_) popupMenu_ = nullptr;
    if (component == sysPopupMenu_) sysPopupMenu_ = nullptr;
}

void SkinnedMemo::SetPopupMenu(platform::menus::PopupMenu* menu) {
    if (popupMenu_) popupMenu_->removeFreeNotification(this);
    popupMenu_ = menu;
    if (popupMenu_) popupMenu_->freeNotification(this);
}

// The command message can arrive while the menu's own code is still on the stack, so the delete is
// posted instead of done here. The pointer is cleared at once, which lets a new menu be built
// before the old one is gone. The token makes the posted call skip a menu that was destroyed in
// the meantime.
void SkinnedMemo::retireSysPopupMenu() {
    if (!sysPopupMenu_) return;
    TskSkinPopupMenu* menu = std::exchange(sysPopupMenu_, nullptr);
    Application::instance().post([token = menu->lifeToken(), menu] {
        if (!token.expired()) delete menu;
    });
}

// Builds a fresh menu each time, because the enabled state of its entries depends on the
// selection, the undo state and the clipboard at this moment. The previous menu is retired first.
void SkinnedMemo::CreateSysPopupMenu() {
    retireSysPopupMenu();
    sysPopupMenu_ = new TskSkinPopupMenu(this);
    Form* form = parentForm();
    // For an MDI child the menu is tied to the main form instead of the child.
    if (form && isMdiChild(*form)) form = Application::instance().mainForm();
    sysPopupMenu_->SetMenuForm(form);
    EditMenuState state;
    state.canUndo = canUndo();
    state.selStart = selStart();
    state.selLength = selLength();
    state.textLength = static_cast<int>(text().size());
    state.readOnly = readOnly();
    state.clipboardHasText = !platform::clipboard::QtClipboard().text().empty();
    const auto* strings = SkinData() ? SkinData()->ResourceStrData() : nullptr;
    for (const EditMenuItem& entry : EditMenuItems(state, strings)) {
        auto* item = new platform::menus::MenuItem(&sysPopupMenu_->items(), entry.caption);
        item->setEnabled(entry.enabled);
        // Select all is called directly. The other entries go through editCommand with a window
        // message, and an entry that maps to 0 gets no handler.
        if (entry.command == EditMenuCommand::SelectAll) {
            item->onClick = [this](Component&) { selectAll(); };
            continue;
        }
        const unsigned message = entry.command == EditMenuCommand::Undo     ? WM_UNDO
                                 : entry.command == EditMenuCommand::Cut    ? WM_CUT
                                 : entry.command == EditMenuCommand::Copy   ? WM_COPY
                                 : entry.command == EditMenuCommand::Paste  ? WM_PASTE
                                 : entry.command == EditMenuCommand::Delete ? WM_CLEAR
                                                                            : 0;
        if (message) item->onClick = [this, message](Component&) { editCommand(message); };
    }
}

// A menu set through SetPopupMenu takes precedence, and the built-in one is then not built at all.
// Coordinates are screen positions, hence clientOrigin in the fallback: an origin of (100, 50) and
// a size of 200 by 80 give (200, 90).
void SkinnedMemo::contextMenu(Message& message) {
    Point at{xOfLParam(message.lParam), yOfLParam(message.lParam)};
    // The menu key: the memo's centre.
    if (at.x < 0 || at.y < 0) at = clientOrigin() + Point{width() / 2, height() / 2};
    message.result = 1;
    if (popupMenu_) {
        popupMenu_->popup(at.x, at.y);
        return;
    }
    CreateSysPopupMenu();
    sysPopupMenu_->PopupFromEdit(*this, at.x, at.y);
}

void SkinnedMemo::loaded() {
    Memo::loaded();
    ApplySkinData();
}

void SkinnedMemo::SetDefaultFont(const platform::gfx::Font& font) {
    defaultFont_ = font;
    if (!MemoDescription()) setFont(font);
}

// Installs its own onChange in place of the link's plain ScrollTo, so that a bar move also
// repaints the memo. A null bar just lets the old one go.
void SkinnedMemo::setBar(ScrollBarLink::Kind kind, TskSkinScrollBar* bar) {
    ScrollBarLink::Handlers handlers;
    handlers.onChange = [this, kind](Component& sender) {
        scrollFromBar(kind, static_cast<TskSkinScrollBar&>(sender).Position());
    };
    bars_.SetBar(kind, bar, std::move(handlers));
    if (!bar) return;
    // Clears what the bar showed before. This matters for a disabled memo, where UpdateScrollBars
    // only disables the bar and leaves its range alone.
    bar->SetRange(0, 0, 0, 0);
    UpdateScrollBars();
}

void SkinnedMemo::SetVScrollBar(TskSkinScrollBar* bar) {
    setBar(ScrollBarKind::Vertical, bar);
}

void SkinnedMemo::SetHScrollBar(TskSkinScrollBar* bar) {
    setBar(ScrollBarKind::Horizontal, bar);
}

void SkinnedMemo::scrollFromBar(ScrollBarLink::Kind kind, int position) {
    bars_.ScrollTo(kind, position);
    invalidate();
}

// Brings each attached bar in line with the memo's scroll state. A disabled memo disables its bars
// but keeps their range, ready for the check that follows CM_ENABLEDCHANGED.
void SkinnedMemo::UpdateScrollBars() {
    for (ScrollBarKind kind : {ScrollBarKind::Vertical, ScrollBarKind::Horizontal}) {
        TskSkinScrollBar* bar = bars_.Bar(kind);
        if (!bar) continue;
        if (!enabled()) {
            bar->setEnabled(false);
            continue;
        }
        // With a vertical page of 10 lines, 10 lines give max 9 and 10 < 10 is false, so no bar is
        // needed. An eleventh line makes max 10, and 10 < 11 enables it.
        const auto info = bars_.Info(kind);
        // The vertical maximum is the last line; the horizontal one the last pixel.
        const bool needed = kind == ScrollBarKind::Vertical ? info.page < info.max + 1 : info.page < info.max;
        if (needed)
            bar->SetRange(0, info.max, info.position, info.page);
        else
            bar->SetRange(0, 0, 0, 0);
        bar->setEnabled(needed);
    }
}

// Without a description the values copied last stay in the fields, so code that reads them tests
// MemoDescription first.
void SkinnedMemo::LoadSkinParams() {
    TskSkinDataUser::LoadSkinParams();
    if (const TskDataSkinMemoControl* d = MemoDescription()) CopyDescription(*d);
}

void SkinnedMemo::CopyDescription(const TskDataSkinMemoControl& d) {
    SkinFontName = d.fontname;
    SkinFontStyle = d.fontstyle;
    SkinFontHeight = d.fontheight;
    SkinFontColor = static_cast<platform::gfx::Color>(d.fontcolor);
    SkinActiveFontColor = static_cast<platform::gfx::Color>(d.activefontcolor);
    BGColor = static_cast<platform::gfx::Color>(d.bgcolor);
    ActiveBGColor = static_cast<platform::gfx::Color>(d.activebgcolor);
}

// Starts from the default font and overlays the description, so a memo that loses its skin gets
// its default font back. With UseSkinFont off, only the colour comes from the description.
// SkinApplied runs last and can build on the finished state.
void SkinnedMemo::ApplySkinData() {
    LoadSkinParams();
    platform::gfx::Font look = defaultFont_;
    if (MemoDescription()) {
        if (UseSkinFont) {
            look.name = SkinFontName;
            look.style = SkinFontStyle;
            look.height = SkinFontHeight;
        }
        look.color = focused() ? SkinActiveFontColor : SkinFontColor;
        setColor(BGColor);
    }
    look.charset = ViewCharset(SkinData(), defaultFont_);
    setFont(look);
    UpdateScrollBars();
    bars_.RealignBars();
    SkinApplied();
}

platform::gfx::Color SkinnedMemo::NormalFontColor() const {
    return MemoDescription() ? SkinFontColor : defaultFont_.color;
}

void SkinnedMemo::setFontColor(platform::gfx::Color color) {
    platform::gfx::Font f = font();
    f.color = color;
    setFont(f);
}

// Does nothing without a description, which leaves the default colours alone.
void SkinnedMemo::ShowActive(bool active) {
    if (!MemoDescription()) return;
    setFontColor(active ? SkinActiveFontColor : SkinFontColor);
    if (FollowsSkinColor()) setColor(active ? ActiveBGColor : BGColor);
    invalidate();
}

// Collects partial turns until they make a full notch. Two deltas of 60 scroll one line, while a
// delta of 300 scrolls two and leaves 60 for the next message. Positive turns scroll up, negative
// ones down.
void SkinnedMemo::wheel(int delta) {
    wheelDelta_ += delta;
    while (wheelDelta_ >= kWheelDelta) {
        wheelDelta_ -= kWheelDelta;
        perform(WM_VSCROLL, scrollWParam(SB_LINEUP, 0));
    }
    while (wheelDelta_ <= -kWheelDelta) {
        wheelDelta_ += kWheelDelta;
        perform(WM_VSCROLL, scrollWParam(SB_LINEDOWN, 0));
    }
    invalidate();
}

void SkinnedMemo::wndProc(Message& message) {
    switch (message.msg) {
    case WM_CONTEXTMENU:
        contextMenu(message);
        return;
    case SKIN_MSG_MENUCOMMAND:
        retireSysPopupMenu();
        return;
    // The high word holds a signed amount, so it is narrowed to 16 bits: 0xFF88 becomes -120.
    // Returning here keeps the base class from scrolling a second time.
    case WM_MOUSEWHEEL:
        // Lines of the memo, whatever the desktop's wheel setting.
        wheel(static_cast<std::int16_t>(hiWord(message.wParam)));
        message.result = 0;
        return;
    case WM_LBUTTONDOWN:
        lButtonDown_ = true;
        break;
    case WM_LBUTTONUP:
        lButtonDown_ = false;
        break;
    case CM_MOUSEENTER:
        mouseIn_ = true;
        break;
    case CM_MOUSELEAVE:
        mouseIn_ = false;
        break;
    }
    Memo::wndProc(message);
    switch (message.msg) {
    case WM_MOUSEMOVE:
        // Dragging a selection can scroll the text without any of the link's trigger messages, so
        // the bars are refreshed during the drag.
        if (lButtonDown_) UpdateScrollBars();
        break;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        // The active look lasts while either focus or pointer is present. Leaving a focused memo
        // changes nothing, and losing focus under the pointer waits for CM_MOUSELEAVE.
        if (!focused()) ShowActive(mouseIn_);
        break;
    case WM_SETFOCUS:
        if (!mouseIn_) ShowActive(true);
        break;
    case WM_KILLFOCUS:
        if (!mouseIn_) ShowActive(false);
        break;
    }
}

} // namespace skin
