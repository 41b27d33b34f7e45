/*
 * Turns keys, mouse messages and pasted text into edits of one PasswordText, text_, and keeps
 * scrolling, repainting and the platform caret in step with it. Typed and pasted bytes meet in
 * InsertText, and an edit that text_ reports as a change goes on through setTextChanged and Change
 * to OnChange. Screen positions come from layout(), worked out afresh from GetEditRect and so from
 * the current skin and size. Key, character and focus-gain messages go to the base class first,
 * and this class acts on them only if the control still exists afterwards.
 */
#include "TskSkinPasswordEdit.h"

#include "platform/clipboard/Clipboard.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Application.h"
#include "platform/ui/Caret.h"

#include <algorithm>

using namespace platform::ui;
using platform::controls::CharCase;

namespace skin {

namespace {

std::string folded(std::string_view text, CharCase charCase) {
    switch (charCase) {
    case CharCase::Upper:
        return platform::text::asciiUpper(text);
    case CharCase::Lower:
        return platform::text::asciiLower(text);
    default:
        return std::string(text);
    }
}

// A copied line brings its line break along; no control character belongs
// in a password (none can be typed either). GBK trail bytes are never
// control bytes, so dropping bytes splits no character.
std::string withoutControlCharacters(std::string text) {
    // The cast matters where char is signed: a GBK byte such as 0xC4 would compare as -60 and be
    // erased as a control character.
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
    return text;
}

} // namespace

TskSkinPasswordEdit::TskSkinPasswordEdit(Component* owner)
    : TskSkinCustomControl(owner), defaultColor_(platform::gfx::clWindow) {
    SetSkinDataName("edit");
    setBounds(left(), top(), 121, 21);
    setTabStop(true);
    setControlStyle(controlStyle() | csCaptureMouse);
    setCursor(Cursor::IBeam);
}

TskSkinPasswordEdit::~TskSkinPasswordEdit() {
    // The window goes while this class is still whole. Messages sent during its destruction then
    // reach this wndProc with text_ and the other members alive; in a base destructor they would
    // already be gone.
    destroyWindow();
}

void TskSkinPasswordEdit::LoadSkinParams() {
    TskSkinCustomControl::LoadSkinParams();
    const auto* d = Description<TskDataSkinEditControl>();
    // Without an edit description the copies from the last one stay as they are.
    if (!d) return;
    skinRect_ = d->skinrect;
    activeSkinRect_ = d->activeskinrect.isEmpty() ? d->skinrect : d->activeskinrect;
    leftWidth_ = d->lefttoppoint.x;
    // The description gives the right end as a distance from the left, but the strip builder takes
    // its width: a skinrect 60 wide with righttoppoint.x at 55 gives 5.
    rightWidth_ = d->skinrect.width() - d->righttoppoint.x;
    fontColor_ = d->fontcolor;
    activeFontColor_ = d->activefontcolor;
    disabledFontColor_ = d->disabledfontcolor;
}

void TskSkinPasswordEdit::CalcSize(int& width, int& height) {
    const int asked = height;
    TskSkinCustomControl::CalcSize(width, height);
    // Without the skin's font the caller's height wins over what the base class worked out, and
    // PaintSkinImage stretches the strip to it.
    if (!UseSkinFont) height = asked;
}

Rect TskSkinPasswordEdit::GetEditRect() {
    LoadSkinParams();
    // Two pixels on each side keep the text off the two one-pixel frames that PaintDefaultImage
    // draws.
    if (SkinIndex == -1) return {2, 2, width() - 2, height() - 2};
    int W = width(), H = height();
    CalcSize(W, H);
    Rect r = CurClientRect;
    // Keeps the skin's bottom margin at any height: with a client bottom of 18 in a picture 21
    // high, a control 30 high gets 18 + 30 - 21 = 27, again 3 pixels from the edge.
    if (!UseSkinFont) r.bottom = SkinClientRect.bottom + height() - SkinPictureRect.height();
    return r;
}

// The width of a glyph cell follows the height of the edit area. An unskinned control 21 high has
// an area of 17, so a cell is 17 / 2 + 3 = 11 pixels wide.
PasswordLayout TskSkinPasswordEdit::layout() {
    const Rect r = GetEditRect();
    // At least one pixel, whatever the size or the skin.
    return {r.left, r.width(), std::max(1, r.height() / 2 + 3), textAlignment_};
}

// The ends are clipped to the edit area, so a selection that is partly scrolled out keeps only its
// visible part. paintText relies on this when it counts cells from the left edge of the result.
Rect TskSkinPasswordEdit::GetSelRect() {
    const PasswordLayout l = layout();
    const Rect edit = GetEditRect();
    const Rect sel{text_.CharX(SelStart(), l), edit.top, text_.CharX(SelStart() + SelLength(), l),
                   edit.bottom};
    return sel.intersected(edit);
}

void TskSkinPasswordEdit::placeSystemCaret() {
    if (!focused()) return;
    Caret& caret = Application::instance().caret();
    // The application has one caret for all controls, so it is moved only while this control owns
    // it.
    if (caret.owner() == this) caret.setPos({text_.CharX(text_.caret(), layout()), GetEditRect().top});
}

// text_ comes first because it settles the caret that placeSystemCaret then reads back. The caret
// is not assumed to equal the position asked for.
void TskSkinPasswordEdit::SetCaretPosition(int position) {
    text_.SetCaretPosition(position, layout());
    invalidate();
    placeSystemCaret();
}

void TskSkinPasswordEdit::SetSelStart(int start) {
    text_.SetSelStart(start, layout());
    invalidate();
    placeSystemCaret();
}

void TskSkinPasswordEdit::SetSelLength(int length) {
    if (length == text_.delta()) return;
    text_.SetSelLength(length);
    invalidate();
}

void TskSkinPasswordEdit::SelectAll() {
    text_.SelectAll();
    invalidate();
}

void TskSkinPasswordEdit::Change() {
    // Setting the caret to where it already is lets text_ fit it to the new text and layout. A
    // disabled edit skips this but still reports the change.
    if (enabled()) SetCaretPosition(text_.caret());
    if (OnChange) OnChange(*this);
}

// Repaints even when nothing is reported as changed, since SetText may have stored the text in
// another case.
void TskSkinPasswordEdit::setTextChanged(bool changed) {
    invalidate();
    if (changed) Change();
}

void TskSkinPasswordEdit::SetText(const std::string& text) {
    // OnChange when the value given differs from the text held, even if
    // folding makes it the same.
    const bool differs = text != text_.text();
    // folded returns a string of its own, so SetCharCase can pass the held text itself. Neither
    // ReadOnly nor MaxLength is applied to text set by code.
    text_.setText(folded(text, charCase_));
    setTextChanged(differs);
}

void TskSkinPasswordEdit::SetCharCase(platform::controls::CharCase charCase) {
    if (charCase == charCase_) return;
    charCase_ = charCase;
    // Here the text given is the text held, so SetText finds no difference and OnChange does not
    // run, even if letters change case. Going back to Normal leaves the text as it was folded.
    if (!text_.text().empty() && charCase != CharCase::Normal) SetText(text_.text());
}

void TskSkinPasswordEdit::SetPasswordKind(TskPasswordKind kind) {
    passwordKind_ = kind;
    invalidate();
}

void TskSkinPasswordEdit::SetTextAlignment(platform::controls::TextAlign alignment) {
    textAlignment_ = alignment;
    invalidate();
}

void TskSkinPasswordEdit::SetDefaultColor(platform::gfx::Color color) {
    defaultColor_ = color;
    if (SkinIndex == -1) invalidate();
}

void TskSkinPasswordEdit::InsertText(std::string_view s) {
    if (ReadOnly) return;
    setTextChanged(text_.InsertText(folded(s, charCase_), MaxLength, layout()));
}

void TskSkinPasswordEdit::ClearSelection() {
    if (ReadOnly) return;
    setTextChanged(text_.ClearSelection(layout()));
}

void TskSkinPasswordEdit::PasteFromClipboard() {
    if (ReadOnly) return;
    // The desktop clipboard is created on the first paste, and ownClipboard_ keeps it alive behind
    // the plain pointer.
    if (!clipboard_) {
        ownClipboard_ = std::make_unique<platform::clipboard::QtClipboard>();
        clipboard_ = ownClipboard_.get();
    }
    // A character GBK cannot hold would enter the password as "?".
    if (!clipboard_->textIsGbk()) return;
    // Cleaning comes before the length limit, so a copied line break uses up none of MaxLength:
    // "ab" with CR and LF goes in as two bytes.
    InsertText(withoutControlCharacters(clipboard_->text()));
}

void TskSkinPasswordEdit::insertTyped(unsigned char c) {
    // A waiting lead byte is dealt with first because a trail byte can also lie in the lead range.
    // 0xC4 then 0xE3 goes in as one pair; 0xC4 then "1" drops the lead and goes on with "1" alone.
    if (pendingLead_ >= 0) {
        const char pair[2] = {static_cast<char>(pendingLead_), static_cast<char>(c)};
        pendingLead_ = -1;
        if (platform::text::isTrailByte(c)) {
            InsertText({pair, 2});
            return;
        }
    }
    if (platform::text::isLeadByte(c)) {
        pendingLead_ = c;
        return;
    }
    if (c >= 32) InsertText({reinterpret_cast<const char*>(&c), 1});
}

void TskSkinPasswordEdit::keyDown(unsigned key) {
    // Other state bits are masked off so that the exact comparisons below work: Ctrl+V pastes,
    // Ctrl+Shift+V does not.
    const ShiftState shift = Application::instance().keyboardState() & (ssShift | ssAlt | ssCtrl);
    const int old = text_.caret();
    const PasswordLayout l = layout();
    bool moved = true;
    switch (key) {
    case VK_BACK:
    case VK_DELETE:
        moved = false;
        if (ReadOnly) break;
        if (SelLength() > 0)
            ClearSelection();
        else
            setTextChanged(key == VK_BACK ? text_.DeleteLeft(l) : text_.DeleteRight(l));
        break;
    case VK_END:
        text_.SetCaretPosition(text_.length(), l);
        break;
    case VK_HOME:
        text_.SetCaretPosition(0, l);
        break;
    case VK_LEFT:
        text_.SetCaretPosition(shift & ssCtrl ? text_.PrevWordPos(old) : text_.CharLeft(old), l);
        break;
    case VK_RIGHT:
        text_.SetCaretPosition(shift & ssCtrl ? text_.NextWordPos(old) : text_.CharRight(old), l);
        break;
    case VK_INSERT:
        moved = false;
        if (shift == ssShift) PasteFromClipboard();
        break;
    case 'V':
        moved = false;
        if (shift == ssCtrl) PasteFromClipboard();
        break;
    default:
        moved = false;
        break;
    }
    if (moved) {
        // The caret has already moved here, so the selection grows from the old position:
        // Shift+Right at 3 leaves the caret at 4 and calls ExtendSelection(3). A move without
        // Shift drops the selection.
        if (shift & ssShift)
            text_.ExtendSelection(old);
        else
            text_.ClearSelectionMarks();
        invalidate();
    }
    // The cases above move the caret in text_ alone; this call repaints and brings the platform
    // caret along.
    SetCaretPosition(text_.caret());
}

void TskSkinPasswordEdit::mouseDown(Message& m) {
    const bool left = m.msg == WM_LBUTTONDOWN;
    if (left) mouseSelecting_ = true;
    // Focus has to come before the click is placed: focusGained puts the caret at 0 and may select
    // everything, which the lines below then replace with the clicked position.
    if (canFocus() && !focused()) setFocus();
    if (!left) return;
    text_.ClearSelectionMarks();
    SetCaretPosition(text_.PosFromX(xOfLParam(m.lParam), layout()));
    text_.ClearSelectionMarks();
}

void TskSkinPasswordEdit::focusGained() {
    LoadSkinParams();
    const Rect edit = GetEditRect();
    // Width 1: the platform's own caret width.
    Application::instance().caret().create(*this, 1, SkinIndex == -1 ? height() - 4 : edit.height());
    // The caret must have been created for this control by now, or placeSystemCaret would find
    // another owner and leave it unplaced.
    SetCaretPosition(0);
    Application::instance().caret().show();
    if (!AutoSelect) return;
    SelectAll();
    // The caret returns to the start after the selection is made, so a long password shows from
    // its beginning.
    SetCaretPosition(0);
}

void TskSkinPasswordEdit::wndProc(Message& m) {
    switch (m.msg) {
    case WM_GETDLGCODE:
        // Arrows and characters are claimed from dialog navigation; Tab is not, so it still moves
        // the focus.
        m.result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        return;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        // The base class may run handlers that destroy this control. The token is taken before the
        // call, and no member is touched once it has expired.
        auto token = lifeToken();
        TskSkinCustomControl::wndProc(m);
        if (!token.expired()) mouseDown(m);
        return;
    }
    case WM_MOUSEMOVE:
        if (mouseSelecting_) {
            const int x = xOfLParam(m.lParam);
            const int old = text_.caret();
            // Beyond the right edge the target lies one position further than the one under the
            // pointer, so a drag can go on past the visible text.
            const int p = text_.PosFromX(x, layout()) + (x > GetEditRect().right ? 1 : 0);
            text_.SetCaretPosition(p, layout());
            text_.ExtendSelection(old);
            SetCaretPosition(text_.caret());
        }
        break;
    case WM_LBUTTONUP:
        mouseSelecting_ = false;
        break;
    case WM_LBUTTONDBLCLK: {
        // Ends the drag, so that mouse movement before the button is released does not alter the
        // word selected here. The caret is still where the first click put it.
        mouseSelecting_ = false;
        const PasswordLayout l = layout();
        const int start = text_.PrevWordPos(text_.caret());
        text_.SetSelStart(start, l);
        text_.SetSelLength(text_.NextWordPos(start) - start);
        SetCaretPosition(start + text_.SelLength());
        break;
    }
    case WM_KILLFOCUS:
        Application::instance().caret().destroy();
        invalidate();
        break;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
        mouseIn_ = m.msg == CM_MOUSEENTER;
        // While focused the edit looks active anyway, so hovering changes nothing to be painted.
        if (!focused()) invalidate();
        break;
    default:
        break;
    }
    auto token = lifeToken();
    TskSkinCustomControl::wndProc(m);
    if (token.expired()) return;
    switch (m.msg) {
    case WM_KEYDOWN:
        // A key that the base class has set to 0 counts as used up and does nothing here; the same
        // goes for characters.
        if (m.wParam != 0) keyDown(static_cast<unsigned>(m.wParam));
        break;
    case WM_CHAR:
        if (m.wParam != 0 && !ReadOnly) insertTyped(static_cast<unsigned char>(m.wParam));
        break;
    case WM_SETFOCUS:
        focusGained();
        break;
    case CM_FONTCHANGED:
        if (focused()) focusGained();
        break;
    case CM_ENABLEDCHANGED:
        invalidate();
        break;
    case CM_TEXTCHANGED:
        // Window text set from outside becomes the password as it stands, without case folding and
        // without OnChange.
        text_.setText(caption());
        text_.ClearSelectionMarks();
        invalidate();
        break;
    default:
        break;
    }
}

} // namespace skin
