#pragma once

// The text caret of self-drawn controls: one per application, in the client
// area of the window that created it, blinking on the application's clock.
// Hidden when created; show() and hide() nest, as the platform's do.

#include "Clock.h"
#include "Geometry.h"

#include <memory>

namespace platform::ui {

class Application;
class WinControl;

class Caret {
public:
    explicit Caret(Application& app);
    ~Caret();

    // Replaces any caret the application had.
    void create(WinControl& owner, int width, int height);
    void destroy();
    WinControl* owner() const { return owner_; }

    // In the owner's client coordinates.
    void setPos(Point clientPoint);
    Point pos() const { return pos_; }
    void show();
    void hide();
    // Shown: created and shown as often as hidden.
    bool visible() const { return owner_ && hideCount_ == 0; }
    // Drawn at this moment of its blinking.
    bool drawn() const;

    int blinkTimeMs() const { return blinkTimeMs_; }
    void setBlinkTimeMs(int ms);

    // Called by the layer: the owner's window goes away.
    void windowDestroyed(const WinControl& window);

private:
    struct Mark;
    void update();
    void restartBlink();
    void stopBlink();

    Application& app_;
    std::unique_ptr<Mark> mark_;
    WinControl* owner_ = nullptr;
    Point pos_;
    int hideCount_ = 1;
    int blinkTimeMs_ = 530;
    bool blinkOn_ = true;
    Clock::TimerId timer_ = 0;
};

} // namespace platform::ui
