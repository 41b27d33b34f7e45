/*
 * Keeps a list of pages, shows the active one and lays out, hits and paints tabs for the pages
 * whose tab is visible. Tab rectangles are not stored but computed from client size, font and
 * settings on each request, and layout, hit testing and painting fetch them by sending the control
 * a message. Changes to pages, captions or settings go through updateTab, which clamps the scroll
 * offset before placing the pages. Sheet and control point at each other, so each destructor
 * undoes the link.
 */
#include "PageControl.h"

#include "Bevels.h"
#include "ImageList.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

using namespace platform::ui;

namespace platform::controls {

namespace {

bool isVertical(TabPosition position) {
    return position == TabPosition::Left || position == TabPosition::Right;
}

// A tab placed by its run along the row and its distance in from the tab edge.
Rect placeTab(TabPosition position, Size client, int along, int length, int across, int thickness) {
    switch (position) {
    case TabPosition::Top:
        return {along, across, along + length, across + thickness};
    case TabPosition::Bottom:
        return {along, client.height - across - thickness, along + length, client.height - across};
    case TabPosition::Left:
        return {across, along, across + thickness, along + length};
    case TabPosition::Right:
        return {client.width - across - thickness, along, client.width - across, along + length};
    }
    return {};
}

} // namespace

TabSheet::TabSheet(Component* owner) : WinControl(owner) {
    // Pages start hidden; setActivePage shows the one that becomes active.
    setVisible(false);
}

TabSheet::~TabSheet() {
    // Takes the page out of the control's list; if the control was destroyed first, the link is
    // already null and this returns at once.
    setPageControl(nullptr);
}

void TabSheet::setPageControl(PageControl* pageControl) {
    if (pageControl == pageControl_) return;
    // Must run while pageControl_ still names the old control, since removePage finds the page
    // through pageIndex.
    if (pageControl_) pageControl_->removePage(this);
    pageControl_ = pageControl;
    setParent(pageControl);
    // Comes after the link is set, because setActivePage ignores a page whose pageControl_ is not
    // this control.
    if (pageControl) pageControl->insertPage(this);
}

int TabSheet::pageIndex() const {
    if (!pageControl_) return -1;
    const auto& pages = pageControl_->pages_;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TabSheet::setImageIndex(int imageIndex) {
    imageIndex_ = imageIndex;
    if (pageControl_) pageControl_->updateTab();
}

void TabSheet::setTabVisible(bool tabVisible) {
    tabVisible_ = tabVisible;
    if (pageControl_) pageControl_->updateTab();
}

void TabSheet::wndProc(Message& message) {
    WinControl::wndProc(message);
    // The caption sets the tab's length when no item width is fixed, so it can also change how
    // rows wrap and where pages lie.
    if (message.msg == CM_TEXTCHANGED && pageControl_) pageControl_->updateTab();
}

PageControl::PageControl(Component* owner) : WinControl(owner) {
    setBounds(0, 0, 289, 193);
}

PageControl::~PageControl() {
    // Pages may outlive the control; without this their destructors would call removePage on a
    // control that is gone.
    for (TabSheet* page : pages_)
        page->pageControl_ = nullptr;
}

TabSheet* PageControl::page(int index) const {
    return index >= 0 && index < pageCount() ? pages_[index] : nullptr;
}

void PageControl::setActivePage(TabSheet* page) {
    // A page of another control is ignored, while null is accepted and leaves no page active. No
    // event fires here; onChanging and onChange belong to selectTabByUser.
    if (page && page->pageControl_ != this) return;
    if (active_ && active_ != page) active_->setVisible(false);
    active_ = page;
    if (page) page->setVisible(true);
    invalidate();
}

int PageControl::activePageIndex() const {
    return active_ ? active_->pageIndex() : -1;
}

void PageControl::setActivePageIndex(int index) {
    setActivePage(page(index));
}

void PageControl::setImages(ImageList* images) {
    images_ = images;
    updateTab();
}

void PageControl::setTabPosition(TabPosition position) {
    tabPosition_ = position;
    updateTab();
}

void PageControl::setMultiLine(bool multiLine) {
    multiLine_ = multiLine;
    updateTab();
}

void PageControl::setItemSize(int width, int height) {
    itemWidth_ = std::max(width, 0);
    itemHeight_ = std::max(height, 0);
    updateTab();
}

int PageControl::visibleTabCount() const {
    return static_cast<int>(
        std::count_if(pages_.begin(), pages_.end(), [](TabSheet* p) { return p->tabVisible(); }));
}

int PageControl::tabIndex() const {
    if (!active_ || !active_->tabVisible()) return -1;
    // Counts the visible tabs before the active page: with the second of three pages hidden and
    // the third active, the answer is 1.
    return static_cast<int>(std::count_if(pages_.begin(), std::find(pages_.begin(), pages_.end(), active_),
                                          [](TabSheet* p) { return p->tabVisible(); }));
}

TabSheet* PageControl::pageOfTab(int visibleIndex) const {
    for (TabSheet* page : pages_) {
        if (!page->tabVisible()) continue;
        // Counts down over visible tabs. A negative index never meets zero and gives null, so a
        // click beside the tabs selects nothing.
        if (visibleIndex-- == 0) return page;
    }
    return nullptr;
}

Rect PageControl::itemRect(int visibleIndex) {
    Rect r;
    // A negative index turns into a huge unsigned value and fails the range check in wndProc.
    if (!perform(TCM_GETITEMRECT, static_cast<WPARAM>(visibleIndex), toLParam(&r))) return {};
    return r;
}

Rect PageControl::displayRect() {
    Rect r = clientRect();
    perform(TCM_ADJUSTRECT, 0, toLParam(&r));
    return r;
}

int PageControl::tabAt(Point clientPoint) {
    const int count = visibleTabCount();
    for (int i = 0; i < count; ++i)
        if (itemRect(i).contains(clientPoint)) return i;
    return -1;
}

void PageControl::setScrollOffset(int offset) {
    // The inner max keeps the upper bound at 0 when no tab is visible, as std::clamp needs low not
    // above high. With three tabs the offset is at most 2.
    scrollOffset_ = std::clamp(offset, 0, std::max(visibleTabCount() - 1, 0));
    invalidate();
}

void PageControl::insertPage(TabSheet* page) {
    pages_.push_back(page);
    if (!active_) setActivePage(page);
    updateTab();
}

void PageControl::removePage(TabSheet* page) {
    // Erased first, so that page(0) below is a remaining page, or null when the list is empty. The
    // parameter hides the method of the same name, hence this->page.
    pages_.erase(pages_.begin() + page->pageIndex());
    if (active_ == page) setActivePage(this->page(0));
    updateTab();
}

void PageControl::updateTab() {
    // Setting the offset to itself clamps it again, as tabs may have gone since it was set.
    setScrollOffset(scrollOffset_);
    layoutPages();
}

void PageControl::layoutPages() {
    const Rect display = displayRect();
    // Hidden pages are placed too, so a page has its bounds before it is shown. A client 6 pixels
    // wide would give a display from 4 to 2, whose negative width becomes 0.
    for (TabSheet* page : pages_)
        page->setBounds(display.left, display.top, std::max(display.width(), 0),
                        std::max(display.height(), 0));
    invalidate();
}

int PageControl::tabThickness() const {
    return itemHeight_ > 0 ? itemHeight_ : kDefaultTabHeight;
}

int PageControl::tabLength(const TabSheet* page) const {
    if (itemWidth_ > 0) return itemWidth_;
    // Once there is an image list, its width is reserved even for a page without an image: a
    // caption of 40 with 16-pixel images gives 40 + 12 + 19 = 71.
    const int image = images_ ? images_->width() + kImageGap : 0;
    return captionSize(page->caption(), font()).width + 2 * kTabPadding + image;
}

std::vector<Rect> PageControl::nativeTabRects(int* rowsThickness) const {
    const Size client = sizeOf(clientRect());
    const int rowEnd = (isVertical(tabPosition_) ? client.height : client.width) - kRowInset;
    const int thickness = tabThickness();
    std::vector<Rect> rects;
    int along = kRowInset;
    int row = 0;
    for (const TabSheet* page : pages_) {
        if (!page->tabVisible()) continue;
        const int length = tabLength(page);
        // In a client 100 wide, tabs of 40 take 2 to 42 and 42 to 82; the third would end at 122,
        // past 98, and starts the next row at 2. A tab longer than a whole row stays at the row's
        // start instead of leaving an empty row before it.
        if (multiLine_ && along > kRowInset && along + length > rowEnd) {
            ++row;
            along = kRowInset;
        }
        rects.push_back(
            placeTab(tabPosition_, client, along, length, kRowInset + row * thickness, thickness));
        along += length;
    }
    // With tabs of 40 and offset 1 everything moves by 42: the second tab starts at 0 and the
    // first spans -40 to 0. Several rows ignore the offset.
    if (!multiLine_ && scrollOffset_ > 0 && scrollOffset_ < static_cast<int>(rects.size())) {
        const bool vertical = isVertical(tabPosition_);
        const int shift = vertical ? rects[scrollOffset_].top : rects[scrollOffset_].left;
        for (Rect& r : rects)
            r = vertical ? r.translated(0, -shift) : r.translated(-shift, 0);
    }
    if (rowsThickness) *rowsThickness = rects.empty() ? 0 : (row + 1) * thickness;
    return rects;
}

// Rows are counted for the present client size, whatever rectangle is passed. One default row on
// top turns 0, 0, 289, 193 into 4, 24, 285, 189; the negative sign runs the same sums backwards.
Rect PageControl::adjustRect(Rect r, bool toWindow) const {
    int rowsThickness = 0;
    nativeTabRects(&rowsThickness);
    if (rowsThickness == 0) return r;
    const int sign = toWindow ? -1 : 1;
    const int margin = sign * kDisplayMargin;
    // What the rows take beyond the margin on the tab side.
    const int rows = sign * (kRowInset + rowsThickness);
    r = {r.left + margin, r.top + margin, r.right - margin, r.bottom - margin};
    switch (tabPosition_) {
    case TabPosition::Top:
        r.top += rows;
        break;
    case TabPosition::Bottom:
        r.bottom -= rows;
        break;
    case TabPosition::Left:
        r.left += rows;
        break;
    case TabPosition::Right:
        r.right -= rows;
        break;
    }
    return r;
}

void PageControl::selectTabByUser(int visibleIndex) {
    TabSheet* chosen = pageOfTab(visibleIndex);
    // Choosing the active tab again asks and reports nothing.
    if (!chosen || chosen == active_) return;
    bool allowChange = true;
    if (onChanging) onChanging(*this, allowChange);
    if (!allowChange) return;
    setActivePage(chosen);
    if (onChange) onChange(*this);
}

void PageControl::scrollTabIntoView(int visibleIndex) {
    if (multiLine_ || visibleIndex < 0) return;
    if (visibleIndex < scrollOffset_) {
        setScrollOffset(visibleIndex);
        return;
    }
    const bool vertical = isVertical(tabPosition_);
    const int end = vertical ? clientRect().bottom : clientRect().right;
    // Each step moves the row, so the rectangle is fetched anew. The loop also ends once the tab
    // is the first one shown, which covers a tab longer than the client area.
    while (scrollOffset_ < visibleIndex) {
        const Rect r = itemRect(visibleIndex);
        if ((vertical ? r.bottom : r.right) <= end) break;
        setScrollOffset(scrollOffset_ + 1);
    }
}

void PageControl::wndProc(Message& message) {
    switch (message.msg) {
    case TCM_ADJUSTRECT: {
        Rect* r = fromParam<Rect>(message.lParam);
        *r = adjustRect(*r, message.wParam != 0);
        return;
    }
    case TCM_GETITEMRECT: {
        const std::vector<Rect> rects = nativeTabRects(nullptr);
        const auto index = message.wParam;
        message.result = index < rects.size() ? 1 : 0;
        if (message.result) *fromParam<Rect>(message.lParam) = rects[index];
        return;
    }
    case TCM_SETITEMSIZE:
        // Read before setItemSize overwrites the fields, since the answer is the former size.
        message.result = makeLParam(itemWidth_, itemHeight_);
        setItemSize(loWord(static_cast<std::uintptr_t>(message.lParam)),
                    hiWord(static_cast<std::uintptr_t>(message.lParam)));
        return;
    case WM_LBUTTONDOWN:
    // The second press of a quick pair arrives as a double click and must select as well.
    case WM_LBUTTONDBLCLK:
        selectTabByUser(tabAt({xOfLParam(message.lParam), yOfLParam(message.lParam)}));
        break;
    case WM_HSCROLL:
        if (loWord(message.wParam) == SB_THUMBPOSITION) setScrollOffset(hiWord(message.wParam));
        break;
    case WM_KEYDOWN:
        // The arrow keys move to the neighbouring tab, as a click on it would.
        if (message.wParam == VK_LEFT || message.wParam == VK_UP || message.wParam == VK_RIGHT ||
            message.wParam == VK_DOWN) {
            const bool back = message.wParam == VK_LEFT || message.wParam == VK_UP;
            // When the active page hides its tab, tabIndex is -1 and a forward key picks the first
            // tab. Beyond the last tab pageOfTab gives null and nothing changes.
            if (!back || tabIndex() > 0) selectTabByUser(tabIndex() + (back ? -1 : 1));
            scrollTabIntoView(tabIndex());
            return;
        }
        break;
    default:
        break;
    }
    WinControl::wndProc(message);
    // A new size or font can wrap the rows differently and so move the display rectangle.
    if (message.msg == WM_SIZE || message.msg == CM_FONTCHANGED) layoutPages();
}

void PageControl::paint(Canvas& canvas) {
    canvas.fillRect(clientRect(), gfx::clBtnFace);
    const int count = visibleTabCount();
    if (count == 0) return;
    // The frame lies 2 pixels outside the display rectangle, halfway into the margin.
    drawBevel(canvas, displayRect().inflated(kDisplayMargin / 2, kDisplayMargin / 2), BevelCut::Raised);
    const int active = tabIndex();
    for (int i = 0; i < count; ++i)
        if (i != active) paintTab(canvas, pageOfTab(i)->pageIndex(), itemRect(i), false);
    if (active >= 0) paintTab(canvas, active_->pageIndex(), itemRect(active), true);
}

void PageControl::paintTab(Canvas& canvas, int pageIndex, const Rect& rect, bool active) {
    if (rect.isEmpty()) return;
    const TabSheet* sheet = page(pageIndex);
    // Growing by 2 pixels makes the active tab overlap its neighbours and reach the frame: on top,
    // a tab from 2 to 20 becomes 0 to 22, where the frame begins.
    const Rect shown = active ? rect.inflated(kRowInset, kRowInset) : rect;
    gfx::Bitmap picture(shown.width(), shown.height());
    {
        Canvas tab(picture);
        tab.fillRect(picture.rect(), gfx::clBtnFace);
        drawBevel(tab, picture.rect(), BevelCut::Raised);
    }
    Rect text = picture.rect().inflated(-kTabPadding, 0);
    if (images_ && sheet->imageIndex() >= 0) {
        Canvas tab(picture);
        images_->draw(tab, text.left, (picture.height() - images_->height()) / 2, sheet->imageIndex());
        // The caption is centred in what the image leaves.
        text.left += images_->width() + kImageGap;
    }
    drawCaption(picture, text, sheet->caption(), font(), TextAlign::Center, sheet->enabled());
    canvas.draw(shown.left, shown.top, picture);
}

} // namespace platform::controls
