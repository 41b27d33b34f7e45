#pragma once

// The flag values the browser host answers with: the ambient download-control
// value and the host-information flags, each the sum of its members' values.

#include <cstdint>
#include <set>

namespace client {

enum class TDownloadControlOption {
    DLCTL_DLIMAGES,
    DLCTL_VIDEOS,
    DLCTL_BGSOUNDS,
    DLCTL_NO_SCRIPTS,
    DLCTL_NO_JAVA,
    DLCTL_NO_RUNACTIVEXCTLS,
    DLCTL_NO_DLACTIVEXCTLS,
    DLCTL_DOWNLOADONLY,
    DLCTL_NO_FRAMEDOWNLOAD,
    DLCTL_RESYNCHRONIZE,
    DLCTL_PRAGMA_NO_CACHE,
    DLCTL_NO_BEHAVIORS,
    DLCTL_NO_METACHARSET,
    DLCTL_URL_ENCODING_DISABLE_UTF8,
    DLCTL_URL_ENCODING_ENABLE_UTF8,
    DLCTL_FORCEOFFLINE,
    DLCTL_NO_CLIENTPULL,
    DLCTL_SILENT,
    DLCTL_OFFLINE,
};
using TDownloadControlOptions = std::set<TDownloadControlOption>;

enum class TUserInterfaceOption {
    DIALOG,
    DISABLE_HELP_MENU,
    NO3DBORDER,
    SCROLL_NO,
    DISABLE_SCRIPT_INACTIVE,
    OPENNEWWIN,
    DISABLE_OFFSCREEN,
    FLAT_SCROLLBAR,
    DIV_BLOCKDEFAULT,
    ACTIVATE_CLIENTHIT_ONLY,
    OVERRIDEBEHAVIORFACTORY,
    CODEPAGELINKEDFONTS,
    URL_ENCODING_DISABLE_UTF8,
    URL_ENCODING_ENABLE_UTF8,
    ENABLE_FORMS_AUTOCOMPLETE,
    ENABLE_INPLACE_NAVIGATION,
    IME_ENABLE_RECONVERSION,
    THEME,
    NOTHEME,
    NOPICS,
    NO3DOUTERBORDER,
};
using TUserInterfaceOptions = std::set<TUserInterfaceOption>;

std::uint32_t DownloadControlValue(TDownloadControlOption option);
std::uint32_t UserInterfaceValue(TUserInterfaceOption option);

// 0 for the empty set.
std::uint32_t DownloadControlFlags(const TDownloadControlOptions& options);

// The options' sum; the two booleans add their flags when true and take
// them away when false, whatever the options say.
std::uint32_t HostInfoFlags(const TUserInterfaceOptions& options, bool hideBorders, bool hideScrollBars);

} // namespace client
