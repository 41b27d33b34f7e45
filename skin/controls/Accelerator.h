#pragma once

// The access key of a caption: the character after a single "&".

#include <string_view>

namespace skin {

// Whether the key is the caption's access key, letters in either case.
bool IsAccel(unsigned char key, std::string_view caption);

} // namespace skin
