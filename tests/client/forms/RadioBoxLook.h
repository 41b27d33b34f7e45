#pragma once

// Whether a radio box of a client form is drawn from the skin's radio box
// picture: it looks as it does drawn from "radiobox", and that differs from
// the look of "checkbox". Leaves the box drawn from "radiobox".

#include "skin/controls/TskSkinCheckRadioBox.h"

#include <gtest/gtest.h>

inline void ExpectRadioBoxLook(skin::TskSkinCheckRadioBox& box) {
    const platform::gfx::Bitmap shown = box.grabImage();
    auto drawnFrom = [&box](const char* description) {
        box.SetSkinDataName(description);
        box.SetSkinData(box.SkinData());
        return box.grabImage();
    };
    const platform::gfx::Bitmap asCheckBox = drawnFrom("checkbox");
    const platform::gfx::Bitmap asRadioBox = drawnFrom("radiobox");
    EXPECT_NE(asRadioBox, asCheckBox) << "the skin draws both alike";
    EXPECT_EQ(shown, asRadioBox) << box.caption();
}
