#pragma once

// The browser control of the client's page windows with its host side: what
// the page may download and show, its context menu, script dialogs and
// errors, close requests, refresh and the user-agent token. The flag values
// are computed and held as the host answers them; the engine applies what it
// has: pictures, scripts, scroll bars, the context menu.

#include "HostFlags.h"

#include "platform/ui/Measurement.h"
#include "platform/web/BrowserControl.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace client {

enum class TPrintOrientation { poPortrait, poLandscape };

struct TMargins {
    double Left = 0.75;
    double Right = 0.75;
    double Top = 0.75;
    double Bottom = 0.75;
};

// Held for the page-setup dialog, which the engine does not have.
struct TPrintOptions {
    TMargins Margins;
    // Of the margins: the user's, taken from the locale when the host is made.
    platform::ui::MeasurementUnit Unit = platform::ui::MeasurementUnit::Millimetres;
    std::string Header = "&w&b\xD2\xB3\xC2\xEB\xA3\xAC&p/&P";
    std::string Footer = "&u&b&d";
    std::string HTMLHeader = "<HTML></HTML>";
    TPrintOrientation Orientation = TPrintOrientation::poPortrait;
};

class TBrowserHost : public platform::web::BrowserControl {
public:
    TBrowserHost(platform::ui::Component* owner, std::filesystem::path programFolder,
                 platform::launch::UrlOpener& opener);

    const TDownloadControlOptions& DownloadOptions() const { return downloadOptions_; }
    void SetDownloadOptions(TDownloadControlOptions options);
    const TUserInterfaceOptions& UserInterfaceOptions() const { return userInterfaceOptions_; }
    void SetUserInterfaceOptions(TUserInterfaceOptions options);
    bool HideBorders() const { return hideBorders_; }
    void SetHideBorders(bool hide);
    bool HideScrollBars() const { return hideScrollBars_; }
    void SetHideScrollBars(bool hide);
    bool DisableRightClickMenu() const { return disableRightClickMenu_; }
    void SetDisableRightClickMenu(bool disable);
    // Dialogs of the page carry the application title as caption.
    bool ReplaceCaption() const { return replaceCaption_; }
    void SetReplaceCaption(bool replace);
    const std::string& UserAgent() const { return userAgent_; }
    void SetUserAgent(std::string token);

    // Held only: the desktop has no shell DDE, no help viewer of this kind
    // and no page-setup dialog, and floating-point exceptions stay masked.
    bool EnableDDE = false;
    bool fpExceptions = true;
    std::string HelpFile;
    TPrintOptions PrintOptions;

    // How long GetDocument waits for a page.
    std::chrono::milliseconds DocumentTimeout{30000};

    // The values the host answers with (after OnGetHostInfo).
    std::uint32_t HostInfo() const { return hostInfo_; }
    std::uint32_t DownloadControl() const { return downloadControl_; }

    // May set canClose to false to refuse the page's request to close the
    // window; otherwise the form that holds the host closes.
    std::function<void(bool& canClose)> OnCloseQuery;
    // True: handled, no menu.
    std::function<bool(int x, int y)> OnShowContextMenu;
    // May change the host-information flags before they are applied.
    std::function<void(std::uint32_t& flags)> OnGetHostInfo;
    // Before every reload, Refresh's and the engine's own; true: the
    // refresh is handled and the page is not reloaded.
    std::function<bool()> OnRefresh;
    std::function<void(const platform::web::ScriptError& error)> OnScriptError;

    // Navigates to a URL.
    void Go(std::string_view url);
    void Refresh();
    // Handles events until the page has loaded, for at most DocumentTimeout;
    // the view to work on, or std::runtime_error when the page did not load.
    platform::web::BrowserView& GetDocument();

private:
    // Recomputes the flags and hands the engine what it can apply.
    void applyFlags();

    TDownloadControlOptions downloadOptions_{TDownloadControlOption::DLCTL_DLIMAGES,
                                             TDownloadControlOption::DLCTL_VIDEOS,
                                             TDownloadControlOption::DLCTL_BGSOUNDS};
    TUserInterfaceOptions userInterfaceOptions_;
    bool hideBorders_ = false;
    bool hideScrollBars_ = false;
    bool disableRightClickMenu_ = false;
    bool replaceCaption_ = false;
    std::string userAgent_;
    std::uint32_t hostInfo_ = 0;
    std::uint32_t downloadControl_ = 0;
};

} // namespace client
