#pragma once

// What the two skinned memos share: fonts and colours from a "memo"
// description (normal and active), the two external skinned bars kept in
// step with the memo's lines, the wheel that scrolls one line per notch,
// and the hover and focus colours.

#include "ScrollBarLink.h"
#include "TskSkinDataUser.h"

#include "platform/controls/Memo.h"

namespace platform::menus {
class PopupMenu;
}

namespace skin {

class TskSkinPopupMenu;

class SkinnedMemo : public platform::controls::Memo, public TskSkinDataUser {
public:
    explicit SkinnedMemo(platform::ui::Component* owner);
    ~SkinnedMemo() override;

    const platform::gfx::Font& DefaultFont() const { return defaultFont_; }
    // Also the font while unskinned.
    void SetDefaultFont(const platform::gfx::Font& font);
    bool UseSkinFont = true;
    bool MouseIn() const { return mouseIn_; }

    TskSkinScrollBar* VScrollBar() const { return bars_.VBar(); }
    TskSkinScrollBar* HScrollBar() const { return bars_.HBar(); }
    // A bar taken starts at 0 with no range and follows the memo at once.
    void SetVScrollBar(TskSkinScrollBar* bar);
    void SetHScrollBar(TskSkinScrollBar* bar);
    // Bars enabled and filled while the lines or the width need them,
    // disabled with no range otherwise; they fire nothing from here.
    void UpdateScrollBars();

    void LoadSkinParams() override;
    void ApplySkinData() override;

    // The menu a right click opens instead of the built-in one; not owned.
    platform::menus::PopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(platform::menus::PopupMenu* menu);
    // The built-in context menu as last built: undo, cut, copy, paste,
    // delete and select all, captioned from the memo's own skin.
    TskSkinPopupMenu* SysPopupMenu() const { return sysPopupMenu_; }
    void CreateSysPopupMenu();

    // The description's font and colours, as last looked up.
    std::string SkinFontName;
    TskFontStyles SkinFontStyle = 0;
    int SkinFontHeight = 14;
    platform::gfx::Color SkinFontColor = 0, SkinActiveFontColor = 0, BGColor = 0, ActiveBGColor = 0;

protected:
    void wndProc(platform::ui::Message& message) override;
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;
    void loaded() override;
    // Copies what the class keeps of the description; the fonts and colours here.
    virtual void CopyDescription(const TskDataSkinMemoControl& description);
    // The memo's own colour follows the active state (the simple memo always).
    virtual bool FollowsSkinColor() const { return true; }
    // After ApplySkinData's common steps.
    virtual void SkinApplied() {}
    // Font colour and colour for the active (hovered or focused) state, or the normal one.
    void ShowActive(bool active);
    void setFontColor(platform::gfx::Color color);
    // The font colour without a skin, or the description's normal one.
    platform::gfx::Color NormalFontColor() const;
    const TskDataSkinMemoControl* MemoDescription() const { return Description<TskDataSkinMemoControl>(); }

    ScrollBarLink bars_;

private:
    void scrollFromBar(ScrollBarLink::Kind kind, int position);
    void setBar(ScrollBarLink::Kind kind, TskSkinScrollBar* bar);
    void wheel(int delta);
    void contextMenu(platform::ui::Message& message);
    // Frees the built-in menu once the code that ran its command is done.
    void retireSysPopupMenu();

    platform::gfx::Font defaultFont_;
    bool mouseIn_ = false;
    bool lButtonDown_ = false;
    // Wheel turns not yet made into lines.
    int wheelDelta_ = 0;
    platform::menus::PopupMenu* popupMenu_ = nullptr;
    TskSkinPopupMenu* sysPopupMenu_ = nullptr;
};

} // namespace skin
