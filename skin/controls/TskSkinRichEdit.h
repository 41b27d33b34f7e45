#pragma once

// The platform's rich edit with a skinned look from outside: no border and
// no native bars, font and colour from a "richedit" description only with
// SkinSupport, and two external skinned bars that stay visible and are
// enabled while the text scrolls (pixels both ways).

#include "ScrolledView.h"

#include "platform/controls/Memo.h"

namespace skin {

class TskSkinRichEdit : public ScrolledView<platform::controls::RichEdit> {
public:
    explicit TskSkinRichEdit(platform::ui::Component* owner);

    // Without it the font and colour are never touched (but the charset).
    bool SkinSupport = false;
    void SetVScrollBar(TskSkinScrollBar* bar);
    void SetHScrollBar(TskSkinScrollBar* bar);

    void ApplySkinData() override;

protected:
    bool ShowsDefaults() const override {
        return SkinSupport && (SkinIndex == -1 || !Description<TskDataSkinRichEdit>());
    }

private:
    void checkBars();
    // The vertical bar's buttons step the edit by its own lines.
    void lineStep(unsigned code);
};

} // namespace skin
