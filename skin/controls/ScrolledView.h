#pragma once

// What the skinned tree view, list view and rich edit share around a
// platform control P: the skin they draw from, the default font and colour
// shown without a skin, and the two external bars behind one link.

#include "ScrollBarLink.h"
#include "TskSkinDataUser.h"
#include "ViewLook.h"

#include <functional>
#include <initializer_list>

namespace skin {

template <class P> class ScrolledView : public P, public TskSkinDataUser {
public:
    const platform::gfx::Font& DefaultFont() const { return defaultFont_; }
    // Also the font while the default look shows.
    void SetDefaultFont(const platform::gfx::Font& font) {
        defaultFont_ = font;
        if (ShowsDefaults()) this->setFont(font);
    }
    platform::gfx::Color DefaultColor() const { return defaultColor_; }
    void SetDefaultColor(platform::gfx::Color color) {
        defaultColor_ = color;
        if (ShowsDefaults()) this->setColor(color);
    }
    // The description's font name, style and height, or DefaultFont's.
    bool UseSkinFont = true;

    TskSkinScrollBar* VScrollBar() const { return bars_.VBar(); }
    TskSkinScrollBar* HScrollBar() const { return bars_.HBar(); }
    // Shows, hides or enables the bars and hands them the scroll state.
    void CheckScrollBars() { bars_.Check(); }

protected:
    // `triggers` and `check` as ScrollBarLink takes them.
    ScrolledView(platform::ui::Component* owner, const char* skinDataName,
                 std::initializer_list<unsigned> triggers, std::function<void()> check)
        : P(owner), TskSkinDataUser(static_cast<platform::ui::Control&>(*this)),
          bars_(*this, triggers, std::move(check)), defaultFont_(DefaultViewFont()),
          defaultColor_(platform::gfx::clWindow) {
        SetSkinDataName(skinDataName);
        this->setNativeBarsVisible(false);
        this->setFont(defaultFont_);
    }

    // Whether the defaults are what shows now.
    virtual bool ShowsDefaults() const { return SkinIndex == -1; }
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override {
        P::notification(component, operation);
        if (operation == platform::ui::Operation::Remove) SkinComponentRemoved(component);
    }
    void loaded() override {
        P::loaded();
        ApplySkinData();
    }
    // Takes a bar that starts enabled and hidden until the check finds it needed.
    void TakeHiddenBar(ScrollBarLink::Kind kind, TskSkinScrollBar* bar,
                       ScrollBarLink::Handlers handlers = {}) {
        bars_.SetBar(kind, bar, std::move(handlers));
        if (bar) {
            bar->setEnabled(true);
            bar->setVisible(false);
        }
        CheckScrollBars();
    }
    ViewDefaults Defaults(bool useSkinFont) const { return {defaultFont_, defaultColor_, useSkinFont}; }

    ScrollBarLink bars_;

private:
    platform::gfx::Font defaultFont_;
    platform::gfx::Color defaultColor_;
};

} // namespace skin
