/*
 * Builds a small dialog with a drawn banner, a link, a version line and an OK button. The
 * constructor does the building in one pass: it dresses the form, places the controls and applies
 * the skin last. After that, OK sets the modal result and the link opens the enterprise's page.
 * The UrlOpener is held by reference and has to outlive the form.
 */
#include "TfrmAbout.h"

#include "SettingsTexts.h"
#include "ToolControls.h"

#include "client/core/ServiceEndpoints.h"
#include "client/core/Session.h"
#include "client/core/TDMCom.h"

#include "platform/controls/Image.h"
#include "platform/launch/UrlOpener.h"
#include "platform/ui/Canvas.h"
#include "skin/controls/TskSkinBevel.h"
#include "skin/controls/TskSkinStdLabel.h"

namespace client {

namespace tx = texts::settings;

namespace {

constexpr int kWidth = 250, kHeight = 190;
constexpr int kLogoHeight = 70;

// A speech bubble at the right of a band that darkens to the right.
platform::gfx::Bitmap AboutPicture() {
    using platform::gfx::rgb;
    platform::gfx::Bitmap picture(kWidth, kLogoHeight);
    platform::ui::Canvas canvas(picture);
    // Strips two pixels wide make the gradient; red falls from 90 at x = 0 to 41 at x = 248.
    for (int x = 0; x < kWidth; x += 2)
        canvas.fillRect({x, 0, x + 2, kLogoHeight}, rgb(90 - x / 5, 150 - x / 5, 220 - x / 6));
    // The bubble runs from 180 to 234, which leaves 16 pixels to the right edge.
    const int left = kWidth - 70;
    canvas.roundRect({left, 14, left + 54, 48}, 16, 16, rgb(255, 255, 255), rgb(255, 255, 255));
    // The tail's upper corners lie at 46, above the bubble's lower edge at 48, so the two white
    // shapes join.
    canvas.polygon({{left + 12, 46}, {left + 8, 58}, {left + 24, 46}}, rgb(255, 255, 255),
                   rgb(255, 255, 255));
    // The dots start at 194, 204 and 214, each five pixels square.
    for (int dot = 0; dot < 3; ++dot)
        canvas.fillRect({left + 14 + dot * 10, 29, left + 19 + dot * 10, 34}, rgb(60, 110, 190));
    return picture;
}

} // namespace

TfrmAbout::TfrmAbout(platform::ui::Component* owner, const ClientContext& context,
                     platform::launch::UrlOpener& urls)
    : Form(owner), urls_(urls) {
    using namespace platform;
    DressDialog(*this, "frmAbout", tx::kAboutCaption, ui::BorderStyle::Single);
    skin::TskSkinData& skin = context.dmCom.SkinData;

    imgLogo = Place<controls::Image>(*this, 0, 0, kWidth, kLogoHeight);
    imgLogo->setPicture(AboutPicture());
    auto* title = PlaceSkinned<skin::TskSkinStdLabel>(*this, skin, 16, 18, kWidth - 32, 34, "Quorvo");
    // Both flags go off because the title brings its own font and its own white colour for the
    // dark band.
    title->UseSkinFont = title->UseSkinColor = false;
    gfx::Font titleFont = title->font();
    titleFont.height = -28;
    titleFont.style = gfx::fsBold;
    titleFont.color = gfx::rgb(255, 255, 255);
    title->setFont(titleFont);

    lbWebSite = PlaceSkinned<skin::TskSkinStdLabel>(*this, skin, 20, kLogoHeight + 16, kWidth - 40, 16,
                                                    ServiceHostName(ServiceHost::Web));
    lbWebSite->UseSkinFont = lbWebSite->UseSkinColor = false;
    gfx::Font linkFont = lbWebSite->font();
    linkFont.style = gfx::fsUnderline;
    linkFont.color = gfx::rgb(0, 0, 255);
    lbWebSite->setFont(linkFont);
    lbWebSite->setCursor(ui::Cursor::HandPoint);
    lbWebSite->onClick = [this](ui::Component&) { lbWebSiteClick(); };

    lbVersion =
        PlaceSkinned<skin::TskSkinStdLabel>(*this, skin, 20, kLogoHeight + 42, kWidth - 40, 16, tx::kVersion);

    // The line's top is at 146, ten pixels above the button's at 156.
    bvlLine = PlaceSkinned<skin::TskSkinBevel>(*this, skin, 8, kHeight - 44, kWidth - 16, 2);
    btnOK = PlaceButton(*this, skin, kWidth - 85, kHeight - 34, 75, 25, tx::kOK,
                        [this] { setModalResult(ui::mrOk); });
    btnOK->SetDefault(true);

    skinForm = SkinTheForm(*this, skin, kWidth, kHeight, {skin::biSystemMenu});
}

void TfrmAbout::lbWebSiteClick() {
    // The address is put together at the click, so it uses the enterprise id the session holds at
    // that moment.
    urls_.open(ServiceURL(ServiceHost::Web, std::string(endpoint::HomePage) + SessionUser.EprID));
}

} // namespace client
