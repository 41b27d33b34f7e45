#pragma once

// Pages of controls behind a row of tabs the control paints itself; one page
// shows at a time.
//
// The tab and display rectangles are the control's native answers, with
// fixed classic metrics so that subclasses can correct them exactly:
// - tabs lie in rows along the tab edge, starting 2 pixels in from the
//   control's outer edge and 2 pixels from the row's start; rows follow each
//   other inwards;
// - a tab is `itemHeight()` thick (kDefaultTabHeight when 0) and as long as
//   `itemWidth()`, or when 0, its caption plus 6 pixels on either side (plus
//   the image and 3 pixels when the control has images);
// - on the left and right the row runs downwards: a tab's rectangle is its
//   thickness wide and its length high;
// - the display rectangle lies 4 pixels inside the client edges, and on the
//   tab side 4 pixels inside the rows' inner edge;
// - with no tab shown there is no row and no frame: the display rectangle is
//   the whole client area.
// Pages are placed on the display rectangle and tabs painted and hit at
// their rectangles as TCM_ADJUSTRECT and TCM_GETITEMRECT answer them through
// the window procedure, so a subclass's corrections hold everywhere.

#include "platform/ui/WinControl.h"

#include <vector>

namespace platform::controls {

class ImageList;
class PageControl;

// Messages of the page control. TCM_ADJUSTRECT: LParam a Rect*; WParam 0
// turns a window rectangle into the display rectangle, 1 the reverse.
// TCM_GETITEMRECT: WParam the visible tab index, LParam a Rect*; answers 1,
// or 0 for an index out of range. TCM_SETITEMSIZE: LParam the width in the
// low word and the height in the high word; answers the former size so.
enum : unsigned {
    TCM_FIRST = 0x1300,
    TCM_GETITEMRECT = TCM_FIRST + 10,
    TCM_SETITEMSIZE = TCM_FIRST + 41,
    TCM_ADJUSTRECT = TCM_FIRST + 40
};

enum class TabPosition { Top, Bottom, Left, Right };

using TabChangingEvent = std::function<void(ui::Component& sender, bool& allowChange)>;

class TabSheet : public ui::WinControl {
public:
    explicit TabSheet(ui::Component* owner);
    ~TabSheet() override;

    PageControl* pageControl() const { return pageControl_; }
    void setPageControl(PageControl* pageControl);
    int pageIndex() const;
    int imageIndex() const { return imageIndex_; }
    void setImageIndex(int imageIndex);
    bool tabVisible() const { return tabVisible_; }
    void setTabVisible(bool tabVisible);

protected:
    void wndProc(ui::Message& message) override;

private:
    friend class PageControl;
    PageControl* pageControl_ = nullptr;
    int imageIndex_ = -1;
    bool tabVisible_ = true;
};

class PageControl : public ui::WinControl {
public:
    static constexpr int kDefaultTabHeight = 18;
    static constexpr int kRowInset = 2;
    static constexpr int kTabPadding = 6;
    static constexpr int kImageGap = 3;
    static constexpr int kDisplayMargin = 4;

    explicit PageControl(ui::Component* owner);
    ~PageControl() override;

    int pageCount() const { return static_cast<int>(pages_.size()); }
    TabSheet* page(int index) const;
    TabSheet* activePage() const { return active_; }
    void setActivePage(TabSheet* page);
    int activePageIndex() const;
    void setActivePageIndex(int index);
    ImageList* images() const { return images_; }
    void setImages(ImageList* images);

    TabPosition tabPosition() const { return tabPosition_; }
    void setTabPosition(TabPosition position);
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool multiLine);
    // Fixed tab length and thickness, as TCM_SETITEMSIZE sets them; 0 means
    // from the caption and kDefaultTabHeight.
    int itemWidth() const { return itemWidth_; }
    int itemHeight() const { return itemHeight_; }
    void setItemSize(int width, int height);

    // Tabs count only pages that show their tab; TabIndex is the active
    // page's place among them, -1 when it shows none.
    int visibleTabCount() const;
    int tabIndex() const;
    TabSheet* pageOfTab(int visibleIndex) const;
    // The visible tab's rectangle through TCM_GETITEMRECT; an empty
    // rectangle for an index out of range.
    ui::Rect itemRect(int visibleIndex);
    // Through TCM_ADJUSTRECT on the client rectangle.
    ui::Rect displayRect();
    // The visible tab at a client point, or -1.
    int tabAt(ui::Point clientPoint);

    // A single row scrolled by whole tabs: the first shown tab starts at the
    // client edge, the `offset` tabs before it end at or before it. WM_HSCROLL with SB_THUMBPOSITION sets it
    // too.
    int scrollOffset() const { return scrollOffset_; }
    void setScrollOffset(int offset);

    // The operator chose another tab; asked first, and may refuse.
    ui::NotifyEvent onChange;
    TabChangingEvent onChanging;

protected:
    void wndProc(ui::Message& message) override;
    void paint(ui::Canvas& canvas) override;
    // Paints one tab at its rectangle; the active tab is painted last.
    virtual void paintTab(ui::Canvas& canvas, int pageIndex, const ui::Rect& rect, bool active);

private:
    friend class TabSheet;
    void insertPage(TabSheet* page);
    void removePage(TabSheet* page);
    void updateTab();
    void layoutPages();
    void selectTabByUser(int visibleIndex);
    // Scrolls a single row until the tab ends inside the client area.
    void scrollTabIntoView(int visibleIndex);
    // Native rectangles of the visible tabs and the rows' total thickness.
    std::vector<ui::Rect> nativeTabRects(int* rowsThickness) const;
    int tabLength(const TabSheet* page) const;
    int tabThickness() const;
    ui::Rect adjustRect(ui::Rect rect, bool toWindow) const;

    std::vector<TabSheet*> pages_;
    TabSheet* active_ = nullptr;
    ImageList* images_ = nullptr;
    TabPosition tabPosition_ = TabPosition::Top;
    bool multiLine_ = false;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    int scrollOffset_ = 0;
};

} // namespace platform::controls
