/*
 * Keeps a row of text panels and draws them on a bottom-aligned bar. Changes only alter the stored
 * text or width and invalidate; positions are not stored, and paint derives them from the widths
 * through panelRect. The accessors share the range check in the non-const panel().
 */
#include "StatusBar.h"

#include "Bevels.h"

#include <stdexcept>
#include <string>

using namespace platform::ui;

namespace platform::controls {

StatusBar::StatusBar(Component* owner) : WinControl(owner) {
    setBounds(0, 0, 200, 19);
    setAlign(Align::Bottom);
}

int StatusBar::addPanel(const std::string& text, int width) {
    panels_.push_back({text, width});
    invalidate();
    return panelCount() - 1;
}

StatusBar::StatusPanel& StatusBar::panel(int index) {
    if (index < 0 || index >= panelCount()) throw std::out_of_range("status panel " + std::to_string(index));
    return panels_[index];
}

const StatusBar::StatusPanel& StatusBar::panel(int index) const {
    return const_cast<StatusBar*>(this)->panel(index);
}

const std::string& StatusBar::panelText(int index) const {
    return panel(index).text;
}

void StatusBar::setPanelText(int index, const std::string& text) {
    panel(index).text = text;
    invalidate();
}

int StatusBar::panelWidth(int index) const {
    return panel(index).width;
}

void StatusBar::setPanelWidth(int index, int width) {
    panel(index).width = width;
    invalidate();
}

Rect StatusBar::panelRect(int index) const {
    // Called for its range check alone; the lookups below are unchecked.
    panel(index);
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += panels_[i].width;
    // The last panel ignores its stored width. With widths 50 and 80 in a client area 200 wide,
    // panel 0 spans 0 to 48 and panel 1 spans 50 to 198.
    const int right = index == panelCount() - 1 ? clientWidth() : left + panels_[index].width;
    return {left, 2, std::max(left, right - 2), clientHeight()};
}

void StatusBar::paint(Canvas& canvas) {
    if (clientRect().isEmpty()) return;
    gfx::Bitmap picture(clientWidth(), clientHeight());
    {
        Canvas frame(picture);
        frame.fillRect(picture.rect(), color());
        for (int i = 0; i < panelCount(); ++i)
            drawBevel(frame, panelRect(i), BevelCut::Lowered);
    }
    // Captions go onto the bitmap itself, so they wait until the canvas on it is closed.
    for (int i = 0; i < panelCount(); ++i)
        drawCaption(picture, panelRect(i).inflated(-2, -1), panels_[i].text, font(), TextAlign::Left,
                    enabled());
    canvas.draw(0, 0, picture);
}

} // namespace platform::controls
