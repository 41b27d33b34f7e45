#pragma once

// File names inside a skin were written on Windows: "\" separates folders and
// case does not matter there. These helpers find the file on this system.

#include <filesystem>
#include <string_view>

namespace skin {

// The file `name` (GBK, as written in skin.ini) inside `folder`: each "\"
// becomes a separator, and a part that does not exist as written matches an
// entry whose name differs only in ASCII case. A file that cannot be found
// gives the path as written, so that opening it reports the name. A name
// that leads out of the folder, by ".." or by a link, raises SkinError.
std::filesystem::path FindSkinFile(const std::filesystem::path& folder, std::string_view name);

} // namespace skin
