// The frame of an inactive form: its picture, effects, caption colours,
// events and caption animation.

#include "TestSkins.h"

using namespace skin;
using namespace skin::test;
using namespace platform::ui;

namespace {

constexpr int kInactiveBlue = 11;
constexpr Color kActiveText = rgb(255, 255, 255), kInactiveText = rgb(255, 255, 0);

// One pixel of exactly this colour is enough. Blended pixels at the edges of letters do not count,
// and the right and bottom bounds lie outside the rectangle.
bool captionShows(const Bitmap& frame, const Rect& caption, Color color) {
    for (int y = caption.top; y < caption.bottom; ++y)
        for (int x = caption.left; x < caption.right; ++x)
            if (frame.pixel(x, y) == color) return true;
    return false;
}

} // namespace

// The form is shown before it gets its skin, and start() then makes the window larger than the 60
// by 40 picture. Activation is driven through the application, the way the form learns of it in
// use.
class ActivationTest : public SkinnedFormTest {
protected:
    void SetUp() override {
        SkinnedFormTest::SetUp();
        skin = MakeFrameSkin();
        AddFrameObjects(*skin);
        form->setCaption("Hi");
        form->show();
        skinner->OnActivate = [this] { events.push_back("activate"); };
        skinner->OnDeActivate = [this] { events.push_back("deactivate"); };
    }
    void start() {
        skinner->SetSkinData(skin.get());
        form->setBounds(100, 100, 100, 60);
    }
    void deactivate() { app->setActiveForm(nullptr, WA_INACTIVE); }
    void activate() { app->setActiveForm(form.get(), WA_ACTIVE); }

    std::vector<std::string> events;
};

TEST_F(ActivationTest, AnInactiveFormShowsTheInactivePictureAndCaptionColours) {
    skin->InActivePicture = sourcePicture(60, 40, kInactiveBlue);
    start();
    const Rect caption = skinner->FrameObjects()[3]->ObjectRect;
    EXPECT_EQ(sourceIn(frame(), 0, 0, kFrameBlue), (Point{0, 0}));
    EXPECT_TRUE(captionShows(frame(), caption, kActiveText));
    // Getting the form on screen may already have told of an activation, so the record is emptied
    // to hold just the changes that follow.
    events.clear();

    deactivate();
    EXPECT_FALSE(skinner->FormActive());
    EXPECT_EQ(sourceIn(frame(), 0, 0, kInactiveBlue), (Point{0, 0}));
    // The frame keeps its corners: the last pixel of the 100 by 60 window, (99, 59), shows the
    // last pixel of the picture, (59, 39).
    EXPECT_EQ(sourceIn(frame(), 99, 59, kInactiveBlue), (Point{59, 39}));
    EXPECT_TRUE(captionShows(frame(), caption, kInactiveText));
    EXPECT_FALSE(captionShows(frame(), caption, kActiveText));
    EXPECT_EQ(sourceIn(frame(), 94, 6, kButtonsBlue), (Point{28, 4})) << "close in its inactive look";

    activate();
    EXPECT_EQ(sourceIn(frame(), 0, 0, kFrameBlue), (Point{0, 0}));
    EXPECT_TRUE(captionShows(frame(), caption, kActiveText));
    // Both WM_NCACTIVATE and WM_ACTIVATE update the caption and tell it.
    EXPECT_EQ(events, (std::vector<std::string>{"deactivate", "deactivate", "activate", "activate"}));
}

TEST_F(ActivationTest, TheInactiveEffectIsAppliedOverTheFrame) {
    skin->autorenderinginactiveimage = true;
    // Frame pixel (2, 1) is red 2, green 1, blue 7.
    struct Case {
        TskInactiveEffect effect;
        Color expected;
    };
    // Worked from (2, 1, 7): brightness goes halfway to white, (2 + 255) / 2 = 128 and (7 + 255) /
    // 2 = 131; inverting gives 255 - 2 = 253, 254 and 248. The grey is 2 where a plain mean of the
    // channels would be 3, so the channels do not weigh the same.
    const Case cases[] = {{ieBrightness, rgb(128, 128, 131)},
                          {ieDarkness, rgb(1, 1, 5)},
                          {ieGrayscale, rgb(2, 2, 2)},
                          {ieInvert, rgb(253, 254, 248)}};
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.effect));
        skin->inactiveeffect = c.effect;
        // Going active first in each round shows that the untouched frame comes back, so the next
        // effect starts from the picture and not from the result of the one before.
        activate();
        EXPECT_EQ(sourceIn(frame(), 2, 1, kFrameBlue), (Point{2, 1}));
        deactivate();
        EXPECT_EQ(at(2, 1), c.expected);
    }
    // Blurred where the tiled middle meets itself again: columns 39 and 41
    // of the window show picture columns 39 and 21.
    skin->inactiveeffect = ieSplitBlur;
    activate();
    deactivate();
    // The red is the mean of the two neighbours, (39 + 21) / 2 = 30. Green and blue are the same
    // on both sides and stay 0 and 7.
    EXPECT_EQ(at(40, 0), rgb(30, 0, 7));
    skin->inactiveeffect = ieNoise;
    activate();
    deactivate();
    const Color noisy = at(50, 1);
    // Noise has no fixed result, so the blue channel is given a range around its old value instead
    // of one exact colour.
    EXPECT_LE(std::abs(platform::gfx::blueOf(noisy) - kFrameBlue), 25);
}

TEST_F(ActivationTest, TheCaptionAnimatesOnActivation) {
    auto& caption = static_cast<TskDataSkinCaption&>(*skin->ObjectList[3]);
    caption.activepictureindex = 0;
    caption.activeskinrect = {0, 40 - 16, 30, 40};
    // The strip is 60 wide and holds 2 frames, so each is 30 wide, the width of the active caption
    // set above.
    caption.animateskinrect = {0, 0, 60, 16};
    caption.framecount = 2;
    caption.animateinterval = 50;
    start();
    // The animation starts on the change to active, so the caption has to be inactive first.
    deactivate();
    auto& object = static_cast<TskSkinCaptionObject&>(*skinner->FrameObjects()[3]);
    EXPECT_FALSE(object.Active);
    activate();
    EXPECT_TRUE(object.Active);
    EXPECT_EQ(object.FrameIndex, 1);
    EXPECT_TRUE(skinner->AnimationTimerRunning());
    std::vector<int> frames{object.FrameIndex};
    for (int t = 0; t < 300; t += 25) {
        clock->advance(25);
        if (object.FrameIndex != frames.back()) frames.push_back(object.FrameIndex);
    }
    // Frames 1 and 2 are the two in the strip. 3, one past framecount, marks the end, at which the
    // timer stops; with 50 ms a frame, 300 ms leave ample time for it.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(skinner->AnimationTimerRunning());
}
