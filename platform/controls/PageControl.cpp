#include "PageControl.h"

#include "QtImages_p.h"
#include "platform/qt/QtText_p.h"
#include "platform/ui/WinControl_p.h"

#include <QTabBar>

#include <algorithm>

using namespace platform::ui;

namespace platform::controls {

TabSheet::TabSheet(Component* owner) : WinControl(owner) {
    setVisible(false);
}

TabSheet::~TabSheet() {
    setPageControl(nullptr);
}

void TabSheet::setPageControl(PageControl* pageControl) {
    if (pageControl == pageControl_) return;
    if (pageControl_) pageControl_->removePage(this);
    pageControl_ = pageControl;
    setParent(pageControl);
    if (pageControl) pageControl->insertPage(this);
}

int TabSheet::pageIndex() const {
    if (!pageControl_) return -1;
    const auto& pages = pageControl_->pages_;
    return static_cast<int>(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TabSheet::setImageIndex(int imageIndex) {
    imageIndex_ = imageIndex;
    if (pageControl_) pageControl_->updateTab(this);
}

void TabSheet::setTabVisible(bool tabVisible) {
    tabVisible_ = tabVisible;
    if (pageControl_) pageControl_->updateTab(this);
}

void TabSheet::wndProc(Message& message) {
    WinControl::wndProc(message);
    if (message.msg == CM_TEXTCHANGED && pageControl_) pageControl_->updateTab(this);
}

PageControl::PageControl(Component* owner) : WinControl(owner), tabs_(new QTabBar(clientWidgetOf(*this))) {
    setBounds(0, 0, 289, 193);
    tabs_->setDrawBase(false);
    translateEventsOf(*this, tabs_);
    QObject::connect(tabs_, &QTabBar::currentChanged, tabs_, [this](int index) {
        if (changingTab_ || index < 0 || index >= pageCount()) return;
        setActivePage(pages_[index]);
        if (onChange) onChange(*this);
    });
}

PageControl::~PageControl() {
    for (TabSheet* page : pages_)
        page->pageControl_ = nullptr;
}

TabSheet* PageControl::page(int index) const {
    return index >= 0 && index < pageCount() ? pages_[index] : nullptr;
}

void PageControl::setActivePage(TabSheet* page) {
    if (page && page->pageControl_ != this) return;
    if (active_ && active_ != page) active_->setVisible(false);
    active_ = page;
    if (page) {
        page->setVisible(true);
        changingTab_ = true;
        tabs_->setCurrentIndex(page->pageIndex());
        changingTab_ = false;
    }
}

int PageControl::activePageIndex() const {
    return active_ ? active_->pageIndex() : -1;
}

void PageControl::setActivePageIndex(int index) {
    setActivePage(page(index));
}

void PageControl::setImages(ImageList* images) {
    images_ = images;
    for (TabSheet* page : pages_)
        updateTab(page);
}

void PageControl::insertPage(TabSheet* page) {
    pages_.push_back(page);
    changingTab_ = true;
    tabs_->addTab(qt::toQString(page->caption()));
    changingTab_ = false;
    updateTab(page);
    if (!active_) setActivePage(page);
    layoutPages();
}

void PageControl::removePage(TabSheet* page) {
    const int index = page->pageIndex();
    pages_.erase(pages_.begin() + index);
    changingTab_ = true;
    tabs_->removeTab(index);
    changingTab_ = false;
    if (active_ == page) setActivePage(this->page(0));
    layoutPages();
}

void PageControl::updateTab(TabSheet* page) {
    const int index = page->pageIndex();
    tabs_->setTabText(index, qt::toQString(page->caption()));
    tabs_->setTabIcon(index, iconOf(images_, page->imageIndex()));
    tabs_->setTabVisible(index, page->tabVisible());
    layoutPages();
}

void PageControl::layoutPages() {
    const bool anyTab =
        std::any_of(pages_.begin(), pages_.end(), [](TabSheet* p) { return p->tabVisible(); });
    tabs_->setVisible(anyTab);
    const int tabHeight = anyTab ? tabs_->sizeHint().height() : 0;
    tabs_->setGeometry(0, 0, clientWidth(), tabHeight);
    for (TabSheet* page : pages_)
        page->setBounds(0, tabHeight, clientWidth(), clientHeight() - tabHeight);
}

void PageControl::wndProc(Message& message) {
    WinControl::wndProc(message);
    if (message.msg == WM_SIZE) layoutPages();
}

} // namespace platform::controls
