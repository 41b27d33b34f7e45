/*
 * Runs the single map window: an address box and button above a browser view that shows the
 * program's map page. Addresses arrive from the button or from other code through ShowAddress,
 * which calls the page's script. A script call needs a loaded page, so loaded_ and waiting_ hold
 * an early address back until WBLoaded reports the main frame.
 */
#include "Map.h"

#include "PageView.h"

#include "client/core/Session.h"
#include "client/core/TDMCom.h"
#include "client/forms/Skinned.h"
#include "client/text/TextCut.h"

#include "platform/controls/Edit.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Application.h"
#include "platform/web/BrowserControl.h"
#include "skin/controls/TskSkinPanel.h"
#include "skin/controls/TskSkinSpeedButton.h"
#include "skin/controls/TskSkinStdLabel.h"
#include "skin/forms/TskSkinForm.h"

namespace client {

namespace {

constexpr int kWidth = 570, kHeight = 509, kTopHeight = 34;
// 地图定位
constexpr const char* kMapCaption = "\xB5\xD8\xCD\xBC\xB6\xA8\xCE\xBB";
// 输入地址
constexpr const char* kAddressLabel = "\xCA\xE4\xC8\xEB\xB5\xD8\xD6\xB7  ";
// 定位
constexpr const char* kLocate = "\xB6\xA8\xCE\xBB";

// Set by GetMapForm and cleared by the destructor, so a call after the window is gone makes a new
// one.
TfrmMap* theMap = nullptr;

} // namespace

TfrmMap::TfrmMap(platform::ui::Component* owner, const ClientContext& context,
                 platform::launch::UrlOpener& opener)
    : Form(owner) {
    using namespace platform;
    setName("frmMap");
    setCaption(kMapCaption);
    setBorderStyle(ui::BorderStyle::Dialog);
    setBorderIcons(ui::biSystemMenu);
    setFormStyle(ui::FormStyle::StayOnTop);
    setClientSize(kWidth, kHeight);
    skin::TskSkinData& skin = context.dmCom.SkinData;

    pnTop = PlaceSkinned<skin::TskSkinPanel>(*this, skin, 0, 0, kWidth, kTopHeight);
    pnTop->setAlign(ui::Align::Top);
    lbAddr = PlaceSkinned<skin::TskSkinStdLabel>(*pnTop, skin, 8, 10, 0, 16, kAddressLabel);
    lbAddr->setAutoSize(true);
    edtAddr = Place<controls::Edit>(*pnTop, 80, 6, 390, 21);
    btnLocate = PlaceSkinned<skin::TskSkinSpeedButton>(*pnTop, skin, 480, 4, 75, 25, kLocate);
    btnLocate->onClick = [this](ui::Component&) { btnLocateClick(); };

    WB = PlacePageView(*this, kTopHeight, opener);
    // Set before LoadMap starts the page, so the end of loading is not missed.
    WB->view().onLoaded = [this](bool mainFrame) { WBLoaded(mainFrame); };

    skinForm = SkinTheForm(*this, skin, kWidth, kHeight, {skin::biSystemMenu});
    LoadMap(platform::text::utf8ToGbk((AppDir / "map.htm").native()));
}

TfrmMap::~TfrmMap() {
    if (theMap == this) theMap = nullptr;
}

void TfrmMap::LoadMap(const std::string& url) {
    // Until the new page reports in, addresses wait instead of going to the page being left.
    loaded_ = false;
    WB->view().navigate(url);
}

void TfrmMap::WBLoaded(bool mainFrame) {
    if (!mainFrame) return;
    loaded_ = true;
    if (!waiting_) return;
    // The pair is taken out and waiting_ emptied first; with loaded_ already true, ShowAddress
    // then goes straight to the script.
    const auto [address, info] = std::move(*waiting_);
    waiting_.reset();
    ShowAddress(address, info);
}

void TfrmMap::ShowAddress(const std::string& address, const std::string& info) {
    const std::string place = Trim(address);
    if (place.empty()) return;
    if (!loaded_) {
        // Only one address waits: a second one asked for before the page is loaded replaces the
        // first.
        waiting_.emplace(place, info);
        return;
    }
    WB->view().runScript("showAddress", {place, info});
}

void TfrmMap::btnLocateClick() {
    ShowAddress(edtAddr->text(), edtAddr->text());
}

TfrmMap& GetMapForm(const ClientContext& context, platform::launch::UrlOpener& opener) {
    if (!theMap) theMap = new TfrmMap(&context.app, context, opener);
    return *theMap;
}

} // namespace client
