// Every skinned control on forms of its family, drawn from a skin chosen in
// the window or on the command line:
//   skingallery [--skins FOLDER] [--skin NAME] [--screenshots FOLDER]
// NAME is "embedded" (the default), a folder of the skins folder or a path
// to a skin folder. With --screenshots the forms are drawn offscreen, saved
// as PNG files and the program ends.

#include "GalleryWindow.h"
#include "Screenshots.h"
#include "SkinChoice.h"

#include "platform/proc/ProgramFile.h"
#include "platform/ui/Application.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

namespace {

struct Options {
    std::filesystem::path skinsFolder;
    std::string skin = "embedded";
    std::optional<std::filesystem::path> screenshots;
};

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    options.skinsFolder = platform::proc::programFile().parent_path() / "Skins";
    if (!std::filesystem::exists(options.skinsFolder)) options.skinsFolder = QUORVO_SKINS_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return std::nullopt;
        const char* value = argv[++i];
        if (arg == "--skins")
            options.skinsFolder = std::filesystem::u8path(value);
        else if (arg == "--skin")
            options.skin = value;
        else if (arg == "--screenshots")
            options.screenshots = std::filesystem::u8path(value);
        else
            return std::nullopt;
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    auto options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: skingallery [--skins FOLDER] [--skin NAME] [--screenshots FOLDER]\n");
        return 2;
    }
    if (options->screenshots) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    try {
        platform::ui::Application app(argc, argv);
        skin::TskSkinData skin(&app);
        skin::TskCompressedStoredSkin stored(&app);
        const skingallery::SkinChoice choice = skingallery::ChooseSkin(options->skinsFolder, options->skin);
        skingallery::LoadSkin(choice, skin, stored);
        if (options->screenshots) {
            skingallery::SaveScreenshots(skin, *options->screenshots);
            return 0;
        }
        auto choices = skingallery::ListSkins(options->skinsFolder);
        int chosen = 0;
        for (std::size_t i = 0; i < choices.size(); ++i)
            if (choices[i].folder == choice.folder) chosen = static_cast<int>(i);
        app.setMainForm(new skingallery::GalleryWindow(&app, std::move(choices), chosen, skin, stored));
        app.run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skingallery: %s\n", e.what());
        return 1;
    }
    return 0;
}
