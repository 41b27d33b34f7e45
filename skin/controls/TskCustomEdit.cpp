#include "TskCustomEdit.h"

#include "platform/ui/Form.h"

using namespace platform::ui;

namespace skin {

namespace {

constexpr unsigned char kCtrlC = 3;

} // namespace

TskCustomEdit::TskCustomEdit(Component* owner) : Edit(owner) {
    setMargins({2, 0});
}

void TskCustomEdit::SetEditTransparent(bool transparent) {
    editTransparent_ = transparent;
    setTransparent(transparent);
    invalidate();
}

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

void TskCustomEdit::handToForm(Message& m) {
    char key = static_cast<char>(m.wParam);
    if (onKeyPress) onKeyPress(*this, key);
    if (Form* form = parentForm()) form->perform(CM_DIALOGKEY, m.wParam, m.lParam);
}

void TskCustomEdit::wndProc(Message& m) {
    if (m.msg == WM_CHAR && (m.wParam == VK_RETURN || m.wParam == VK_ESCAPE)) {
        handToForm(m);
        return;
    }
    if (!allowsChange(m)) return;
    switch (m.msg) {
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
