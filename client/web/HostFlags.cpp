/*
 * Turns sets of browser options into the 32-bit masks of the MSHTML host interface. Two switches
 * give each option its bit, and two functions add up the bits of a set. Since a set holds no
 * duplicates and no two options of one enum share a bit, adding equals a bitwise OR. TBrowserHost
 * uses the sums as its flags and the single values to test them.
 */
#include "HostFlags.h"

namespace client {

// The bits are written out because they don't follow from the enumerators' positions: after
// 0x40000 they jump to 0x10000000. A value outside the enum gives 0, which adds nothing to a sum.
std::uint32_t DownloadControlValue(TDownloadControlOption option) {
    using enum TDownloadControlOption;
    switch (option) {
    case DLCTL_DLIMAGES:
        return 0x10;
    case DLCTL_VIDEOS:
        return 0x20;
    case DLCTL_BGSOUNDS:
        return 0x40;
    case DLCTL_NO_SCRIPTS:
        return 0x80;
    case DLCTL_NO_JAVA:
        return 0x100;
    case DLCTL_NO_RUNACTIVEXCTLS:
        return 0x200;
    case DLCTL_NO_DLACTIVEXCTLS:
        return 0x400;
    case DLCTL_DOWNLOADONLY:
        return 0x800;
    case DLCTL_NO_FRAMEDOWNLOAD:
        return 0x1000;
    case DLCTL_RESYNCHRONIZE:
        return 0x2000;
    case DLCTL_PRAGMA_NO_CACHE:
        return 0x4000;
    case DLCTL_NO_BEHAVIORS:
        return 0x8000;
    case DLCTL_NO_METACHARSET:
        return 0x10000;
    case DLCTL_URL_ENCODING_DISABLE_UTF8:
        return 0x20000;
    case DLCTL_URL_ENCODING_ENABLE_UTF8:
        return 0x40000;
    case DLCTL_FORCEOFFLINE:
        return 0x10000000;
    case DLCTL_NO_CLIENTPULL:
        return 0x20000000;
    case DLCTL_SILENT:
        return 0x40000000;
    case DLCTL_OFFLINE:
        return 0x80000000;
    }
    return 0;
}

// Here too the position does not give the bit: 0x8000 is passed over between
// ENABLE_FORMS_AUTOCOMPLETE and ENABLE_INPLACE_NAVIGATION. A new enumerator needs its own case, or
// it counts as 0.
std::uint32_t UserInterfaceValue(TUserInterfaceOption option) {
    using enum TUserInterfaceOption;
    switch (option) {
    case DIALOG:
        return 0x1;
    case DISABLE_HELP_MENU:
        return 0x2;
    case NO3DBORDER:
        return 0x4;
    case SCROLL_NO:
        return 0x8;
    case DISABLE_SCRIPT_INACTIVE:
        return 0x10;
    case OPENNEWWIN:
        return 0x20;
    case DISABLE_OFFSCREEN:
        return 0x40;
    case FLAT_SCROLLBAR:
        return 0x80;
    case DIV_BLOCKDEFAULT:
        return 0x100;
    case ACTIVATE_CLIENTHIT_ONLY:
        return 0x200;
    case OVERRIDEBEHAVIORFACTORY:
        return 0x400;
    case CODEPAGELINKEDFONTS:
        return 0x800;
    case URL_ENCODING_DISABLE_UTF8:
        return 0x1000;
    case URL_ENCODING_ENABLE_UTF8:
        return 0x2000;
    case ENABLE_FORMS_AUTOCOMPLETE:
        return 0x4000;
    case ENABLE_INPLACE_NAVIGATION:
        return 0x10000;
    case IME_ENABLE_RECONVERSION:
        return 0x20000;
    case THEME:
        return 0x40000;
    case NOTHEME:
        return 0x80000;
    case NOPICS:
        return 0x100000;
    case NO3DOUTERBORDER:
        return 0x200000;
    }
    return 0;
}

std::uint32_t DownloadControlFlags(const TDownloadControlOptions& options) {
    std::uint32_t sum = 0;
    // Images, videos and sounds together give 0x10 + 0x20 + 0x40 = 0x70.
    for (TDownloadControlOption option : options)
        sum += DownloadControlValue(option);
    return sum;
}

std::uint32_t HostInfoFlags(const TUserInterfaceOptions& options, bool hideBorders, bool hideScrollBars) {
    std::uint32_t sum = 0;
    for (TUserInterfaceOption option : options)
        sum += UserInterfaceValue(option);
    const std::uint32_t borders = UserInterfaceValue(TUserInterfaceOption::NO3DBORDER) |
                                  UserInterfaceValue(TUserInterfaceOption::NO3DOUTERBORDER);
    const std::uint32_t scrollBars = UserInterfaceValue(TUserInterfaceOption::SCROLL_NO);
    // The booleans come last so that they override the set. SCROLL_NO and THEME sum to 0x40008;
    // hideBorders true makes that 0x24000C, and hideScrollBars false then clears 0x8, leaving
    // 0x240004.
    sum = hideBorders ? sum | borders : sum & ~borders;
    return hideScrollBars ? sum | scrollBars : sum & ~scrollBars;
}

} // namespace client
