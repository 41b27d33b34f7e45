#pragma once

// Collects a skin being generated, pictures and descriptions, and writes it
// as a skin folder: skin.ini (GBK, CR LF) and one 24-bit bitmap per picture.

#include "skin/data/DescriptionLists.h"

#include "platform/gfx/Bitmap.h"
#include "platform/ini/IniText.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace skingen {

using platform::gfx::Bitmap;
using platform::ini::IniText;

class SkinWriter {
public:
    // The global sections ("VERSION", "FORMINFO", "POPUPWINDOW" and the rest)
    // are written here directly, in the order they should appear in the file.
    IniText& ini() { return ini_; }
    // Writes "PICTURES" with the pictures added so far.
    void writePictures();

    // The frame picture and the one for inactive forms.
    void setFramePictures(std::string name, Bitmap active, std::string inactiveName, Bitmap inactive);
    // The frame's mask: black pixels are inside the window.
    void setMaskPicture(std::string name, Bitmap mask);
    // A numbered picture; returns its index.
    int addPicture(std::string name, Bitmap picture);

    // A description with its defaults, listed under `typeWord`; the caller
    // fills in its fields before save().
    template <class D> D& control(std::string name, std::string typeWord) {
        return add<D>(controls_, std::move(name), std::move(typeWord));
    }
    template <class D> D& object(std::string name, std::string typeWord) {
        return add<D>(objects_, std::move(name), std::move(typeWord));
    }

    // Writes the two lists and every description into the INI text, then
    // the folder (created when missing).
    void save(const std::filesystem::path& folder);

private:
    template <class Base> struct Entry {
        std::string typeWord;
        std::unique_ptr<Base> description;
    };
    template <class D, class Base>
    D& add(std::vector<Entry<Base>>& list, std::string name, std::string typeWord) {
        auto description = skin::MakeDefaultDescription<D>(std::move(name));
        D& result = *description;
        list.push_back({std::move(typeWord), std::move(description)});
        return result;
    }
    template <class Base> void writeList(const std::string& section, std::vector<Entry<Base>>& list);

    IniText ini_;
    std::string frameName_, inactiveFrameName_, maskName_;
    Bitmap frame_, inactiveFrame_, mask_;
    std::vector<std::pair<std::string, Bitmap>> pictures_;
    std::vector<Entry<skin::TskDataSkinObject>> objects_;
    std::vector<Entry<skin::TskDataSkinControl>> controls_;
};

} // namespace skingen
