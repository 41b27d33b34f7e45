#pragma once

// The form skinner: a component on a form that takes over the form's window
// procedure and draws and drives the whole frame itself: the skin's frame
// pictures (or a plain default frame without a skin), the caption, the
// caption buttons and the other frame objects, the sizing borders and the
// window region. It also walks its form's controls when the skin changes.

#include "FormMdiState.h"
#include "FormMenuMode.h"
#include "FormTypes.h"
#include "FormWindowStates.h"
#include "FrameGeometry.h"
#include "FrameObjects.h"

#include "skin/data/TskSkinData.h"
#include "skin/popups/SkinMenuHost.h"
#include "skin/popups/TskSkinHint.h"
#include "skin/popups/TskSkinMenu.h"

#include "platform/controls/Timer.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <memory>
#include <vector>

namespace platform::menus {
class PopupMenu;
}

namespace skin {

class TskMDITabsLink;
class TskSkinMainMenuBar;
class TskSkinPopupMenu;
class TskSkinStatusBar;
class TskTrayIcon;
using platform::ui::Form;
using platform::ui::Message;
using platform::ui::WindowProc;

class TskSkinForm : public platform::ui::Component, public SkinMenuHost {
public:
    // The owner must be a form; anything else throws std::bad_cast and hooks nothing.
    explicit TskSkinForm(platform::ui::Component* owner);
    ~TskSkinForm() override;

    // ---- Properties
    TskPositionInMonitor PositionInMonitor = TskPositionInMonitor::skpDefault;
    bool UseFormCursorInNCArea = false;
    int ClientWidth = 0, ClientHeight = 0;
    bool HideCaptionButtons = false;
    bool AlwaysShowInTray = false;
    bool LogoBitMapTransparent = false;
    bool AlwaysMinimizeToTray = false;
    bool MaximizeOnFullScreen = false;
    bool AlphaBlendAnimation = false;
    bool ShowObjectHint = false;
    bool UseDefaultObjectHint = true;
    int MinHeight = 0, MinWidth = 0, MaxHeight = 0, MaxWidth = 0;
    bool Magnetic = false;
    unsigned char MagneticSize = 5;

    const Bitmap& LogoBitMap() const { return logo_; }
    void SetLogoBitMap(const Bitmap& logo);
    bool ShowIcon() const { return showIcon_; }
    void SetShowIcon(bool show);
    const platform::gfx::Font& DefCaptionFont() const { return defCaptionFont_; }
    void SetDefCaptionFont(const platform::gfx::Font& font);
    const platform::gfx::Font& DefInActiveCaptionFont() const { return defInActiveCaptionFont_; }
    void SetDefInActiveCaptionFont(const platform::gfx::Font& font);
    TskSkinData* SkinData() const override { return skinData_; }
    // Applies the skin at once.
    void SetSkinData(TskSkinData* skinData);
    TskSkinData* MenusSkinData() const override { return menusSkinData_; }
    void SetMenusSkinData(TskSkinData* skinData);
    // A see-through form where the window system allows it; applied at once.
    bool AlphaBlend() const { return states_.AlphaBlend(); }
    void SetAlphaBlend(bool on) { states_.SetAlphaBlend(on); }
    unsigned char AlphaBlendValue() const { return states_.AlphaBlendValue(); }
    void SetAlphaBlendValue(unsigned char value) { states_.SetAlphaBlendValue(value); }
    // The icon the form minimizes into; the skinner lends it its menu and
    // double click while the icon has none, and takes them back.
    TskTrayIcon* TrayIcon() const { return states_.TrayIcon(); }
    void SetTrayIcon(TskTrayIcon* icon) { states_.SetTrayIcon(icon); }
    TskSkinPopupMenu& TrayPopupMenu() const { return states_.TrayPopupMenu(); }
    // Its size grip is hidden while the form is maximized.
    TskSkinStatusBar* StatusBar() const { return statusBar_; }
    void SetStatusBar(TskSkinStatusBar* bar);
    bool UseDefaultSysMenu = true;
    platform::menus::PopupMenu* SystemMenu() const { return systemMenu_; }
    void SetSystemMenu(platform::menus::PopupMenu* menu);
    TskSkinHint* SkinHint() const { return skinHint_; }
    void SetSkinHint(TskSkinHint* hint);
    // The tabs bar of an MDI main form, kept up to date by the skinners of
    // its children. Not owned; it must be a component, and is forgotten when it goes.
    TskMDITabsLink* MDITabsBar() const { return mdiTabsBar_; }
    void SetMDITabsBar(TskMDITabsLink* bar);
    // The form's skinned menu bar. Not owned; forgotten when it goes.
    TskSkinMainMenuBar* MainMenuBar() const { return mainMenuBar_; }
    void SetMainMenuBar(TskSkinMainMenuBar* bar);
    // Passed to the form's menu chain.
    int MaxMenuItemsInWindow() const { return skinMenu_->MaxMenuItemsInWindow; }
    void SetMaxMenuItemsInWindow(int count);
    bool UseSkinFontInMenu() const { return skinMenu_->UseSkinFontInMenu; }
    void SetUseSkinFontInMenu(bool use) { skinMenu_->UseSkinFontInMenu = use; }
    int DefMenuItemHeight() const { return skinMenu_->DefMenuItemHeight; }
    void SetDefMenuItemHeight(int height);
    const platform::gfx::Font& DefMenuItemFont() const { return skinMenu_->DefMenuItemFont; }
    void SetDefMenuItemFont(const platform::gfx::Font& font) { skinMenu_->DefMenuItemFont = font; }
    bool MenusAlphaBlend() const { return skinMenu_->MenusAlphaBlend; }
    void SetMenusAlphaBlend(bool on) { skinMenu_->MenusAlphaBlend = on; }
    bool MenusAlphaBlendAnimation() const { return skinMenu_->MenusAlphaBlendAnimation; }
    void SetMenusAlphaBlendAnimation(bool on) { skinMenu_->MenusAlphaBlendAnimation = on; }
    int MenusAlphaBlendValue() const { return skinMenu_->MenusAlphaBlendValue; }
    void SetMenusAlphaBlendValue(unsigned char value) { skinMenu_->MenusAlphaBlendValue = value; }
    TskBorderIcons BorderIcons() const { return borderIcons_; }
    // Rebuilds the default caption buttons and decides again which exist.
    void SetBorderIcons(TskBorderIcons icons);

    // ---- Events
    TskNotifyEvent OnChangeSkinData;
    TskMouseDownEvent OnMouseDownEvent;
    TskMouseUpEvent OnMouseUpEvent;
    TskMouseMoveEvent OnMouseMoveEvent;
    TskMouseEnterEvent OnMouseEnterEvent;
    TskMouseLeaveEvent OnMouseLeaveEvent;
    TskPaintEvent OnPaintEvent;
    TskNotifyEvent OnActivate, OnDeActivate;
    TskNotifyEvent OnSkinMenuOpen, OnSkinMenuClose;
    TskNotifyEvent OnChangeRollUpState;
    TskNotifyEvent OnMinimizeToTray, OnRestoreFromTray;
    TskActivateCustomObjectEvent OnActivateCustomObject;
    TskNotifyEvent OnMinimize, OnRestore, OnMaximize;
    // The menu bar entered or left its menu mode; the sender is the bar.
    platform::ui::NotifyEvent OnMainMenuEnter, OnMainMenuExit;

    // ---- The menu host
    Form& SkinnedForm() const override { return form_; }
    TskSkinMenu& SkinMenu() override { return *skinMenu_; }
    void SkinMenuOpened() override { menuMode_.SkinMenuOpened(); }
    void SkinMenuClosed() override { menuMode_.SkinMenuClosed(); }
    bool SkinMenuOpen() const { return menuMode_.SkinMenuOpen(); }
    void SetSkinMenuOpen(bool open) { menuMode_.SetSkinMenuOpen(open); }
    // The menu bar's menu mode: an item is hot and the keyboard drives the bar.
    bool MenuBarMode() const { return menuMode_.MenuBarMode(); }
    void SetMenuBarMode(bool on) { menuMode_.SetMenuBarMode(on); }
    // The last key offered was taken as a menu short cut.
    bool ShortCutDone() const { return menuMode_.ShortCutDone(); }
    // Escape left no menu window in menu mode: the bar's item goes up and stays hot.
    void MenuModeClosed() { menuMode_.MenuModeClosed(); }
    // Leaves the menu mode, closing an open menu.
    void MainMenuExit() { menuMode_.MainMenuExit(); }
    // The filter that routes keys to the open menu or the bar; one entry of this skinner.
    void InstallMenuFilter() { menuMode_.InstallMenuFilter(); }

    // ---- State
    Form& form() const { return form_; }
    bool Skinned() const { return skinned_; }
    bool FormActive() const { return formActive_; }
    TskWindowState WindowState() const { return windowState_; }
    bool RollUpState() const { return states_.RollUpState(); }
    bool RolledUpMaximized() const { return states_.RolledUpMaximized(); }
    const std::vector<std::unique_ptr<TskActiveSkinObject>>& FrameObjects() const { return frameObjects_; }
    int HoverIndex() const { return hoverIndex_; }
    int CapturedIndex() const { return capturedIndex_; }
    bool InSizeMove() const { return inSizeMove_; }
    const Rect& DefaultCaptionRect() const { return defaultCaptionRect_; }
    int FrameWidth() const;
    int FrameHeight() const;
    bool MorphTimerRunning() const { return morphTimer_->enabled(); }
    bool AnimationTimerRunning() const { return animationTimer_->enabled(); }
    bool HoverTimerRunning() const { return hoverTimer_->enabled(); }

    // ---- Operations
    bool IsFormActive() const;
    bool IsSizeable() const { return form_.isSizeable(); }
    int GetDefaultCaptionHeight() const;
    int GetDefaultButtonSize() const;
    int GetMinimumWidth() const;
    int GetMinimumHeight() const;
    int GetMaximumWidth() const;
    int GetMaximumHeight() const;
    Point ScreenToFrame(Point screen) const;
    // The form's caption; an MDI form with a maximized child adds " - [child]".
    std::string CaptionText() const;
    // Redraws one object alone into the window's frame.
    void DrawObject(TskActiveSkinObject& object);
    void StartMorphTimer() { morphTimer_->setEnabled(true); }
    void StartAnimationTimer() { animationTimer_->setEnabled(true); }

    void PaintFrame(platform::ui::Canvas* canvas = nullptr);
    void PaintSkinFrame(platform::ui::Canvas* canvas = nullptr);
    void PaintDefaultFrame(platform::ui::Canvas* canvas = nullptr);
    // True when the frame picture waits until the form shows.
    bool DeferFramePicture(const platform::ui::Canvas* canvas) const;
    void PaintClientBackground(platform::ui::Canvas& canvas);
    void PaintMDIClientBackground(platform::ui::Canvas& canvas);
    // MDI: every child fits the client area, minimized ones line up again.
    void SendMDIChildFit() { mdi_.SendMDIChildFit(); }
    void ReplaceMinimizedChildren() { mdi_.ReplaceMinimizedChildren(); }
    Form* FindMaximizedChild() const { return mdi_.FindMaximizedChild(); }
    bool MaximizedChild() const { return mdi_.MaximizedChild(); }
    void PaintLogo(Bitmap& target);
    const Bitmap& GetSmallIcon();
    void DrawFormIcon(Bitmap& target, int x, int y);

    void CalcFrameGeometry();
    void LayoutFrameObjects();
    void LayoutDefaultObjects();
    void UpdateFrame(bool relayout);
    void UpdateWindowRegion(bool rebuild);
    bool IsInsideMask(Point p) const;
    void CreateSkinObjects();
    void CreateDefaultObjects();
    void FreeSkinObjects();
    void UpdateObjectsVisibility();
    void UpdateCaptionActive(bool animate);
    // The caption buttons' hints: the skin's resource strings or the built-in texts.
    void UpdateObjectHints();

    int HitTestSkin(int x, int y) const;
    int HitTestDefault(int x, int y) const;
    void TrackObjects(int x, int y, bool inside);
    void TrackHover();
    void ApplyMagnetic(int& left, int& top, int width, int height) {
        states_.ApplyMagnetic(left, top, width, height);
    }

    void ApplySkin();
    // Both walks over the control tree from `control` (the form when null).
    void ResetControlSkinIndexes(TskSkinData* skinData, platform::ui::Control* control = nullptr);
    void ApplySkinToControls(TskSkinData* skinData, platform::ui::Control* control = nullptr);

    // States: the form is moved and sized to look minimized, maximized or rolled up.
    void SetWindowState(TskWindowState state);
    void SetRollUpState(bool rolledUp) { states_.SetRollUpState(rolledUp); }
    void MinimizeToTray() { states_.MinimizeToTray(); }
    void RestoreFromTray() { states_.RestoreFromTray(); }
    // Where a minimized form goes: along the bottom of its work area (an MDI
    // child: of the MDI client area) from the left, rows filling upwards.
    Point PlaceMinimized();
    // The width 1 pixel smaller (or larger) and back, so the frame is laid out again.
    void NudgeWidth();
    // The centre of the monitor for that size by PositionInMonitor, or (x, y).
    Point CenteredPosition(int x, int y, int height, int width) const;
    void CenterOnMonitor();
    // The area of the MDI form's client that its aligned controls leave free.
    Rect GetMDIClientRect() const;
    // A caption button's standard command; the system menu and "cmdefault" do nothing here.
    void RunCommand(TskStdCommand command);
    // Opens a frame object's menu below (or above) it; false when there was nothing to open.
    bool PopupObjectMenu(platform::menus::MenuItem& item, const Rect& objectRect, bool upwards);
    const Rect& OldBounds() const { return oldBounds_; }
    // The items of the system menu: the user's SystemMenu with the window
    // commands merged in, or the built-in one.
    platform::menus::MenuItem* SystemMenuItems();
    // Opens the system menu at a screen rectangle (a point for the right click on the caption).
    void PopupSystemMenuIn(const Rect& screenRect);
    void ShowSystemMenuFromKeyboard();

    // Event firers of the frame objects.
    void DoMouseDown(const std::string& id, int x, int y, const Rect& r, MouseButton b);
    void DoMouseUp(const std::string& id, int x, int y, const Rect& r, MouseButton b);
    void DoMouseMove(const std::string& id, int x, int y, const Rect& r);
    void DoMouseEnter(const std::string& id);
    void DoMouseLeave(const std::string& id);
    void DoPaint(const std::string& id, FrameSurface& surface, const Rect& r);

protected:
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;

private:
    friend class FormMenuMode;
    friend class FormMdiState;
    friend class FormWindowStates;

    void FormWindowProc(Message& m, const WindowProc& next);
    // A window command of the system menu, as the menu names it.
    using WindowCommandRef = const void*;
    std::vector<WindowCommandRef> WindowCommands() const;
    platform::menus::MenuItem* AddWindowCommand(platform::menus::MenuItem& root,
                                                const WindowCommandRef& command, int index);
    void BuildDefaultSystemMenu();
    void UpdateSystemMenu();
    // A frame rectangle in screen coordinates.
    Rect FrameToScreen(const Rect& frameRect) const;
    // The message-specific handling, default processing included.
    void HandleMessage(Message& m, const WindowProc& next);
    void DispatchToObjects(const Message& m);
    void CalcClientRect(Message& m);
    void HandleSize(Message& m, const WindowProc& next);
    void HandleSizing(Message& m, const WindowProc& next);
    void HandleMoving(Message& m);
    void HandleNcActivate(Message& m, const WindowProc& next);
    void HandleSkinChanging(TskSkinData* sender);
    void HandleSkinChange(TskSkinData* sender);
    void CaptionDoubleClick();
    void ObjectMouseDown(MouseButton button, int x, int y);
    void ObjectMouseUp(MouseButton button, int x, int y);
    void ResetObjectStates();
    void StopTimers();
    void MinimizeForm();
    void MaximizeForm();
    void RestoreForm();
    void FormShowing(bool showing);
    // The client background at that size: the picture (else the skin's
    // background picture or client piece) tiled, the logo in the middle.
    void PaintBackground(platform::ui::Canvas& canvas, int width, int height, const Bitmap* picture,
                         platform::gfx::Color unskinned);
    void StepMorphs();
    void StepAnimations();
    void SizeToMinimum();
    bool IsMaximizedMdiChild() const;
    // For an MDI child: a note to its MDI form.
    void TellMdiForm(unsigned msg);
    bool IsMdiForm() const;
    bool HasFrame() const;
    int IndexOfCaptionAt(int x, int y) const;
    bool OnCaptionObject(int x, int y) const { return IndexOfCaptionAt(x, y) >= 0; }
    Rect ClientRectInFrame() const;
    // Where an MDI child's client area starts in its frame, as the skin says.
    Point MdiClientOffsetInFrame() const;
    TskActiveSkinObject* ObjectAt(int index) const;
    // Shows the frame composed in the window's non-client image, also in `canvas` when given.
    void ShowFrame(platform::ui::Canvas* canvas, const Rect& client);

    // Objects are not freed while a dispatch to them is under way.
    class DispatchGuard {
    public:
        explicit DispatchGuard(TskSkinForm& form);
        ~DispatchGuard();
        DispatchGuard(const DispatchGuard&) = delete;
        DispatchGuard& operator=(const DispatchGuard&) = delete;

    private:
        TskSkinForm& form_;
        std::weak_ptr<platform::ui::Component*> token_;
    };

    Form& form_;
    platform::ui::WindowProcChain::HookId hook_ = 0;
    bool skinned_ = false;
    std::vector<std::unique_ptr<TskActiveSkinObject>> frameObjects_;
    // Objects dropped while one of them was handling an event.
    std::vector<std::unique_ptr<TskActiveSkinObject>> discarded_;
    int dispatching_ = 0;
    // Changes whenever the objects are freed.
    unsigned objectsGeneration_ = 0;
    bool formActive_ = false;
    TskWindowState windowState_ = TskWindowState::Normal;
    Rect oldBounds_;
    int hoverIndex_ = -1, oldHoverIndex_ = -1, capturedIndex_ = -1;
    bool inSizeMove_ = false;
    // Counts size and move loops, so a button-down learns that its default processing ran one.
    unsigned sizeMoveLoops_ = 0;
    bool fullDrag_ = false;
    int frameWidth_ = 0, frameHeight_ = 0;
    bool firstRestore_ = true;
    Bitmap smallIcon_;
    TskFrameGeometry geometry_;
    Rect defaultCaptionRect_;
    TskFramePieces mask_;
    platform::gfx::Color maskColor_ = platform::gfx::clBlack;

    Bitmap logo_;
    bool showIcon_ = false;
    platform::gfx::Font defCaptionFont_, defInActiveCaptionFont_;
    TskSkinData* skinData_ = nullptr;
    TskSkinData* menusSkinData_ = nullptr;
    TskSkinHint* skinHint_ = nullptr;
    TskSkinStatusBar* statusBar_ = nullptr;
    TskMDITabsLink* mdiTabsBar_ = nullptr;
    platform::ui::Component* mdiTabsComponent_ = nullptr;
    platform::menus::PopupMenu* systemMenu_ = nullptr;
    platform::menus::PopupMenu* defaultSystemMenu_ = nullptr;
    TskSkinMainMenuBar* mainMenuBar_ = nullptr;
    TskBorderIcons borderIcons_ = kDefaultBorderIcons;

    TskSkinMenu* skinMenu_;
    platform::controls::Timer* hoverTimer_;
    platform::controls::Timer* morphTimer_;
    platform::controls::Timer* animationTimer_;

    FormMenuMode menuMode_;
    FormMdiState mdi_;
    FormWindowStates states_;
};

} // namespace skin
