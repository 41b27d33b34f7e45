#pragma once

// The page control in the skin's look (description "tab"): the page frame,
// the tab-row strip per tab position with mirrored or turned tabs, hot
// tracking, and a skinned up-down in place of the row's scroll arrows.
// It corrects the layer's display and tab rectangles so that tabs and
// frame meet as the skin draws them.

#include "TskSkinDataUser.h"

#include "platform/controls/PageControl.h"

namespace skin {

class TskSkinUpDown;

class TskSkinPageControl : public platform::controls::PageControl, public TskSkinDataUser {
public:
    explicit TskSkinPageControl(platform::ui::Component* owner);
    ~TskSkinPageControl() override;

    void LoadSkinParams() override;
    void ApplySkinData() override;
    void ResetSkinIndex() override;

    // The tab row shows the parent's background instead of the skin's.
    bool TabsBGTransparent() const { return tabsBGTransparent_; }
    void SetTabsBGTransparent(bool transparent);
    const platform::gfx::Font& DefaultFont() const { return defaultFont_; }
    void SetDefaultFont(const platform::gfx::Font& font) { defaultFont_ = font; }
    bool UseSkinFont = true;
    // Tab height without a skin, and the scroller's height.
    int DefaultItemHeight() const { return defaultItemHeight_; }
    void SetDefaultItemHeight(int height);
    // The tab size asked for; 0: from the caption, and from DefaultItemHeight
    // or the skin's tab. What is in force is the layer's itemWidth() and
    // itemHeight(), which SetItemSize sets.
    int TabWidth() const { return tabWidth_; }
    int TabHeight() const { return tabHeight_; }
    void SetTabWidth(int width);
    void SetTabHeight(int height);

    // The visible tab's rectangle, the first one a pixel in on a single row.
    Rect GetTabRect(int visibleIndex);
    void SetItemSize(int width, int height);
    // The skinned up-down while a single row hides tabs; null otherwise.
    TskSkinUpDown* TabScroller() const { return scroller_; }
    int HotTab() const { return hotTab_; }

    // Copies of the description (reset to none when there is no skin).
    const platform::gfx::Bitmap* Picture = nullptr;
    Rect SkinRect, ClRect, TabRect, ActiveTabRect, FocusTabRect, MouseInTabRect, TabsBGRect;
    Point LTPoint, RTPoint, LBPoint, RBPoint;
    int TabLeftOffset = 0, TabRightOffset = 0;
    std::string FontName;
    unsigned FontStyle = 0;
    int FontHeight = 14;
    platform::gfx::Color FontColor = 0, ActiveFontColor = 0, FocusFontColor = 0, MouseInFontColor = 0;
    std::string UpDown;
    int BGPictureIndex = -1;
    bool TabStretchEffect = false, ShowFocus = false;
    int FocusOffsetX = 0, FocusOffsetY = 0;

protected:
    void wndProc(platform::ui::Message& message) override;
    void paint(platform::ui::Canvas& canvas) override;
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;

private:
    // Margins of the page area inside the skin's frame.
    Rect skinMargins() const;
    void correctDisplayRect(Rect& r) const;
    void correctTabRect(Rect& r) const;
    void applyItemSize();
    int resourceCharset() const;
    void trackHot(Point p);
    void UpdateTabScroller();
    void updateScrollerPosition();
    void scrollerChanged();
    // Hidden and scrolled-out tabs of a single row.
    int hiddenTabs();
    int scrolledTabs();

    void paintDefaultFrame(platform::ui::Canvas& canvas);
    void paintSkinFrame(platform::ui::Canvas& canvas, const Rect& frame);
    void paintSkinTabs(platform::ui::Canvas& canvas, const Rect& frame);
    void DrawTab(int pageIndex, const Rect& rect, bool active, bool hot, platform::ui::Canvas& canvas);
    platform::gfx::Bitmap tabFace(int length, int thickness, bool active, bool hot);
    platform::gfx::Font tabFont(bool active, bool hot) const;
    void drawTabCaption(platform::gfx::Bitmap& image, int pageIndex, const platform::gfx::Font& font);

    bool tabsBGTransparent_ = false;
    platform::gfx::Font defaultFont_;
    int defaultItemHeight_ = 20;
    int tabWidth_ = 0, tabHeight_ = 0;
    int hotPage_ = -1, hotTab_ = -1, oldHotPage_ = -1, oldHotTab_ = -1;
    TskSkinUpDown* scroller_ = nullptr;
};

} // namespace skin
