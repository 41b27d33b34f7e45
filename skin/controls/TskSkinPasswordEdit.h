#pragma once

// The password entry: wholly self-drawn, each byte of the clear text a
// small glyph, with its own caret, selection, scrolling, keys and paste.
// The clear text never reaches the window text, a widget or a clipboard:
// there is no copy or cut, and a paste that GBK cannot hold is refused.

#include "PasswordText.h"
#include "TskSkinCustomControl.h"

#include "platform/controls/TextOptions.h"

namespace platform::clipboard {
class Clipboard;
}

namespace skin {

enum class TskPasswordKind { pkRoundRect, pkRect, pkTriangle };

class TskSkinPasswordEdit : public TskSkinCustomControl {
public:
    explicit TskSkinPasswordEdit(platform::ui::Component* owner);
    ~TskSkinPasswordEdit() override;

    const std::string& Text() const { return text_.text(); }
    void SetText(const std::string& text);
    TskPasswordKind PasswordKind() const { return passwordKind_; }
    void SetPasswordKind(TskPasswordKind kind);
    platform::controls::TextAlign TextAlignment() const { return textAlignment_; }
    void SetTextAlignment(platform::controls::TextAlign alignment);
    platform::controls::CharCase CharCase() const { return charCase_; }
    void SetCharCase(platform::controls::CharCase charCase);
    platform::gfx::Color DefaultColor() const { return defaultColor_; }
    void SetDefaultColor(platform::gfx::Color color);
    bool AutoSelect = true;
    bool HideSelection = true;
    // 0: no limit; typing and pasting only.
    int MaxLength = 0;
    bool ReadOnly = false;
    platform::ui::NotifyEvent OnChange;

    int SelStart() const { return text_.SelStart(); }
    void SetSelStart(int start);
    int SelLength() const { return text_.SelLength(); }
    void SetSelLength(int length);
    std::string SelText() const { return text_.SelText(); }
    int CaretPosition() const { return text_.caret(); }
    int FirstVisible() const { return text_.firstVisible(); }
    void SelectAll();
    void ClearSelection();
    void PasteFromClipboard();
    // The desktop clipboard unless a test gives another; not owned.
    void SetClipboard(platform::clipboard::Clipboard* clipboard) { clipboard_ = clipboard; }

    Rect GetEditRect();
    Rect GetSelRect();
    void LoadSkinParams() override;
    void CalcSize(int& width, int& height) override;

protected:
    void wndProc(platform::ui::Message& message) override;
    void PaintDefaultImage(platform::gfx::Bitmap& image) override;
    void PaintSkinImage(platform::gfx::Bitmap& image) override;

private:
    PasswordLayout layout();
    void SetCaretPosition(int position);
    void placeSystemCaret();
    void Change();
    void setTextChanged(bool changed);
    void insertTyped(unsigned char c);
    void InsertText(std::string_view s);
    void keyDown(unsigned key);
    void mouseDown(platform::ui::Message& m);
    void focusGained();
    void paintText(platform::gfx::Bitmap& image);
    void paintGlyph(platform::ui::Canvas& canvas, const Rect& cell, platform::gfx::Color color) const;
    platform::gfx::Color glyphColor(bool selected) const;
    bool active() const;

    PasswordText text_;
    TskPasswordKind passwordKind_ = TskPasswordKind::pkRoundRect;
    platform::controls::TextAlign textAlignment_ = platform::controls::TextAlign::Left;
    platform::controls::CharCase charCase_ = platform::controls::CharCase::Normal;
    platform::gfx::Color defaultColor_;
    bool mouseIn_ = false;
    bool mouseSelecting_ = false;
    // The first byte of a two-byte character typed, until its second comes.
    int pendingLead_ = -1;
    std::unique_ptr<platform::clipboard::Clipboard> ownClipboard_;
    platform::clipboard::Clipboard* clipboard_ = nullptr;
    // Copies of the description.
    Rect skinRect_, activeSkinRect_;
    int leftWidth_ = 0, rightWidth_ = 0;
    platform::gfx::Color fontColor_ = 0, activeFontColor_ = 0, disabledFontColor_ = 0;
};

} // namespace skin
