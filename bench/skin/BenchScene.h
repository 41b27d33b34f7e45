#pragma once

// What the skin benchmarks share: one offscreen application per program, and
// the default skin loaded from the package built into the program.

#include "platform/ui/Application.h"
#include "skin/data/TskCompressedStoredSkin.h"
#include "skin/data/TskSkinData.h"
#include "skin/stored/DefaultSkinPackage.h"

#include <cstdlib>

namespace bench {

// Made at the first call; lives until the process ends.
inline platform::ui::Application& offscreenApplication() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "skin_bench";
    static char* argv[] = {name, nullptr};
    static auto* app = new platform::ui::Application(argc, argv);
    return *app;
}

inline void loadDefaultSkin(skin::TskCompressedStoredSkin& stored, skin::TskSkinData& skin) {
    auto block = skin::DefaultSkinPackage();
    stored.SetCompressedData({block.begin(), block.end()});
    skin.LoadCompressedStoredSkin(stored);
}

} // namespace bench
