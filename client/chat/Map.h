#pragma once

// The map window: one for the whole run, over the program's own "map.htm",
// whose script function showAddress(address, info) shows a place.

#include "client/forms/ClientContext.h"

#include "platform/ui/Form.h"

#include <optional>
#include <string>
#include <utility>

namespace platform::controls {
class Edit;
}
namespace platform::launch {
class UrlOpener;
}
namespace platform::web {
class BrowserControl;
}
namespace skin {
class TskSkinForm;
class TskSkinPanel;
class TskSkinSpeedButton;
class TskSkinStdLabel;
} // namespace skin

namespace client {

class TfrmMap : public platform::ui::Form {
public:
    // Opens "map.htm" of the program folder. Links the page opens in a new
    // window go to `opener`.
    TfrmMap(platform::ui::Component* owner, const ClientContext& context,
            platform::launch::UrlOpener& opener);
    ~TfrmMap() override;

    void LoadMap(const std::string& url);
    // Shows the trimmed address with its info HTML on the page, once the page
    // is loaded; both reach the page as string values. An empty address does nothing.
    void ShowAddress(const std::string& address, const std::string& info);

    skin::TskSkinForm* skinForm = nullptr;
    skin::TskSkinPanel* pnTop = nullptr;
    skin::TskSkinStdLabel* lbAddr = nullptr;
    platform::controls::Edit* edtAddr = nullptr;
    skin::TskSkinSpeedButton* btnLocate = nullptr;
    platform::web::BrowserControl* WB = nullptr;

    void btnLocateClick();

private:
    void WBLoaded(bool mainFrame);

    bool loaded_ = false;
    std::optional<std::pair<std::string, std::string>> waiting_;
};

// The one map window, made at the first call (owned by the application).
TfrmMap& GetMapForm(const ClientContext& context, platform::launch::UrlOpener& opener);

} // namespace client
