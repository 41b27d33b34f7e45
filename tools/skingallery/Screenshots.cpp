/*
 * Shows gallery forms one after another and writes a picture of each to a PNG named after its
 * section.
 */
#include "Screenshots.h"

#include "GalleryForm.h"

#include "platform/gfx/Png.h"
#include "platform/ui/Application.h"

#include <memory>

namespace skingallery {

void SaveScreenshots(skin::TskSkinData& skin, const std::filesystem::path& folder) {
    auto& app = platform::ui::Application::instance();
    std::filesystem::create_directories(folder);
    for (const GallerySection& section : GallerySections()) {
        auto form = std::make_unique<GalleryForm>(&app, section, skin);
        form->show();
        // Lets messages still waiting after show() be handled before the picture is taken.
        app.processMessages();
        platform::gfx::writePng(form->grabImage(), folder / (section.name + ".png"));
    }
}

} // namespace skingallery
