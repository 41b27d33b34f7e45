#pragma once

// Another program's windows seen from outside, as on a desktop: found by
// title, photographed from the screen, fed pointer and keys through the X
// server's test extension, and asked to close by the window manager's message.

#include <filesystem>
#include <optional>
#include <string>

namespace scenes {

struct WindowPlace {
    unsigned long id = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

class XDesk {
public:
    // Throws when there is no X server or it lacks the test extension.
    XDesk();
    ~XDesk();
    XDesk(const XDesk&) = delete;
    XDesk& operator=(const XDesk&) = delete;

    // The managed top-level windows whose UTF-8 title holds `part`; the last one mapped.
    std::optional<WindowPlace> find(const std::string& part);
    // The top-most pop-up on the screen (a menu, not managed by the window manager).
    std::optional<WindowPlace> topPopup();
    // The process that owns the window, as it says itself.
    int processOf(const WindowPlace& window);
    // How many managed windows have a title holding `part`.
    int count(const std::string& part);
    // The screen's pixels of the rectangle (pop-ups over it included) as a PNG file.
    void shoot(const WindowPlace& area, const std::filesystem::path& file);
    void shootScreen(const std::filesystem::path& file);
    void click(int x, int y, int button = 1);
    // A key by its X name, such as "Tab", "Return" or "a".
    void key(const std::string& name);
    void type(const std::string& text);
    void askToClose(const WindowPlace& window);

private:
    void* display_;
};

} // namespace scenes
