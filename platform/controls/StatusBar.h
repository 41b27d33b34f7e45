#pragma once

// A bar of text panels along the bottom of a form; the last panel reaches
// the right edge.

#include "platform/ui/WinControl.h"

#include <vector>

namespace platform::controls {

class StatusBar : public ui::WinControl {
public:
    explicit StatusBar(ui::Component* owner);

    int panelCount() const { return static_cast<int>(panels_.size()); }
    // Index of the new panel.
    int addPanel(const std::string& text, int width);
    // std::out_of_range for a panel that is not there.
    const std::string& panelText(int index) const;
    void setPanelText(int index, const std::string& text);
    int panelWidth(int index) const;
    void setPanelWidth(int index, int width);
    // The area of a panel in client coordinates.
    ui::Rect panelRect(int index) const;

protected:
    void paint(ui::Canvas& canvas) override;

private:
    struct StatusPanel {
        std::string text;
        int width;
    };
    StatusPanel& panel(int index);
    const StatusPanel& panel(int index) const;

    std::vector<StatusPanel> panels_;
};

} // namespace platform::controls
