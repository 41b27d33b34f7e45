#pragma once

// The one window that draws the items of a skinned list box: the
// platform's fixed-height owner-draw list, drawing each item in an
// off-screen bitmap from its outer control's skin, and handing every
// message to the outer control first.

#include "platform/controls/ListBox.h"
#include "platform/ui/Canvas.h"

#include <functional>

namespace skin {

class TskSkinCustomListBox;

// Draws an item instead of the list: the canvas of a bitmap of the item's
// size, the text rectangle inside it, and the odSelected/odFocused state.
using TskDrawSkinItemEvent =
    std::function<void(platform::ui::Canvas& Cnvs, int Index, int ItemWidth, int ItemHeight,
                       const platform::gfx::Rect& TxtRect, unsigned State)>;

class TskListBox : public platform::controls::ListBox {
public:
    explicit TskListBox(TskSkinCustomListBox& outer);

    TskSkinCustomListBox& SkinListBox;
    // Items are drawn this much further left (the horizontal bar's position).
    int HorizontalOffset = 0;

    void setBounds(int left, int top, int width, int height) override;
    // The skin's client piece tiled, or the window colour.
    void PaintBackground(platform::ui::Canvas& canvas, const platform::gfx::Rect& area);

protected:
    void wndProc(platform::ui::Message& message) override;
    void itemsInserted(int first, int count) override;
    void itemsRemoved(int first, int count) override;
    void click() override;
    void mouseDown(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;
    void mouseMove(platform::ui::ShiftState shift, int x, int y) override;
    void mouseUp(platform::ui::MouseButton button, platform::ui::ShiftState shift, int x, int y) override;

private:
    void DrawItem(platform::ui::Canvas& canvas, int index, const platform::gfx::Rect& rect, unsigned state);
    void drawDefaultItem(platform::gfx::Bitmap& item, int index, unsigned state);
    void drawSkinItem(platform::gfx::Bitmap& item, int index, unsigned state);
    void drawImageAndText(platform::gfx::Bitmap& item, int index, platform::gfx::Rect text,
                          const platform::gfx::Font& font);
    int imageIndent() const;
    // The outer control's key hooks; false when the key was taken (set to 0).
    bool keyHook(platform::ui::Message& message);
};

} // namespace skin
