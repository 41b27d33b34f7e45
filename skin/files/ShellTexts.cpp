/*
 * Looks a text up by key in the skin's string data, or in a built-in table made on first use.
 */
#include "ShellTexts.h"

#include "skin/data/TskSkinData.h"

namespace skin {

std::string ShellText(const TskSkinData* skinData, std::string_view key) {
    if (skinData && skinData->ResourceStrData()) return skinData->ResourceStrData()->GetResStr(key);
    static const TskResourceStrData builtIn;
    return builtIn.GetResStr(key);
}

} // namespace skin
