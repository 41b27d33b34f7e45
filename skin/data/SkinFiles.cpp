#include "SkinFiles.h"

#include "SkinValues.h"

#include "platform/paths/InsideFolder.h"
#include "platform/text/Gbk.h"

#include <algorithm>

namespace skin {

namespace fs = std::filesystem;

namespace {

// The entry of `dir` named `part` without regard to ASCII case, or `part` itself.
fs::path matchCase(const fs::path& dir, const std::string& part) {
    std::error_code ec;
    if (fs::exists(dir / part, ec)) return dir / part;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (platform::text::equalsNoCase(it->path().filename().string(), part)) return it->path();
    return dir / part;
}

} // namespace

fs::path FindSkinFile(const fs::path& folder, std::string_view name) {
    std::string native = platform::text::gbkToUtf8(name);
    std::replace(native.begin(), native.end(), '\\', '/');
    auto outside = [&] { return SkinError("Picture \"" + native + "\" lies outside the skin folder"); };
    fs::path result = folder;
    std::size_t start = 0;
    while (start <= native.size()) {
        std::size_t end = std::min(native.find('/', start), native.size());
        std::string part = native.substr(start, end - start);
        if (part == "..") throw outside();
        if (!part.empty() && part != ".") result = matchCase(result, part);
        start = end + 1;
    }
    // A link inside the folder may still point out of it. A name of nothing
    // but separators is the folder itself, which opening reports.
    if (result != folder && !platform::paths::resolveInside(folder, result)) throw outside();
    return result;
}

} // namespace skin
