/*
 * Collects pictures and descriptions in memory and turns them into a skin folder of bitmaps and a
 * skin.ini. writePictures has to run after the last addPicture and before save, because save
 * stores the bitmaps but does not list them in the ini text.
 */
#include "SkinWriter.h"

#include "platform/gfx/Bmp.h"

#include <fstream>
#include <stdexcept>

namespace skingen {

void SkinWriter::setFramePictures(std::string name, Bitmap active, std::string inactiveName,
                                  Bitmap inactive) {
    frameName_ = std::move(name);
    frame_ = std::move(active);
    inactiveFrameName_ = std::move(inactiveName);
    inactiveFrame_ = std::move(inactive);
}

void SkinWriter::setMaskPicture(std::string name, Bitmap mask) {
    maskName_ = std::move(name);
    mask_ = std::move(mask);
}

int SkinWriter::addPicture(std::string name, Bitmap picture) {
    pictures_.emplace_back(std::move(name), std::move(picture));
    // The position in the list, which writePictures uses as the key. Pictures are only appended
    // here, so indices given out earlier stay valid.
    return static_cast<int>(pictures_.size()) - 1;
}

template <class Base> void SkinWriter::writeList(const std::string& section, std::vector<Entry<Base>>& list) {
    // The keys run from 0 to count - 1, and each value is the name and the type word joined by a
    // colon.
    ini_.writeInteger(section, "count", static_cast<int>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i)
        ini_.writeString(section, std::to_string(i), list[i].description->IDName + ":" + list[i].typeWord);
}

void SkinWriter::writePictures() {
    ini_.writeString("PICTURES", "picture", frameName_);
    ini_.writeString("PICTURES", "inactivepicture", inactiveFrameName_);
    ini_.writeString("PICTURES", "mask", maskName_);
    ini_.writeInteger("PICTURES", "activepicturescount", static_cast<int>(pictures_.size()));
    for (std::size_t i = 0; i < pictures_.size(); ++i)
        ini_.writeString("PICTURES", std::to_string(i), pictures_[i].first);
}

void SkinWriter::save(const std::filesystem::path& folder) {
    writeList("SKINOBJECTS", objects_);
    writeList("SKINCONTROLS", controls_);
    for (auto& entry : objects_)
        entry.description->SaveToIni(ini_);
    for (auto& entry : controls_)
        entry.description->SaveToIni(ini_);

    // The folder has to exist before the first file is written; one that is already there is no
    // error.
    std::filesystem::create_directories(folder);
    platform::gfx::saveBmpFile(frame_, folder / frameName_);
    platform::gfx::saveBmpFile(inactiveFrame_, folder / inactiveFrameName_);
    // The mask is optional: without a name there is no file to write.
    if (!maskName_.empty()) platform::gfx::saveBmpFile(mask_, folder / maskName_);
    for (const auto& [name, picture] : pictures_)
        platform::gfx::saveBmpFile(picture, folder / name);
    // Binary mode keeps the line ends as given; text mode on Windows would turn each "\r\n" into
    // "\r\r\n".
    std::ofstream out(folder / "skin.ini", std::ios::binary | std::ios::trunc);
    out << ini_.text("\r\n");
    // Flushing first brings out errors still held back by buffering, and a failed open is caught
    // here as well.
    if (!out.flush()) throw std::runtime_error("cannot write " + (folder / "skin.ini").string());
}

} // namespace skingen
