// Fuzzes the reading of skin.ini text: value syntax, global sections and both
// description lists, and writing every description back.

#include "skin/data/SkinContent.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    skin::IniText ini(std::string_view(reinterpret_cast<const char*>(data), size));
    skin::SkinContent content;
    try {
        skin::ReadSkinNames(ini, content);
        skin::ReadSkinLayout(ini, content);
    } catch (const skin::SkinError&) {
        return 0;
    }
    skin::IniText out;
    for (auto& c : content.CtrlList)
        c->SaveToIni(out);
    for (auto& o : content.ObjectList)
        o->SaveToIni(out);
    return 0;
}
