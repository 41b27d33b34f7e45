#pragma once

// The service pages window: one browser host under a small tool bar (back,
// forward, refresh) and a notice while a page opens. Openers create it,
// open a page, show it modally and release it.

#include "client/forms/ClientContext.h"

#include "platform/ui/Form.h"

#include <string>
#include <string_view>

namespace platform::controls {
class Panel;
}
namespace platform::launch {
class UrlOpener;
}
namespace platform::web {
struct Navigation;
}
namespace skin {
class TskSkinForm;
class TskSkinPanel;
class TskSkinSpeedButton;
} // namespace skin

namespace client {

class TBrowserHost;

class TfrmBrowser : public platform::ui::Form {
public:
    // Pages opened with a target and downloads go to `opener`.
    TfrmBrowser(platform::ui::Component* owner, const ClientContext& context,
                platform::launch::UrlOpener& opener);

    skin::TskSkinForm* skinForm = nullptr;
    skin::TskSkinPanel* pnTop = nullptr;
    skin::TskSkinSpeedButton* ToolbtnBack = nullptr;
    skin::TskSkinSpeedButton* ToolBtnForward = nullptr;
    skin::TskSkinSpeedButton* ToolBtnRefresh = nullptr;
    TBrowserHost* WB = nullptr;
    platform::controls::Panel* pnTips = nullptr;

    void OpenURL(std::string_view url);
    // The page through the service's loader pages, signed for the session's
    // operator; the window's caption becomes `title`.
    void OpenSubPage(std::string_view path, std::string_view title);
    void OpenSubPageBh(std::string_view path, int bh, std::string_view title);
    void OpenLeftPage(std::string_view path, int lw, std::string_view title);
    void StopIfBusy();

    void ToolbtnBackClick();
    void ToolBtnForwardClick();
    void ToolBtnRefreshClick();
    void WBBeforeNavigate2(platform::web::Navigation& navigation);
    void WBDocumentComplete();

private:
    void FormCreate();
    skin::TskSkinSpeedButton* toolButton(int left, const char* caption, void (TfrmBrowser::*click)());
};

} // namespace client
