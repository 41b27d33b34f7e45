#pragma once

// Choosing a font with its colour, as the colleague page's "字体" button does.

#include "platform/gfx/Font.h"

#include <optional>

namespace platform::dialogs {

class FontDialog {
public:
    virtual ~FontDialog() = default;
    // The chosen font, starting from `initial`; nullopt when cancelled.
    virtual std::optional<gfx::Font> chooseFont(const gfx::Font& initial) = 0;
};

// Qt's font chooser with the classic sixteen text colours beside it; the
// character set stays the initial one. Needs the QApplication.
class QtFontDialog : public FontDialog {
public:
    std::optional<gfx::Font> chooseFont(const gfx::Font& initial) override;
};

} // namespace platform::dialogs
