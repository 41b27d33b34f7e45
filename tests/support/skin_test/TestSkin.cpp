/*
 * Collects a skin in memory and writes it out as a folder holding skin.ini and numbered bitmaps.
 * Pictures, controls, objects and section keys gather in separate lists through calls that can be
 * chained, and the disk is untouched until write runs. loadInto calls write first, and load goes
 * through loadInto, so a load reflects what was added up to that moment. Sections are written in
 * the order they were first named.
 */
#include "TestSkin.h"

#include "platform/gfx/Bmp.h"

#include <fstream>
#include <stdexcept>

namespace skin::test {

namespace gfx = platform::gfx;

std::string keyText(const gfx::Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

std::string keyText(const gfx::Point& p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

TestSkin::TestSkin(std::filesystem::path dir) : dir_(std::move(dir)) {
    // write puts out the picture, object and control lists when it meets these section names, so
    // they must exist even if the test adds no keys to them.
    for (const char* name : {"VERSION", "PICTURES", "FORMINFO", "SKINOBJECTS", "SKINCONTROLS"})
        sections_.push_back({name, {}});
    section("VERSION", {{"skinname", dir_.filename().string()}});
}

int TestSkin::addPicture(const gfx::Bitmap& picture) {
    pictures_.push_back(picture);
    // The index is the position in the list: the first picture gets 0 and is written as p0.bmp
    // under the key 0.
    return static_cast<int>(pictures_.size()) - 1;
}

int TestSkin::addPicture(const std::vector<std::string>& art, const skintest::Palette& palette) {
    return addPicture(skintest::fromArt(art, palette));
}

TestSkin::Section& TestSkin::sectionNamed(const std::string& name) {
    for (Section& s : sections_)
        if (s.name == name) return s;
    // The reference holds until the next section is added, which may move the vector's elements.
    return sections_.emplace_back(Section{name, {}});
}

TestSkin& TestSkin::section(const std::string& name, SkinKeys keys) {
    SkinKeys& to = sectionNamed(name).keys;
    // Keys are appended, not merged: a key given twice is written twice, in that order.
    to.insert(to.end(), keys.begin(), keys.end());
    return *this;
}

TestSkin& TestSkin::control(const std::string& name, const std::string& typeWord, SkinKeys keys) {
    controls_.push_back(name + ":" + typeWord);
    return section(name, std::move(keys));
}

TestSkin& TestSkin::object(const std::string& name, const std::string& typeWord, SkinKeys keys) {
    objects_.push_back(name + ":" + typeWord);
    return section(name, std::move(keys));
}

std::filesystem::path TestSkin::write() const {
    std::filesystem::create_directories(dir_);
    std::string ini;
    auto line = [&ini](const std::string& key, const std::string& value) {
        ini += key + "=" + value + "\r\n";
    };
    auto list = [&](const std::string& countKey, const std::vector<std::string>& entries) {
        line(countKey, std::to_string(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i)
            line(std::to_string(i), entries[i]);
    };
    std::vector<std::string> pictureNames;
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        pictureNames.push_back("p" + std::to_string(i) + ".bmp");
        gfx::saveBmpFile(pictures_[i], dir_ / pictureNames.back());
    }
    for (const Section& s : sections_) {
        ini += "[" + s.name + "]\r\n";
        if (s.name == "PICTURES") list("activepicturescount", pictureNames);
        if (s.name == "SKINOBJECTS") list("count", objects_);
        if (s.name == "SKINCONTROLS") list("count", controls_);
        for (const auto& [key, value] : s.keys)
            line(key, value);
    }
    std::filesystem::path file = dir_ / "skin.ini";
    // Binary mode keeps the \r\n line ends exactly as built above.
    std::ofstream out(file, std::ios::binary);
    out << ini;
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return file;
}

void TestSkin::loadInto(TskSkinData& data) const {
    data.LoadFromFile(write());
}

std::unique_ptr<TskSkinData> TestSkin::load() const {
    auto data = std::make_unique<TskSkinData>();
    loadInto(*data);
    return data;
}

} // namespace skin::test
