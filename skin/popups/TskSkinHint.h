#pragma once

// The skin's hints: once created, every control hint of the application is
// drawn by a TskSkinHintWindow, and hint texts can be shown at the cursor on
// demand. The first active TskSkinHint of the main form decides their look.

#include "platform/gfx/Font.h"
#include "platform/ui/Application.h"
#include "platform/ui/Desktop.h"

#include <string>

namespace skin {

class TskSkinData;
class TskSkinHintWindow;

class TskSkinHint : public platform::ui::Component {
public:
    explicit TskSkinHint(platform::ui::Component* owner);
    ~TskSkinHint() override;

    TskSkinData* SkinData() const { return skinData_; }
    void SetSkinData(TskSkinData* skinData);
    bool Active() const { return active_; }
    // Switching on switches off every other active one of the main form.
    void SetActive(bool active);

    bool AlphaBlend = false;
    int AlphaBlendValue = 0;
    // Without a skin, or with UseSkinFont off; its character set is the fallback.
    platform::gfx::Font DefaultFont;
    bool UseSkinFont = true;
    platform::ui::ShowHintEvent OnShowHint;

    // Shows the text at the cursor after the application's hint pause, for its hide pause.
    void ShowHintDelayed(const std::string& text);
    void HideHint();
    TskSkinHintWindow& OwnHintWindow() const { return *ownHintWindow_; }

protected:
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;

private:
    void installShowHint();
    void showHintAtCursor();
    void stopDelay();

    TskSkinData* skinData_ = nullptr;
    bool active_ = true;
    TskSkinHintWindow* ownHintWindow_ = nullptr;
    platform::ui::Clock::TimerId delayTimer_ = 0;
    std::string pendingHintText_;
};

// The first active TskSkinHint among the main form's components, or null.
TskSkinHint* FindActiveSkinHint();
// Scan lines from the cursor's hot spot down to the lowest line its mask
// covers; the cursor's height when the mask is unknown.
int CursorHeightMargin(const platform::ui::CursorShape& cursor);

} // namespace skin
