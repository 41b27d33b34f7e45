#pragma once

// A whole skin, pictures and text, carried as one compressed block so that a
// program can ship a skin without files. Packing and importing are the
// design-time operations that fill the block.

#include "platform/ui/Component.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace skin {

class TskCompressedStoredSkin : public platform::ui::Component {
public:
    explicit TskCompressedStoredSkin(platform::ui::Component* owner = nullptr) : Component(owner) {}

    // Names of the files the block came from (name part only) and free text.
    std::string FileName, CompressedFileName, Description;

    const std::vector<std::uint8_t>& CompressedData() const { return block_; }
    void SetCompressedData(std::vector<std::uint8_t> block) { block_ = std::move(block); }
    bool IsEmpty() const { return block_.empty(); }

    // The inflated package; SkinError when the block is corrupt or too large.
    std::vector<std::uint8_t> DecompressTo() const;

    // Packs the skin of that skin.ini with its pictures; false, with the block
    // unchanged, when the file is no skin description. A picture that cannot
    // be read raises an error and also leaves the block as it was.
    bool PackSkinFile(const std::filesystem::path& skinIni);

    // Takes the block from a compressed skin file (int32 version, int32 size,
    // size bytes); a version above 3 leaves the block empty. SkinError for a
    // file that cannot be read or a size that does not fit it.
    void ImportCompressedFile(const std::filesystem::path& path);

private:
    std::vector<std::uint8_t> block_;
};

} // namespace skin
