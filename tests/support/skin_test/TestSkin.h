#pragma once

// Skins that describe themselves in the test that uses them: numbered
// pictures drawn as pixel art, control and object descriptions of any type
// word with the keys the test gives, and any other section. The skin is
// written as a skin folder and loaded as the program loads one.

#include "PixelArt.h"

#include "skin/data/TskSkinData.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace skin::test {

// The keys of one section, in order.
using SkinKeys = std::vector<std::pair<std::string, std::string>>;

// Values as skin.ini writes them: "1,2,3,4" and "5,6".
std::string keyText(const platform::gfx::Rect& rect);
std::string keyText(const platform::gfx::Point& point);

class TestSkin {
public:
    explicit TestSkin(std::filesystem::path dir);

    // Index of the picture in the skin's numbered list ("pictureindex").
    int addPicture(const platform::gfx::Bitmap& picture);
    int addPicture(const std::vector<std::string>& art, const skintest::Palette& palette = {});
    const platform::gfx::Bitmap& picture(int index) const {
        return pictures_.at(static_cast<std::size_t>(index));
    }

    // An entry "name:typeword" of SKINCONTROLS or SKINOBJECTS with its section.
    TestSkin& control(const std::string& name, const std::string& typeWord, SkinKeys keys = {});
    TestSkin& object(const std::string& name, const std::string& typeWord, SkinKeys keys = {});
    // Keys of any other section ("FORMINFO", "SKINCOLORS", "POPUPWINDOW" ...), added to what it has.
    TestSkin& section(const std::string& name, SkinKeys keys);

    const std::filesystem::path& dir() const { return dir_; }
    // Writes skin.ini and the pictures; answers the path of skin.ini.
    std::filesystem::path write() const;
    // Writes the skin and loads it, with the skin messages to every form.
    void loadInto(TskSkinData& data) const;
    std::unique_ptr<TskSkinData> load() const;

private:
    struct Section {
        std::string name;
        SkinKeys keys;
    };
    Section& sectionNamed(const std::string& name);

    std::filesystem::path dir_;
    std::vector<platform::gfx::Bitmap> pictures_;
    std::vector<std::string> controls_, objects_;
    std::vector<Section> sections_;
};

} // namespace skin::test
