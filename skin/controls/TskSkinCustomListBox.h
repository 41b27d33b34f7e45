#pragma once

// The skinned list box: a frame from the skin description "listbox", the
// inner owner-drawn list inside it, and a skinned vertical scroll bar that
// the control makes, places, keeps in step with the list and removes by
// itself.

#include "ItemWidthCache.h"
#include "TskListBox.h"
#include "TskSkinCustomControl.h"

#include "platform/controls/Bevels.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::controls {
class ImageList;
}

namespace skin {

class TskSkinScrollBar;

class TskSkinCustomListBox : public TskSkinCustomControl {
public:
    static constexpr unsigned kCaptionRepeatTimer = 1;

    explicit TskSkinCustomListBox(platform::ui::Component* owner);
    ~TskSkinCustomListBox() override;

    // Item height from "itemrect" when skinned.
    bool UseSkinItemHeight() const { return useSkinItemHeight_; }
    void SetUseSkinItemHeight(bool use);
    // Wide items scroll sideways under a skinned horizontal bar.
    bool HorizontalExtent() const { return horizontalExtent_; }
    void SetHorizontalExtent(bool extent);
    int RowCount() const { return rowCount_; }
    // Not 0: the height shows that many rows.
    void SetRowCount(int rows);
    platform::controls::ImageList* Images() const { return images_; }
    void SetImages(platform::controls::ImageList* images);
    // -1: item i shows image i.
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    int DefaultItemHeight() const { return defaultItemHeight_; }
    void SetDefaultItemHeight(int height);
    // 0: one column under a vertical bar; more: that many columns across
    // over a horizontal bar.
    int Columns() const { return listBox_->columns(); }
    void SetColumns(int columns);
    bool Sorted() const { return listBox_->sorted(); }
    void SetSorted(bool sorted);

    // A caption bar with a glyph, the caption text and three buttons: up,
    // down and check. Without their events, up and down move the selection
    // (repeating while held) and check clicks the list.
    bool CaptionMode() const { return captionMode_; }
    void SetCaptionMode(bool captionMode);
    int DefaultCaptionHeight() const { return defaultCaptionHeight_; }
    void SetDefaultCaptionHeight(int height);
    platform::gfx::Font DefaultCaptionFont;
    platform::controls::TextAlign Alignment = platform::controls::TextAlign::Left;
    // A strip of NumGlyphs glyphs; the second shows while disabled.
    platform::gfx::Bitmap Glyph;
    int NumGlyphs = 1;
    int Spacing = 2;
    platform::ui::NotifyEvent OnUpButtonClick, OnDownButtonClick, OnCheckButtonClick;
    struct CaptionButton {
        platform::gfx::Rect rect;
        bool MouseIn = false;
        bool Down = false;
    };
    CaptionButton CaptionButtons[3];
    int ActiveButton = -1, PressedButton = -1;
    int RepeatMode = 0;
    bool FirstTick = false;
    platform::gfx::Rect CaptionRect;
    TskDrawSkinItemEvent OnDrawItem;
    // Pixels an item's image and text stand further in (a tree's levels);
    // none without it.
    std::function<int(int index)> ItemIndent;
    // The inner list's input, with this control as the sender and the inner list's coordinates.
    platform::ui::NotifyEvent OnListBoxClick, OnListBoxDblClick;
    platform::ui::MouseEvent OnListBoxMouseDown, OnListBoxMouseUp;
    platform::ui::MouseMoveEvent OnListBoxMouseMove;
    platform::ui::KeyEvent OnListBoxKeyDown, OnListBoxKeyUp;
    platform::ui::KeyPressEvent OnListBoxKeyPress;

    TskListBox& ListBox() { return *listBox_; }
    TskSkinScrollBar* VScrollBar() const { return vScrollBar_; }
    TskSkinScrollBar* HScrollBar() const { return hScrollBar_; }
    int AddItem(const std::string& text) { return updatedAfter(listBox_->addItem(text)); }
    void Clear();
    int ItemIndex() const { return listBox_->itemIndex(); }
    void SetItemIndex(int index) { listBox_->setItemIndex(index); }
    int ItemAtPos(int x, int y, bool existing) const { return listBox_->itemAtPos(x, y, existing); }
    int TopIndex() const { return listBox_->topIndex(); }
    void SetTopIndex(int index);
    // The inner list's selection modes and state, items, font and tab stop.
    bool MultiSelect() const { return listBox_->multiSelect(); }
    void SetMultiSelect(bool multiSelect) { listBox_->setMultiSelect(multiSelect); }
    bool ExtandedSelect() const { return listBox_->extendedSelect(); }
    void SetExtandedSelect(bool extended) { listBox_->setExtendedSelect(extended); }
    bool Selected(int index) const { return listBox_->selected(index); }
    std::vector<std::string> Items() const;
    void SetItems(const std::vector<std::string>& items);
    platform::gfx::Font ListBoxFont() const { return listBox_->font(); }
    void SetListBoxFont(const platform::gfx::Font& font) { listBox_->setFont(font); }
    bool ListBoxTabStop() const { return listBox_->tabStop(); }
    void SetListBoxTabStop(bool tabStop) { listBox_->setTabStop(tabStop); }

    // The height that shows n rows.
    int RowsHeight(int rows);
    void UpdateLayout();
    void UpdateScrollBars();

    void LoadSkinParams() override;
    void ApplySkinData() override;
    void setBounds(int left, int top, int width, int height) override;

    platform::gfx::Rect ListRect, InnerListRect;
    // Copies of the description.
    std::string SkinFontName;
    unsigned SkinFontStyle = 0;
    int SkinFontHeight = 14;
    platform::gfx::Rect SkinItemRect, SkinActiveItemRect, SkinFocusItemRect, SkinItemTextRect;
    int ItemLeftOffset = 0, ItemRightOffset = 0;
    platform::gfx::Color SkinFontColor = 0, SkinActiveFontColor = 0, SkinFocusFontColor = 0;
    std::string VScrollBarName = "vscrollbar", HScrollBarName = "hscrollbar",
                BothHScrollBarName = "bothhscrollbar";
    bool ShowFocus = false;
    platform::gfx::Rect SkinCaptionRect;
    std::string CaptionFontName;
    unsigned CaptionFontStyle = 0;
    int CaptionFontHeight = 14;
    platform::gfx::Color CaptionFontColor = 0;
    // Up, down and check: normal, active and down pieces.
    platform::gfx::Rect SkinCaptionButtons[3][3];

protected:
    void wndProc(platform::ui::Message& message) override;
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;
    void PaintDefaultImage(platform::gfx::Bitmap& image) override;
    void PaintSkinImage(platform::gfx::Bitmap& image) override;
    void FontChanged() override;

    // The inner list's input, before its own handling.
    virtual void ListBoxMouseDown(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x,
                                  int y);
    virtual void ListBoxMouseMove(platform::ui::ShiftState shift, int x, int y);
    virtual void ListBoxMouseUp(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x,
                                int y);
    virtual void ListBoxClick();
    virtual void ListBoxDblClick();
    virtual void ListBoxKeyDown(unsigned& key, platform::ui::ShiftState shift);
    virtual void ListBoxKeyUp(unsigned& key, platform::ui::ShiftState shift);
    virtual void ListBoxKeyPress(char& key);
    // The inner list gains or loses the focus.
    virtual void ListBoxEnter();
    virtual void ListBoxExit();
    // Every message of the inner list comes here first; false drops it.
    virtual bool ListBoxWndProc(platform::ui::Message& message);
    // The width an item's text takes in the font.
    virtual int GetItemTextWidth(int index, const platform::gfx::Font& font);

private:
    friend class TskListBox;
    int updatedAfter(int result);
    void applyItemHeight();
    TskSkinScrollBar* newBar(bool vertical);
    void makeVScrollBar();
    void makeHScrollBar();
    void skinHScrollBar();
    void removeVScrollBar();
    void removeHScrollBar();
    void updateHorizontalBar();
    // Caption mode.
    void calcCaptionRects();
    void paintCaption(platform::gfx::Bitmap& image, const platform::gfx::Rect& area, platform::gfx::Font font,
                      int glyphY);
    void paintCaptionButtons(platform::gfx::Bitmap& image);
    int captionButtonAt(platform::gfx::Point p) const;
    void trackCaptionButtons(platform::gfx::Point p);
    void captionButtonDown(platform::gfx::Point p);
    void captionButtonUp(platform::gfx::Point p);
    void captionRepeatTick();
    void stopCaptionRepeat();
    void moveSelection(int by);
    bool hasCaptionButtons() const;
    bool updateVerticalBar();
    bool updateColumnsBar();

    TskListBox* listBox_ = nullptr;
    TskSkinScrollBar* vScrollBar_ = nullptr;
    TskSkinScrollBar* hScrollBar_ = nullptr;
    bool horizontalExtent_ = false;
    ItemWidthCache itemWidths_;
    platform::controls::ImageList* images_ = nullptr;
    int imageIndex_ = -1;
    int rowCount_ = 0;
    int defaultItemHeight_ = 20;
    bool updating_ = false;
    bool captionMode_ = false;
    int defaultCaptionHeight_ = 20;
    bool useSkinItemHeight_ = true;
};

class TskSkinListBox : public TskSkinCustomListBox {
public:
    using TskSkinCustomListBox::TskSkinCustomListBox;
};

} // namespace skin
