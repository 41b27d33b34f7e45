/*
 * Draws the push buttons of a skinned frame and turns mouse events into commands or menus. A press
 * goes through SetDown, which redraws, and then opens the menu if there is one; while MenuItem and
 * Down are both set the button counts as holding its menu, and neither a release nor a leaving
 * mouse raises it. The standard buttons add a second set of pictures for a form that is already
 * maximized, minimized or rolled up, and a drawn default face for a skin that does not describe
 * them. Their commands go to the parent on release.
 */
#include "FrameObjects.h"

#include "DefaultFace.h"
#include "TskSkinForm.h"

#include "skin/draw/Glyphs.h"
#include "skin/draw/PixelCopy.h"
#include "skin/draw/SkinRects.h"

namespace skin {

// ---- TskSkinButtonObject

TskSkinButtonObject::TskSkinButtonObject(TskSkinForm& parent, const TskDataSkinButton* d)
    : TskActiveSkinObject(parent, d) {
    // A standard button made without a skin description comes here with null and sets its own
    // DownRect afterwards.
    if (!d) return;
    DownRect = LookInPicture(ActivePicture, d->downrect);
    DisabledRect = LookInPicture(ActivePicture, d->disableskinrsect);
}

bool TskSkinButtonObject::MorphInProgress() const {
    // A button that holds its menu keeps the pressed look, so its morph rests until Down is
    // cleared.
    return TskActiveSkinObject::MorphInProgress() && !(MenuItem && Down);
}

void TskSkinButtonObject::Draw(FrameSurface& surface, bool alone) {
    // A disabled button without a picture of its own falls through to the ordinary looks.
    if (!Enabled && !IsEmptyRect(DisabledRect))
        DrawLook(surface, ActivePicture, DisabledRect);
    else if (Down && MouseOver && !IsEmptyRect(DownRect))
        DrawLook(surface, ActivePicture, DownRect);
    else
        TskActiveSkinObject::Draw(surface, alone);
}

void TskSkinButtonObject::SetDown(bool value) {
    Down = value;
    // A press under the mouse jumps to the end of the morph, so that the release carries on from
    // the full active look rather than from a half-blended one.
    if (CanMorph() && Active) MorphFactor = 1;
    DrawObject();
    if (CanMorph() && !Down) Changed();
}

void TskSkinButtonObject::MouseDown(int x, int y, MouseButton button) {
    if (!Enabled) return;
    if (button == MouseButton::Left && !Down) {
        // The button goes down before the menu is opened, because PopupMenuItem raises it again
        // when the menu fails to open.
        SetDown(true);
        PopupMenuItem();
    }
    TskActiveSkinObject::MouseDown(x, y, button);
}

void TskSkinButtonObject::MouseUp(int x, int y, MouseButton button) {
    if (!Enabled) return;
    // With a menu the release leaves the button down, as the menu is still open.
    if (button == MouseButton::Left && Down && !MenuItem) SetDown(false);
    TskActiveSkinObject::MouseUp(x, y, button);
}

void TskSkinButtonObject::MouseEnter() {
    MouseOver = true;
    Active = true;
    // Coming back to a button still held down shows the pressed picture at once, with the morph
    // finished instead of started anew.
    if (!IsEmptyRect(DownRect) && Down) {
        if (CanMorph()) MorphFactor = 1;
        DrawObject();
    } else if (!IsEmptyRect(ActiveSkinRect)) {
        Changed();
    }
    Parent.DoMouseEnter(IDName);
}

void TskSkinButtonObject::MouseLeave() {
    MouseOver = false;
    Active = false;
    // Skipping the redraw keeps the pressed picture on screen while the mouse moves away into the
    // menu.
    if (!(MenuItem && Down)) {
        DrawObject();
        Changed();
    }
    Parent.DoMouseLeave(IDName);
}

// A menu that does not open leaves the button up.
void TskSkinButtonObject::PopupMenuItem() {
    if (!MenuItem) return;
    if (!Parent.PopupObjectMenu(*MenuItem, ObjectRect, OpenUpwards)) {
        MenuItem = nullptr;
        SetDown(false);
    }
}

// ---- TskSkinStdButtonObject

TskSkinStdButtonObject::TskSkinStdButtonObject(TskSkinForm& parent, const TskDataSkinStdButton* d)
    : TskSkinButtonObject(parent, d) {
    HasDescription = true;
    Command = d->command;
    RestoreRect = LookInPicture(ActivePicture, d->restorerect);
    RestoreActiveRect = LookInPicture(ActivePicture, d->restoreactiverect);
    RestoreInActiveRect = LookInPicture(ActivePicture, d->restoreinactiverect);
    RestoreDownRect = LookInPicture(ActivePicture, d->restoredownrect);
}

TskSkinStdButtonObject::TskSkinStdButtonObject(TskSkinForm& parent, std::string name, TskStdCommand command)
    : TskSkinButtonObject(parent, nullptr) {
    IDName = std::move(name);
    Command = command;
    // One-pixel rectangles only make the looks count as present, so that MouseEnter redraws on
    // hover. DrawDefault does not read them; it takes its size from ObjectRect.
    SkinRect = ActiveSkinRect = DownRect = {0, 0, 1, 1};
    ObjectRect = SkinRect;
    // Placed by the button row, hidden by turning invisible.
    SkinRectInAPicture = true;
}

// Tells whether the command would now undo itself, as for cmMaximize on a maximized form; Draw
// then turns to the restore pictures.
bool TskSkinStdButtonObject::InRestoreState() const {
    switch (Command) {
    case cmMaximize:
        return Parent.WindowState() == TskWindowState::Maximized;
    case cmMinimize:
        return Parent.WindowState() == TskWindowState::Minimized;
    case cmRollUp:
        return Parent.RollUpState();
    default:
        return false;
    }
}

bool TskSkinStdButtonObject::ShowsFormIcon() const {
    return Command == cmSysMenu && Parent.ShowIcon() && SkinRectInAPicture;
}

bool TskSkinStdButtonObject::MorphInProgress() const {
    return !ShowsFormIcon() && TskSkinButtonObject::MorphInProgress();
}

void TskSkinStdButtonObject::Draw(FrameSurface& surface, bool alone) {
    if (!HasDescription) {
        DrawDefault(surface);
        return;
    }
    if (ShowsFormIcon()) {
        const Rect at = surface.toSurface(ObjectRect);
        Parent.DrawFormIcon(surface.bitmap, at.left, at.top);
        // The icon has a single look, so no morph may be left half done behind it.
        MorphFactor = 0;
        return;
    }
    // Without a restore picture the button keeps its ordinary looks in both states. Below, an
    // inactive form comes before a press, and a press without its own picture goes on to the morph
    // or active look.
    if (!Enabled || !InRestoreState() || IsEmptyRect(RestoreRect)) {
        TskSkinButtonObject::Draw(surface, alone);
        return;
    }
    if (!Parent.FormActive() && !IsEmptyRect(RestoreInActiveRect))
        DrawLook(surface, ActivePicture, RestoreInActiveRect);
    else if (Down && MouseOver && !IsEmptyRect(RestoreDownRect))
        DrawLook(surface, ActivePicture, RestoreDownRect);
    else if (CanMorph() && MorphUnderWay())
        DrawMorph(surface, ActivePicture, RestoreRect, RestoreActiveRect);
    else if (Active && !IsEmptyRect(RestoreActiveRect))
        DrawLook(surface, ActivePicture, RestoreActiveRect);
    else
        DrawLook(surface, ActivePicture, RestoreRect);
}

namespace {

// Five lines of 1, 3, 5, 7 and 9 pixels about x = cx + 5, widest on top when
// pointing down.
void drawRollUpTriangle(Bitmap& b, int ox, int oy, bool down, Color color) {
    // The end point of a line is not drawn: half = 4 runs from cx - 4 to cx + 5 and gives 9
    // pixels.
    const int cx = ox + 5;
    for (int i = 0; i < 5; ++i) {
        const int half = down ? 4 - i : i;
        DrawLine(b, {cx - half, oy + 2 + i}, {cx + half + 1, oy + 2 + i}, color);
    }
}

} // namespace

void TskSkinStdButtonObject::DrawDefault(FrameSurface& surface) const {
    const int w = ObjectRect.width(), h = ObjectRect.height();
    if (w <= 0 || h <= 0) return;
    Bitmap b(w, h);
    // A button held down with the mouse outside gets the plain face, which shows that a release
    // there will not count as a press.
    FillDefaultFace(b, !MouseOver ? TskDefaultFace::Plain
                       : Down     ? TskDefaultFace::Pressed
                                  : TskDefaultFace::Hot);
    if (Command == cmSysMenu && Parent.ShowIcon()) {
        Parent.DrawFormIcon(b, 0, 0);
    } else {
        const bool pressed = Down && MouseOver;
        // Centres the glyph and moves it one pixel down and right when pressed: a 21 x 19 button
        // puts it at 5, 5, and at 6, 6 when pressed.
        const int x = w / 2 - 5 + (pressed ? 1 : 0), y = h / 2 - 4 + (pressed ? 1 : 0);
        const Color color = Enabled ? platform::gfx::clBtnText : platform::gfx::clBtnShadow;
        const bool maximized = Parent.WindowState() == TskWindowState::Maximized;
        const bool minimized = Parent.WindowState() == TskWindowState::Minimized;
        switch (Command) {
        case cmClose:
            DrawCloseGlyph(b, x, y, color);
            break;
        case cmMaximize:
            (maximized ? DrawRestoreGlyph : DrawMaximizeGlyph)(b, x, y, color);
            break;
        case cmMinimize:
            (minimized ? DrawRestoreGlyph : DrawMinimizeGlyph)(b, x, y, color);
            break;
        case cmSysMenu:
            DrawOutlineGlyph(b, x, y, color);
            break;
        case cmRollUp:
            drawRollUpTriangle(b, x, y, Parent.RollUpState(), color);
            break;
        case cmMinimizeToTray:
            DrawTrayGlyph(b, x, y, color);
            break;
        case cmDefault:
            break;
        }
    }
    // The face was drawn from 0, 0 in its own bitmap; only here is it placed on the surface.
    const Rect at = surface.toSurface(ObjectRect);
    StretchCopy(b, b.rect(), surface.bitmap, at);
}

void TskSkinStdButtonObject::DoCommand() {
    Parent.RunCommand(Command);
}

void TskSkinStdButtonObject::DblClick() {
    if (Command == cmSysMenu) Parent.form().close();
}

void TskSkinStdButtonObject::MouseDown(int, int, MouseButton button) {
    if (!Enabled || button != MouseButton::Left || Down) return;
    SetDown(true);
    if (Command == cmSysMenu) {
        // The menu is fetched anew at each press, then opened at once instead of on release.
        MenuItem = Parent.SystemMenuItems();
        PopupMenuItem();
    }
}

void TskSkinStdButtonObject::MouseUp(int x, int y, MouseButton button) {
    const bool command = Active && button == MouseButton::Left;
    if (Command == cmClose) {
        // Closing comes last, after the button is raised and redrawn, so that nothing here touches
        // the button once the form has begun to close.
        TskSkinButtonObject::MouseUp(x, y, button);
        if (Active && button == MouseButton::Left) DoCommand();
        return;
    }
    // Other commands run before the button is raised, so the redraw in SetDown already sees the
    // new window state and picks the matching picture.
    if (command) DoCommand();
    TskSkinButtonObject::MouseUp(x, y, button);
}

} // namespace skin
