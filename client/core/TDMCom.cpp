/*
 * Sets up the client's skin in two layers, the built-in default first and the configured one over
 * it, and fills the face image list. A failure in the second layer is not fatal.
 */
#include "TDMCom.h"

#include "CfgObj.h"
#include "FacePictures.h"
#include "Session.h"
#include "platform/text/Gbk.h"
#include "skin/stored/DefaultSkinPackage.h"

#include <exception>
#include <iostream>

namespace client {

TDMCom::TDMCom(platform::ui::Component* owner)
    : Component(owner), StoredSkin(this), SkinData(this),
      faceImgList(this, kFacePictureSize, kFacePictureSize) {
    StoredSkin.FileName = "skin.ini";
    auto package = skin::DefaultSkinPackage();
    StoredSkin.SetCompressedData({package.begin(), package.end()});
    SkinData.EnableSkinEffects = true;
    SkinData.SetCompressedStoredSkin(&StoredSkin);
    AddFacePictures(faceImgList);

    std::filesystem::path chosen = SkinIniOf(TCfgObj(cfg::SysCfgFile).Read(cfg::SkinName));
    std::error_code error;
    // With the error_code overload, a path that cannot be examined counts as absent instead of
    // throwing, and the default skin stays.
    if (std::filesystem::exists(chosen, error)) LoadSkin(chosen);
}

void TDMCom::LoadSkin(const std::filesystem::path& skinIni) {
    try {
        SkinData.LoadFromFile(skinIni);
    } catch (const std::exception& e) {
        // The operator keeps the skin in force; a note helps whoever packed the broken one.
        std::cerr << "Vexa_Qorn: the skin " << skinIni << " cannot be loaded: " << e.what() << '\n';
    }
}

std::filesystem::path SkinIniOf(const std::string& skinName) {
    // The name "Blue" gives Skins/Blue/skin.ini under AppDir; an empty name gives Skins/skin.ini.
    return AppDir / "Skins" / std::filesystem::path(platform::text::gbkToUtf8(skinName)) / "skin.ini";
}

} // namespace client
