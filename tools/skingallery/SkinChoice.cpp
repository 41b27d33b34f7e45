/*
 * Finds skin folders by their skin.ini and loads one into the skin data. An empty folder path
 * marks the embedded skin: ListSkins and ChooseSkin return it, and LoadSkin branches on it. Both
 * of the first two label folders through labelOf.
 */
#include "SkinChoice.h"

#include "skin/stored/DefaultSkinPackage.h"

#include "platform/text/Gbk.h"

#include <algorithm>
#include <stdexcept>

namespace skingallery {

namespace fs = std::filesystem;

namespace {

const char* const kEmbedded = "embedded";

// The folder's name as the chooser shows it.
std::string labelOf(const fs::path& folder) {
    return platform::text::utf8ToGbk(folder.filename().string());
}

} // namespace

std::vector<SkinChoice> ListSkins(const fs::path& skinsFolder) {
    std::vector<SkinChoice> choices{{kEmbedded, {}}};
    // A folder that cannot be opened sets the code instead of throwing, so the list then holds
    // only the embedded skin.
    std::error_code error;
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(skinsFolder, error))
        if (fs::exists(entry.path() / "skin.ini")) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders)
        choices.push_back({labelOf(folder), folder});
    return choices;
}

SkinChoice ChooseSkin(const fs::path& skinsFolder, const std::string& name) {
    if (name == kEmbedded) return {kEmbedded, {}};
    fs::path folder = fs::u8path(name);
    // The name is tried as a path first, so a match relative to the working directory wins over
    // one in the skins folder.
    if (!fs::exists(folder / "skin.ini")) folder = skinsFolder / fs::u8path(name);
    if (!fs::exists(folder / "skin.ini")) throw std::runtime_error("no skin named " + name);
    return {labelOf(folder), folder};
}

void LoadSkin(const SkinChoice& choice, skin::TskSkinData& data, skin::TskCompressedStoredSkin& stored) {
    if (!choice.folder.empty()) {
        data.LoadFromFile(choice.folder / "skin.ini");
        return;
    }
    auto block = skin::DefaultSkinPackage();
    stored.SetCompressedData({block.begin(), block.end()});
    data.LoadCompressedStoredSkin(stored);
}

} // namespace skingallery
