#pragma once

// Small pictures of the demo web host, made as GIF files.

#include <cstdint>
#include <string>

namespace fixture {

// A `size` × `size` GIF: a smiling disc of colour 0xRRGGBB on white.
std::string smileyGif(std::uint32_t rgb, int size);

} // namespace fixture
