/*
 * Brings a form on screen, captures it and writes the picture as a PNG, creating the folder when
 * needed.
 */
#include "Screenshots.h"

#include "platform/gfx/Png.h"
#include "tests/support/ui_test/UiTest.h"

#include <filesystem>

namespace platform::ui::testing {

void saveShot(const gfx::Bitmap& picture, const std::string& name) {
    const std::filesystem::path folder = QUORVO_SHOTS_DIR;
    std::filesystem::create_directories(folder);
    gfx::writePng(picture, folder / (name + ".png"));
}

gfx::Bitmap shootForm(Form& form, const std::string& name) {
    form.show();
    // A timeout fails the test but does not stop it, so a picture is still saved.
    EXPECT_TRUE(waitUntilExposed(form)) << name;
    testApplication().processMessages();
    gfx::Bitmap picture = form.grabImage();
    saveShot(picture, name);
    return picture;
}

} // namespace platform::ui::testing
