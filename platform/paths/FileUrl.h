#pragma once

// A local file as a URL that documents can reference: "file://" and the
// absolute path, percent-encoded where a URL needs it.

#include <filesystem>
#include <string>

namespace platform::paths {

// ASCII only, so it stands unchanged in GBK text and in HTML attributes.
std::string fileUrl(const std::filesystem::path& file);

} // namespace platform::paths
