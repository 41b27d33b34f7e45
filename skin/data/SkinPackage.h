#pragma once

// The stored skin package: a zlib stream (level 9) of
//   int32 version (3 when written; below 4 accepted)
//   frame picture, inactive frame picture, mask: flag byte 1 = none,
//     0 = a bitmap file follows (version 2 has two more, thrown away)
//   int32 n, then n bitmap files: the numbered pictures
//   the skin.ini text, lines ended by CR LF, to the end.
// Integers are little-endian; each bitmap file is as long as its header says.
// Every count and length is checked against the bytes that are left.

#include "SkinValues.h"

#include "platform/gfx/Bitmap.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace skin {

using platform::gfx::Bitmap;

constexpr std::size_t kMaxInflatedSkinSize = std::size_t{64} << 20;
constexpr int kSkinPackageVersion = 3;

struct SkinPackage {
    Bitmap Picture, InActivePicture, MaskPicture; // empty: none
    std::vector<Bitmap> ActivePictures;
    std::string Text;
};

std::vector<std::uint8_t> CompressSkinBlock(std::span<const std::uint8_t> data);
// SkinError for a stream that is corrupt, cut short or inflates past `limit`.
std::vector<std::uint8_t> InflateSkinBlock(std::span<const std::uint8_t> block,
                                           std::size_t limit = kMaxInflatedSkinSize);

// The package in inflated form; nullopt for a version of 4 or more, which
// this reader does not know. SkinError for anything malformed.
std::optional<SkinPackage> ParseSkinPackage(std::span<const std::uint8_t> data);
// Version 3, every picture as a 24-bit bitmap file.
std::vector<std::uint8_t> BuildSkinPackage(const SkinPackage& package);

} // namespace skin
