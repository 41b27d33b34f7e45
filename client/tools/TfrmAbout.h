#pragma once

// The about box: the program's picture, the service's web address as a
// link to the enterprise's home page, and the version.

#include "client/forms/ClientContext.h"

#include "platform/ui/Form.h"

namespace platform::controls {
class Image;
}
namespace platform::launch {
class UrlOpener;
}

namespace skin {
class TskSkinBevel;
class TskSkinButton;
class TskSkinForm;
class TskSkinStdLabel;
} // namespace skin

namespace client {

class TfrmAbout : public platform::ui::Form {
public:
    TfrmAbout(platform::ui::Component* owner, const ClientContext& context,
              platform::launch::UrlOpener& urls);

    skin::TskSkinForm* skinForm = nullptr;
    platform::controls::Image* imgLogo = nullptr;
    skin::TskSkinStdLabel* lbWebSite = nullptr;
    skin::TskSkinStdLabel* lbVersion = nullptr;
    skin::TskSkinBevel* bvlLine = nullptr;
    skin::TskSkinButton* btnOK = nullptr;

    void lbWebSiteClick();

private:
    platform::launch::UrlOpener& urls_;
};

} // namespace client
