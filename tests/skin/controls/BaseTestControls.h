#pragma once

// Skinned controls of both kinds that show what the bases do for them:
// which look they were asked to draw, into what size, how often.

#include "skin/controls/TskGraphicSkinCustomControl.h"
#include "skin/controls/TskSkinCustomControl.h"

#include <type_traits>
#include <vector>

namespace skin::test {

struct PaintRecord {
    bool skinned;
    int width, height;
    bool inWMPaint;
};

template <class Base> class RecordingControl : public Base {
public:
    explicit RecordingControl(platform::ui::Component* owner) : Base(owner) {
        this->SetSkinDataName("testcontrol");
    }

    std::vector<PaintRecord> paints;

protected:
    bool inWMPaint() const {
        if constexpr (std::is_base_of_v<TskSkinControl, Base>)
            return this->InWMPaint;
        else
            return false;
    }
    void PaintDefaultImage(platform::gfx::Bitmap& image) override {
        paints.push_back({false, image.width(), image.height(), inWMPaint()});
        Base::PaintDefaultImage(image);
    }
    void PaintSkinImage(platform::gfx::Bitmap& image) override {
        paints.push_back({true, image.width(), image.height(), inWMPaint()});
        Base::PaintSkinImage(image);
    }
};

} // namespace skin::test
