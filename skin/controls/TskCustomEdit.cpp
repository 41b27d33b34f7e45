/*
 * Filters the messages of a one-line edit before the platform's edit sees them and builds its
 * context menu. wndProc hands Enter and Escape to the form, drops what a read-only edit refuses,
 * then treats menu, erase and mouse messages itself or passes them to the base. A menu lives from
 * one request until its command message or the next request, and its items act on the edit through
 * selectAll and editCommand.
 */
#include "TskCustomEdit.h"

#include "EditMenuItems.h"

#include "skin/data/TskSkinData.h"
#include "skin/popups/PopupMessages.h"
#include "skin/popups/SkinMenuHost.h"
#include "skin/popups/TskSkinPopupMenu.h"

#include "platform/clipboard/Clipboard.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/MdiClient.h"

#include <utility>

using namespace platform::ui;
using platform::gfx::Point;

namespace skin {

namespace {

constexpr unsigned char kCtrlC = 3;

// Gives 0 for a command without an edit message, and CreateSysPopupMenu then attaches no handler
// on this path.
unsigned editMessageOf(EditMenuCommand command) {
    switch (command) {
    case EditMenuCommand::Undo:
        return WM_UNDO;
    case EditMenuCommand::Cut:
        return WM_CUT;
    case EditMenuCommand::Copy:
        return WM_COPY;
    case EditMenuCommand::Paste:
        return WM_PASTE;
    case EditMenuCommand::Delete:
        return WM_CLEAR;
    default:
        return 0;
    }
}

} // namespace

TskCustomEdit::TskCustomEdit(Component* owner) : Edit(owner) {
    setMargins({2, 0});
}

TskCustomEdit::~TskCustomEdit() {
    // The window goes first, while this class's wndProc override and members still exist to
    // receive messages sent on the way.
    destroyWindow();
    delete sysPopupMenu_;
}

// Clears the pointer at once, so neither the destructor nor a second call deletes the same menu.
// The delete itself is posted because the menu's own code may still be on the call stack, and an
// expired token means the menu has already gone.
void TskCustomEdit::retireSysPopupMenu() {
    if (!sysPopupMenu_) return;
    TskSkinPopupMenu* menu = std::exchange(sysPopupMenu_, nullptr);
    Application::instance().post([token = menu->lifeToken(), menu] {
        if (!token.expired()) delete menu;
    });
}

void TskCustomEdit::CreateSysPopupMenu() {
    retireSysPopupMenu();
    sysPopupMenu_ = new TskSkinPopupMenu(this);
    Form* form = parentForm();
    if (form && isMdiChild(*form)) form = Application::instance().mainForm();
    sysPopupMenu_->SetMenuForm(form);
    // Skin data comes from the edit's own form, even where an MDI child made the main form the
    // menu's form.
    const SkinMenuHost* skinForm = FindSkinForm(parentForm());
    const TskSkinData* skinData = skinForm ? skinForm->SkinData() : nullptr;
    // A snapshot taken now: the items' enabled states don't follow later changes, hence a new menu
    // for each request.
    EditMenuState state;
    state.canUndo = canUndo();
    state.selStart = selStart();
    state.selLength = selLength();
    state.textLength = static_cast<int>(text().size());
    state.readOnly = ReadOnly();
    state.clipboardHasText = !platform::clipboard::QtClipboard().text().empty();
    for (const EditMenuItem& entry : EditMenuItems(state, skinData ? skinData->ResourceStrData() : nullptr)) {
        auto* item = new platform::menus::MenuItem(&sysPopupMenu_->items(), entry.caption);
        item->setEnabled(entry.enabled);
        if (entry.command == EditMenuCommand::SelectAll)
            item->onClick = [this](Component&) { selectAll(); };
        else if (const unsigned msg = editMessageOf(entry.command))
            item->onClick = [this, msg](Component&) { editCommand(msg); };
    }
}

void TskCustomEdit::contextMenu(Message& m) {
    Point at{xOfLParam(m.lParam), yOfLParam(m.lParam)};
    // The menu key: the control's centre.
    if (at.x < 0 || at.y < 0) at = clientOrigin() + Point{width() / 2, height() / 2};
    m.result = 1;
    if (popupMenu_) {
        popupMenu_->popup(at.x, at.y);
        return;
    }
    CreateSysPopupMenu();
    sysPopupMenu_->PopupFromEdit(*this, at.x, at.y);
}

void TskCustomEdit::SetEditTransparent(bool transparent) {
    editTransparent_ = transparent;
    setTransparent(transparent);
    invalidate();
}

// Navigation keys and unlisted messages pass, so the caret still moves in a read-only edit.
// VK_DELETE is stopped at the key press because it produces no WM_CHAR.
bool TskCustomEdit::allowsChange(const Message& m) const {
    if (!ReadOnly()) return true;
    switch (m.msg) {
    case WM_CHAR:
        // Ctrl+C arrives as a character before its copy command.
        return m.wParam == kCtrlC;
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
        return false;
    case WM_KEYDOWN:
        return m.wParam != VK_DELETE;
    default:
        return true;
    }
}

// For Enter (13) and Escape (27) character and virtual key code are equal, so wParam serves
// unchanged as the dialog key.
void TskCustomEdit::handToForm(Message& m) {
    char key = static_cast<char>(m.wParam);
    if (onKeyPress) onKeyPress(*this, key);
    if (Form* form = parentForm()) form->perform(CM_DIALOGKEY, m.wParam, m.lParam);
}

void TskCustomEdit::wndProc(Message& m) {
    // Tested before the read-only rule, which would otherwise swallow both keys.
    if (m.msg == WM_CHAR && (m.wParam == VK_RETURN || m.wParam == VK_ESCAPE)) {
        handToForm(m);
        return;
    }
    if (!allowsChange(m)) return;
    switch (m.msg) {
    case WM_CONTEXTMENU:
        contextMenu(m);
        return;
    case SKIN_MSG_MENUCOMMAND:
        retireSysPopupMenu();
        return;
    case WM_ERASEBKGND:
        if (editTransparent_) {
            m.result = 1;
            return;
        }
        break;
    case WM_LBUTTONDOWN:
        LButtonDown = true;
        break;
    case WM_LBUTTONUP:
        LButtonDown = false;
        break;
    default:
        break;
    }
    // Handling in the base can destroy this edit; once the token has expired no member may be
    // touched.
    auto token = lifeToken();
    Edit::wndProc(m);
    if (token.expired()) return;
    switch (m.msg) {
    case WM_SETFOCUS:
        if (autoSelect_) selectAll();
        break;
    case CM_CANCELMODE:
        if (OnCancelMode) OnCancelMode(fromParam<Control>(m.lParam));
        break;
    default:
        break;
    }
}

} // namespace skin
