#pragma once

// Input injected into the X server itself, so it takes the same way as a
// user's: through the window manager, the server's grabs and Qt's pop-ups.

#include <memory>
#include <string>

namespace testing_x {

// Windows of other programs come and go while a test looks at them: an X
// error about one that has gone ends nothing (Xlib's own handler would end
// the test program). Called by every opener here.
void tolerateVanishedWindows();

class XInput {
public:
    // Null when there is no X server or it lacks the test extension.
    static std::unique_ptr<XInput> open();
    // For a test of real input: skips the running test unless Qt runs on the
    // X platform with a display (as under with-x11), else opens the input and
    // fails the test when it cannot. Null when skipped or failed.
    static std::unique_ptr<XInput> openForTest();
    ~XInput();

    void moveTo(int x, int y);
    // Button 1 is the left, 3 the right.
    void click(int x, int y, unsigned button = 1);
    void doubleClick(int x, int y);
    // A drag's two ends: the button pressed at a point, and let go wherever
    // the pointer has moved since.
    void press(int x, int y, unsigned button = 1);
    void release(unsigned button = 1);
    // A key by its X name, such as "Escape", "Return" or "a"; keys held
    // together are joined by "+", such as "Alt_L+F4".
    void key(const std::string& name);

private:
    explicit XInput(void* display);
    void flush();
    void* display_;
};

} // namespace testing_x
