#pragma once

// The skinned combo box in its fixed style: a frame from the skin
// description "combobox" with a drop-down button, a text area showing the
// selected item, and a drop-down list it opens without taking the focus
// from itself, holding the mouse while a press tracks the list.

#include "TskPopupListBox.h"
#include "TskSkinCustomControl.h"

#include "platform/controls/TextOptions.h"

namespace skin {

class TskCustomEdit;

// Fixed: the combo box takes the focus and draws the selected item. Edit:
// an inner edit over the text area takes the focus and the typing.
enum TskSkinCustomComboBoxStyle { skcbFixedStyle, skcbEditStyle };

class TskSkinCustomComboBox : public TskSkinCustomControl {
public:
    static constexpr unsigned kScrollTimer = 1;

    explicit TskSkinCustomComboBox(platform::ui::Component* owner);
    ~TskSkinCustomComboBox() override;

    TskPopupListBox& ListBox() { return *listBox_; }
    int AddItem(const std::string& text) { return listBox_->AddItem(text); }
    int ItemCount() const { return listBox_->ListBox().count(); }
    int ItemIndex() const { return listBox_->ItemIndex(); }
    // Shows the item and fires OnChange (when the text changes), OnClick and Change.
    void SetItemIndex(int index);
    const std::string& Text() const { return caption(); }
    void SetText(const std::string& text) { setCaption(text); }
    TskSkinCustomComboBoxStyle Style() const { return style_; }
    void SetStyle(TskSkinCustomComboBoxStyle style);
    // The inner edit of the edit style, else null.
    TskCustomEdit* Edit() const { return edit_; }

    // The drop-down list's own settings, under the combo box's names.
    bool ListBoxUseSkinFont() const { return listBox_->UseSkinFont; }
    void SetListBoxUseSkinFont(bool use);
    bool ListBoxUseSkinItemHeight() const { return listBox_->UseSkinItemHeight(); }
    void SetListBoxUseSkinItemHeight(bool use) { listBox_->SetUseSkinItemHeight(use); }
    bool HorizontalExtent() const { return listBox_->HorizontalExtent(); }
    void SetHorizontalExtent(bool extent) { listBox_->SetHorizontalExtent(extent); }
    const platform::gfx::Font& ListBoxDefaultFont() const { return listBox_->DefaultFont(); }
    void SetListBoxDefaultFont(const platform::gfx::Font& font) { listBox_->SetDefaultFont(font); }
    const platform::gfx::Font& ListBoxDefaultCaptionFont() const { return listBox_->DefaultCaptionFont; }
    void SetListBoxDefaultCaptionFont(const platform::gfx::Font& font);
    int ListBoxDefaultItemHeight() const { return listBox_->DefaultItemHeight(); }
    void SetListBoxDefaultItemHeight(int height) { listBox_->SetDefaultItemHeight(height); }
    platform::controls::TextAlign ListBoxCaptionAlignment() const { return listBox_->Alignment; }
    void SetListBoxCaptionAlignment(platform::controls::TextAlign alignment);
    const std::string& ListBoxCaption() const { return listBox_->caption(); }
    void SetListBoxCaption(const std::string& caption) { listBox_->setCaption(caption); }
    bool ListBoxCaptionMode() const { return listBox_->CaptionMode(); }
    void SetListBoxCaptionMode(bool captionMode) { listBox_->SetCaptionMode(captionMode); }
    bool Sorted() const { return listBox_->Sorted(); }
    void SetSorted(bool sorted) { listBox_->SetSorted(sorted); }
    // The selected item's image shows in the text area too.
    platform::controls::ImageList* Images() const { return listBox_->Images(); }
    void SetImages(platform::controls::ImageList* images);
    int ImageIndex() const { return listBox_->ImageIndex(); }
    void SetImageIndex(int index);
    const TskDrawSkinItemEvent& OnListBoxDrawItem() const { return listBox_->OnDrawItem; }
    void SetOnListBoxDrawItem(TskDrawSkinItemEvent handler) { listBox_->OnDrawItem = std::move(handler); }

    platform::gfx::Color DefaultColor = platform::gfx::clWindow;
    // Kept for the inner edit of the edit style and given to it.
    platform::controls::CharCase CharCase() const { return charCase_; }
    void SetCharCase(platform::controls::CharCase value);
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool value);
    // Off: any height; the frame and the text area stretch, the button is the skin's "resizebutton".
    bool UseSkinSize = true;
    bool AutoComplete = true;
    // Rows of the open list at most; values below 1 are ignored.
    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int count);
    // 0: the combo box's width.
    int ListBoxWidth = 0;
    // The drop-down list's opacity and fade-in, where windows can be transparent.
    bool AlphaBlend = false, AlphaBlendAnimation = false;
    int AlphaBlendValue = 0;
    TskDrawSkinItemEvent OnComboBoxDrawItem;
    platform::ui::NotifyEvent OnChange, OnCloseUp, OnDropDown;

    virtual void DropDown();
    void CloseUp(bool accept);
    bool DroppedDown() const { return listBox_->visible(); }
    void CalcRects();

    void LoadSkinParams() override;
    void ApplySkinData() override;
    void CalcSize(int& width, int& height) override;
    void UpdateRegion() override;

    // State the look and the tests read.
    int OldItemIndex = -1;
    bool MouseIn = false, ButtonActive = false, ButtonDown = false;
    bool MouseTracking = false, CaptureTracking = false;
    int RepeatMode = 0;
    Rect TextRect, ButtonRect;
    // Copies of the description.
    Rect ActiveSkinRect, SkinItemRect, SkinFocusItemRect, SkinActiveItemRect, SkinItemTextRect;
    Rect SkinButtonRect, SkinActiveButtonRect, SkinDownButtonRect, SkinUnEnabledButtonRect;
    std::string SkinFontName, ListBoxName;
    unsigned SkinFontStyle = 0;
    int SkinFontHeight = 14, ItemLeftOffset = 0, ItemRightOffset = 0;
    platform::gfx::Color SkinFontColor = 0, SkinFocusFontColor = 0, SkinActiveFontColor = 0;
    bool ItemStretch = false, FocusItemStretch = false, ShowFocus = false;

protected:
    // Messages of the inner edit, before its own procedure.
    virtual void EditWndProc(platform::ui::Message& message, const platform::ui::WindowProc& next);
    void wndProc(platform::ui::Message& message) override;
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;
    void PaintDefaultImage(platform::gfx::Bitmap& image) override;
    void PaintSkinImage(platform::gfx::Bitmap& image) override;
    void FontChanged() override;
    // After a selection by the user; empty here.
    virtual void Change() {}

private:
    void mouseDown(platform::ui::Message& m);
    void mouseMove(platform::ui::Message& m);
    void mouseUp(platform::ui::Message& m);
    void TrackList(platform::gfx::Point screen);
    void scrollTick();
    bool keyDown(unsigned key);
    void keyPress(unsigned char c);
    void search(const std::string& text);
    bool listMouseFilter(platform::ui::Message& m);
    bool isOwnPart(const platform::ui::Control* sender);
    bool overInnerList(platform::gfx::Point screen);
    void paintTextArea(platform::gfx::Bitmap& image);
    void paintResizeButton(platform::gfx::Bitmap& image);
    platform::gfx::Bitmap textAreaBackground(bool skinned);
    int shownIndex() const;
    platform::gfx::Font textFont() const;
    // The "edit" description's disabled text colour, grey without one.
    platform::gfx::Color DisabledTextColor() const;
    // While the list is open, the form losing activation closes it.
    void watchFormActivation();
    void stopWatchingForm();
    // Cancels an open list and lets the mouse go.
    void closeFromOutside();
    // Edit style.
    void CreateEditor();
    void placeEditor();
    void applyEditFont();
    void EditChange();
    void AutoCompleteEdit();
    // One item up (-1) or down (+1) in the list; with text also into the edit.
    void editStep(int by, bool withText);
    void textChanged();

    TskPopupListBox* listBox_ = nullptr;
    int dropDownCount_ = 8;
    std::string searchText_;
    std::int64_t lastKeyTime_ = -1000000;
    platform::ui::Form* watchedForm_ = nullptr;
    std::weak_ptr<platform::ui::Component*> watchedFormLife_;
    platform::ui::WindowProcChain::HookId formHook_{};
    TskSkinCustomComboBoxStyle style_ = skcbFixedStyle;
    TskCustomEdit* edit_ = nullptr;
    platform::controls::CharCase charCase_ = platform::controls::CharCase::Normal;
    bool hideSelection_ = true;
    bool EditChanging = false;
    bool copyingToEdit_ = false;
    // A character reached the edit; its change then completes.
    bool typed_ = false;
};

class TskSkinComboBox : public TskSkinCustomComboBox {
public:
    using TskSkinCustomComboBox::TskSkinCustomComboBox;
};

} // namespace skin
