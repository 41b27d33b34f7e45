#pragma once

// The default skin the client carries: the stored package block (the
// "CompressedData" of a TskCompressedStoredSkin), made at build time from
// the skin folder installed as Skins/默认风格.

#include <cstdint>
#include <span>

namespace skin {

std::span<const std::uint8_t> DefaultSkinPackage();

} // namespace skin
