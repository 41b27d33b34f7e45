#pragma once

// A pair of arrow buttons stepping an integer Position between Min and Max:
// one step on release over the button, and while held, a step after 500 ms
// and then every 100 ms (every 50 ms once the pointer came back onto it).
// Holding stops on release, capture loss, cancel mode, disabling and hiding.

#include "TskSkinCustomControl.h"

namespace skin {

enum class TUDOrientation { udHorizontal, udVertical };

class TskSkinUpDown : public TskSkinCustomControl {
public:
    static constexpr unsigned kRepeatTimer = 1;

    explicit TskSkinUpDown(platform::ui::Component* owner);

    // Size from the skin picture and buttons from the description; without
    // it the size is free and both buttons are drawn from "resizebutton".
    bool UseSkinSize = true;
    TUDOrientation Orientation() const { return orientation_; }
    void SetOrientation(TUDOrientation orientation);
    int Position() const { return position_; }
    // Ignored outside Min..Max.
    void SetPosition(int position);
    int Min() const { return min_; }
    void SetMin(int min);
    int Max() const { return max_; }
    void SetMax(int max);
    int Increment() const { return increment_; }
    void SetIncrement(int increment) { increment_ = increment; }

    platform::ui::NotifyEvent OnUpButtonClick, OnDownButtonClick, OnChange;

    // Button 0 steps up, button 1 down.
    struct Button {
        Rect rect;
        bool MouseIn = false;
        bool Down = false;
    };
    Button Buttons[2];
    int OldActiveButton = -1, ActiveButton = -1, PressedButton = -1;
    // 0 none, 1 stepping down, 2 stepping up.
    int RepeatMode = 0;
    bool FirstTick = false;

    void LoadSkinParams() override;
    void CalcSize(int& width, int& height) override;
    void UpdateRegion() override;
    void CalcButtonRects();

protected:
    void wndProc(platform::ui::Message& message) override;
    void PaintDefaultImage(platform::gfx::Bitmap& image) override;
    void PaintSkinImage(platform::gfx::Bitmap& image) override;

private:
    int buttonAt(Point p) const;
    void trackPointer(Point p);
    void pressed(Point p);
    void released(Point p);
    void tick();
    void step(int button);
    // Ends a held button without a step.
    void stopRepeat();
    void paintResizeButton(platform::gfx::Bitmap& image, int button);

    TUDOrientation orientation_ = TUDOrientation::udHorizontal;
    int position_ = 0;
    int min_ = 0;
    int max_ = 100;
    int increment_ = 1;
    Rect SkinUpButtonRect, SkinActiveUpButtonRect, SkinDownUpButtonRect;
    Rect SkinDownButtonRect, SkinActiveDownButtonRect, SkinDownDownButtonRect;
};

} // namespace skin
