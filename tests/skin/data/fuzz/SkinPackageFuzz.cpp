// Fuzzes the stored skin package. The first byte picks the layer: 0 reads the
// rest as an inflated package, anything else as the compressed block that a
// skin data object loads.

#include "skin/data/SkinPackage.h"
#include "skin/data/TskSkinData.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::span<const std::uint8_t> rest(data + 1, size - 1);
    try {
        if (data[0] == 0) {
            if (auto package = skin::ParseSkinPackage(rest)) {
                skin::IniText ini(package->Text);
                skin::SkinContent content;
                skin::ReadSkinNames(ini, content);
                skin::ReadSkinLayout(ini, content);
            }
        } else {
            skin::TskSkinData skinData;
            skin::TskCompressedStoredSkin package;
            package.SetCompressedData({rest.begin(), rest.end()});
            skinData.LoadCompressedStoredSkin(package);
        }
    } catch (const skin::SkinError&) {
    }
    return 0;
}
