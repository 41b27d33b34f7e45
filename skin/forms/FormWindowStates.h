#pragma once

// The form skinner's window states beside minimized and maximized: rolled
// up to the caption, minimized to the tray, faded in and see-through, and
// snapped to the edges of the work area while moving.

#include "platform/gfx/Geometry.h"

namespace platform::controls {
class Timer;
}

namespace skin {

class TskSkinForm;
class TskSkinPopupMenu;
class TskTrayIcon;

class FormWindowStates {
public:
    // Creates the tray pop-up menu, owned by the skinner; the fade timer is
    // the skinner's too, and ticks StepFade.
    FormWindowStates(TskSkinForm& skinner, platform::controls::Timer& fadeTimer);
    FormWindowStates(const FormWindowStates&) = delete;
    FormWindowStates& operator=(const FormWindowStates&) = delete;

    // ---- Roll-up
    bool RollUpState() const { return rollUpState_; }
    bool RolledUpMaximized() const { return rolledUpMaximized_; }
    void SetRollUpState(bool rolledUp);
    // A restore ends a roll-up that began while maximized.
    void ForgetRolledUpMaximized() { rolledUpMaximized_ = false; }

    // ---- Tray
    TskTrayIcon* TrayIcon() const { return trayIcon_; }
    void SetTrayIcon(TskTrayIcon* icon);
    TskSkinPopupMenu& TrayPopupMenu() const { return *trayPopupMenu_; }
    void MinimizeToTray();
    void RestoreFromTray();
    // Takes back the menu and the double-click handler the skinner gave the icon.
    void ReleaseTrayIcon();
    // The icon was freed.
    void TrayIconGone();

    // ---- Fade and translucency
    bool AlphaBlend() const { return alphaBlend_; }
    void SetAlphaBlend(bool on);
    unsigned char AlphaBlendValue() const { return alphaBlendValue_; }
    void SetAlphaBlendValue(unsigned char value);
    // From transparent when the form is shown, as far as the window system allows.
    void StartFade();
    // A form hidden while fading is left opaque.
    void StopFade();
    // The skinner goes: the window is left as it is.
    void CancelFade();
    void StepFade();

    // ---- Snapping
    // A move or size loop starts with the cursor there.
    void SizeMoveStarted(platform::gfx::Point cursor);
    void ClearSnaps();
    void ApplyMagnetic(int& left, int& top, int width, int height);

private:
    void BuildTrayPopupMenu();
    int FadeTarget() const;

    TskSkinForm& skinner_;
    bool rollUpState_ = false;
    bool rolledUpMaximized_ = false;
    int rollUpHeight_ = 0;
    TskTrayIcon* trayIcon_ = nullptr;
    bool gaveDblClick_ = false;
    TskSkinPopupMenu* trayPopupMenu_;
    bool alphaBlend_ = false;
    unsigned char alphaBlendValue_ = 200;
    platform::controls::Timer& fadeTimer_;
    bool snappedLeft_ = false, snappedTop_ = false, snappedRight_ = false, snappedBottom_ = false;
    int snapCursorX_ = 0, snapCursorY_ = 0;
};

} // namespace skin
