#pragma once

// The tabs bar of an MDI main form: one tab per visible MDI child, in the
// order they were shown. A left click brings the child to the front (and
// restores it from its skinner's minimized state), a drag along the bar
// reorders the tabs, a right click opens the child's system menu; the
// active child's tab is drawn active. Tabs are drawn from the skin's tab
// description, as skinned buttons, or plainly without a skin.

#include "TskMDITabsLink.h"

#include "skin/controls/TskSkinControl.h"

#include "platform/gfx/Font.h"
#include "platform/ui/Form.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform::ui {
class Canvas;
}

namespace skin {

using platform::gfx::Rect;

class TskSkinForm;
class TskSkinMDITabsBar;

enum class TskSkinMDITabKind { sktkTab, sktkButton };

class TskMDITab {
public:
    TskMDITab(TskSkinMDITabsBar& bar, platform::ui::Form& child) : Bar(bar), Child(&child) {}

    TskSkinMDITabsBar& Bar;
    bool Active = false;
    bool Hot = false;
    // Set by LayoutTabs at each paint.
    Rect TabRect;
    platform::ui::Form* Child;

    // The tab at its rectangle, in the look the bar's skin and kind choose.
    void Draw(platform::ui::Canvas& canvas) const;

private:
    // Each look paints the whole tab into an image of W by H.
    void DrawDefault(platform::gfx::Bitmap& image) const;
    // The skin's tab piece at the tab's width, stretched to its height or not.
    void DrawSkinned(platform::gfx::Bitmap& image, bool stretched) const;
    // False when the skin has no button description to draw from.
    bool DrawButton(platform::gfx::Bitmap& image) const;
    // The tab piece of the skin's picture for the tab's state, W wide.
    platform::gfx::Bitmap SkinStrip(int width) const;
    const Rect& StateRect() const;
    platform::gfx::Color StateFontColor() const;
    // The caption cut to the text rectangle with "...", centred in it.
    void DrawCaption(platform::gfx::Bitmap& image, const platform::gfx::Font& font, Rect textRect) const;
};

class TskSkinMDITabsBar : public TskSkinControl, public TskMDITabsLink {
public:
    using TabEvent = std::function<void(TskMDITab& tab)>;
    using TabMouseEvent =
        std::function<void(platform::ui::MouseButton button, platform::ui::ShiftState shift, TskMDITab& tab)>;

    explicit TskSkinMDITabsBar(platform::ui::Component* owner);
    ~TskSkinMDITabsBar() override;

    TskSkinMDITabKind TabKind() const { return tabKind_; }
    void SetTabKind(TskSkinMDITabKind kind);
    // The main form's skinner, for the children's system menus.
    TskSkinForm* SkinForm() const { return skinForm_; }
    void SetSkinForm(TskSkinForm* skinForm);
    bool SupportChildMenus = true;
    bool UseSkinSize = true;
    bool UseSkinFont = true;
    bool MoveTabs = true;
    int DefaultHeight() const { return defaultHeight_; }
    void SetDefaultHeight(int height);
    const platform::gfx::Font& DefaultFont() const { return defaultFont_; }
    void SetDefaultFont(const platform::gfx::Font& font);
    int DefaultTabWidth = 100;

    TabEvent OnTabMouseEnter, OnTabMouseLeave;
    TabMouseEvent OnTabMouseDown, OnTabMouseUp;

    // ---- What the children's skinners call
    void AddTab(platform::ui::Form& child) override;
    void DeleteTab(platform::ui::Form& child) override;
    void ChildCaptionChanged(platform::ui::Form& child) override;
    void UpdateActiveTab() override;

    void ClearTabs();
    const std::vector<std::unique_ptr<TskMDITab>>& Tabs() const { return tabs_; }
    // All four edges belong to a tab; -1 (null) beside every tab.
    int TabIndexAt(int x, int y) const;
    TskMDITab* TabAt(int x, int y) const;
    void LayoutTabs();
    // Where the dragged tab would go; -1 for nowhere.
    int DropIndex() const;
    void TrackHotTab(int x, int y);
    bool Dragging() const { return dragging_; }
    int HotIndex() const { return hotIndex_; }

    // ---- The copy of the tab description
    const platform::gfx::Bitmap* Picture = nullptr;
    Rect TabRect, ActiveTabRect, MouseInTabRect, TabsBGRect;
    int TabLeftOffset = 0, TabRightOffset = 0;
    std::string FontName;
    unsigned FontStyle = 0;
    int FontHeight = 0;
    platform::gfx::Color FontColor = 0, ActiveFontColor = 0, MouseInFontColor = 0;

    // The skin's tab look can be drawn: a tab description with its picture and tab-row background.
    bool HasTabsLook() const;
    // The font of the skinned looks, in black.
    platform::gfx::Font SkinFont() const;

    void LoadSkinParams() override;
    void ApplySkinData() override;

protected:
    void PaintDefaultImage(platform::gfx::Bitmap& image) override;
    void PaintSkinImage(platform::gfx::Bitmap& image) override;
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;
    void wndProc(platform::ui::Message& message) override;
    void mouseDown(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;
    void mouseMove(platform::ui::ShiftState shift, int x, int y) override;
    void mouseUp(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;

private:
    void PaintTabs(platform::gfx::Bitmap& image);
    void PaintTabsBackground(platform::gfx::Bitmap& image) const;
    void DrawDropMarker(platform::ui::Canvas& canvas, int x) const;
    void RemoveTabAt(int index);
    void EndDrag();
    void OpenChildMenu(TskMDITab& tab, int x, int y);

    TskSkinMDITabKind tabKind_ = TskSkinMDITabKind::sktkTab;
    TskSkinForm* skinForm_ = nullptr;
    int defaultHeight_ = 21;
    platform::gfx::Font defaultFont_;
    std::vector<std::unique_ptr<TskMDITab>> tabs_;
    int hotIndex_ = -1, oldHotIndex_ = -1;
    bool pressed_ = false;
    int dragCandidate_ = -1;
    bool dragging_ = false;
    int pressX_ = 0;
    int dragOffset_ = 0;
};

} // namespace skin
