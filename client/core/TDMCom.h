#pragma once

// The second data module: the one skin every skinned form and control of the
// client draws from, with the default skin stored inside the program, and the
// face images. Lives from start-up to the end of the program.

#include "platform/controls/ImageList.h"
#include "platform/ui/Component.h"
#include "skin/data/TskCompressedStoredSkin.h"
#include "skin/data/TskSkinData.h"

#include <filesystem>

namespace client {

class TDMCom : public platform::ui::Component {
public:
    // Puts the stored skin in force, then the skin that SkinName of
    // "SysCfg.ini" names under "Skins/" when its skin.ini exists.
    explicit TDMCom(platform::ui::Component* owner);

    // Loads a skin.ini; a skin that fails to load leaves the skin in force.
    void LoadSkin(const std::filesystem::path& skinIni);

    skin::TskCompressedStoredSkin StoredSkin;
    skin::TskSkinData SkinData;
    platform::controls::ImageList faceImgList;
};

// AppDir + "Skins/" + name + "/skin.ini" for a GBK skin name.
std::filesystem::path SkinIniOf(const std::string& skinName);

} // namespace client
