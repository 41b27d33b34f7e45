#pragma once

// The windows the window manager manages on the X server, as a user sees
// them: their titles and where they lie on the screen.

#include "platform/gfx/Bitmap.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_x {

struct ManagedWindow {
    unsigned long id = 0;
    std::string title;
    int x = 0, y = 0, width = 0, height = 0;
};

class XWindows {
public:
    // Null when there is no X server.
    static std::unique_ptr<XWindows> open();
    ~XWindows();

    std::vector<ManagedWindow> list();
    // The managed windows' ids from the bottom of the stack to its top.
    std::vector<unsigned long> stacking();
    // What the window manager's frame adds on each side of the window: left,
    // right, top and bottom; empty before it has said.
    std::vector<unsigned long> frameExtents(unsigned long id);
    // The names of the window's states, such as "_NET_WM_STATE_ABOVE".
    std::vector<std::string> states(unsigned long id);
    // What the window manager lets the user do with the window, and so which
    // buttons its frame shows, such as "_NET_WM_ACTION_MINIMIZE".
    std::vector<std::string> allowedActions(unsigned long id);
    // Whether the program of the window has handled what X sent it before
    // now, and drawn what that asked for, within the limit: it answers the
    // window manager's ping from its window thread, and a second ping after
    // the first answer lets that round's drawing finish.
    bool caughtUp(unsigned long id, std::chrono::milliseconds limit);
    // Asks the window manager to close the window, as its title bar's close button does.
    void close(unsigned long id);
    // Asks the window manager to iconify the window, as a task bar does.
    void iconify(unsigned long id);
    // What the screen shows in the rectangle, row by row, one pixel value each.
    std::vector<unsigned long> image(int x, int y, int width, int height);
    // The screen's pixels of the window's rectangle, pop-ups over it included,
    // cut to the screen; throws when nothing of it is on the screen.
    platform::gfx::Bitmap picture(const ManagedWindow& area);
    // The screen's pixels, all of them.
    platform::gfx::Bitmap screenPicture();
    // The same as a PNG file, for a person to look at.
    void shoot(const ManagedWindow& area, const std::filesystem::path& file);
    void shootScreen(const std::filesystem::path& file);
    int screenWidth() const;
    int screenHeight() const;

private:
    explicit XWindows(void* display);
    ManagedWindow wholeScreen() const;
    std::vector<std::string> atomNames(unsigned long id, const char* property);
    void* display_;
};

} // namespace testing_x
