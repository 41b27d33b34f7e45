#pragma once

// Pages of controls behind a row of tabs; one page shows at a time. The tab
// row disappears when no page shows its tab.

#include "platform/ui/WinControl.h"

#include <vector>

class QTabBar;

namespace platform::controls {

class ImageList;
class PageControl;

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
    explicit PageControl(ui::Component* owner);
    ~PageControl() override;

    int pageCount() const { return static_cast<int>(pages_.size()); }
    TabSheet* page(int index) const;
    TabSheet* activePage() const { return active_; }
    void setActivePage(TabSheet* page);
    int activePageIndex() const;
    void setActivePageIndex(int index);
    void setImages(ImageList* images);

    // The operator chose another tab.
    ui::NotifyEvent onChange;

protected:
    void wndProc(ui::Message& message) override;

private:
    friend class TabSheet;
    void insertPage(TabSheet* page);
    void removePage(TabSheet* page);
    void updateTab(TabSheet* page);
    void layoutPages();

    QTabBar* tabs_;
    std::vector<TabSheet*> pages_;
    TabSheet* active_ = nullptr;
    ImageList* images_ = nullptr;
    bool changingTab_ = false;
};

} // namespace platform::controls
