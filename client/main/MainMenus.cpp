#include "MainMenus.h"

#include "MainControls.h"
#include "MenuTexts.h"

#include "client/core/ServiceEndpoints.h"
#include "client/core/Session.h"
#include "client/core/TDMCom.h"
#include "client/forms/Skinned.h"

#include "platform/launch/UrlOpener.h"
#include "platform/menus/Menu.h"
#include "platform/ui/Form.h"
#include "skin/controls/TskSkinSpeedButton.h"

#include <string>

namespace client {

namespace {

namespace ui = platform::ui;
using platform::menus::MenuItem;

constexpr int kButtonWidth = 66, kButtonHeight = 30, kButtonTop = 2;

ServicePage SubPage(const char* path, const char* title) {
    return {ServicePageKind::SubPage, path, 0, title};
}
ServicePage SubPageBh(const char* path, const char* title) {
    return {ServicePageKind::SubPageBh, path, 0, title};
}

const ServicePage kLeaveMsgPage = SubPage("leaveMsgAction.do?action=list", texts::kPageLeaveMsg);
const ServicePage kChatListPage{ServicePageKind::LeftPage, "visitorAction.do?action=chatList", 400,
                                texts::kPageChatList};
const ServicePage kCardsPage = SubPage("visitorCardList.jsp", texts::kPageCards);
const ServicePage kUserManagePage = SubPageBh("eprUserAction.do?action=list", texts::kPageUserManage);
const ServicePage kBlackListPage = SubPageBh("visitorAction.do?action=blackList", texts::kPageBlackList);

} // namespace

MainMenus::MainMenus(ui::Form& form, ui::WinControl& pnTop, int left, const ClientContext& context,
                     const MainWindowServices& services)
    : context_(context), services_(services) {
    MainMenu = new platform::menus::MainMenu(&form);
    MenuItem* root = &MainMenu->items();

    MenuItem* system = item(root, texts::kMenuSystem, {});
    item(system, texts::kMenuExit, [&form] { form.close(); });

    MenuItem* manage = item(root, texts::kMenuManage, {});
    managing_.push_back(pageItem(manage, texts::kMenuUserManage, kUserManagePage));
    managing_.push_back(
        pageItem(manage, texts::kMenuGroupManage, SubPageBh("eprGroupList.jsp", texts::kPageGroupManage)));
    managing_.push_back(pageItem(manage, texts::kMenuLinkManage,
                                 SubPageBh("eprLinkAction.do?action=list", texts::kPageLinkManage)));
    pageItem(manage, texts::kMenuChatList, kChatListPage);
    pageItem(manage, texts::kMenuLeaveMsg, kLeaveMsgPage);
    pageItem(manage, texts::kMenuBlackList, kBlackListPage);

    MenuItem* analysis = item(root, texts::kMenuAnalysis, {});
    analysing_.push_back(analysis);
    analysing_.push_back(
        pageItem(analysis, texts::kMenuStat, SubPageBh("urlStatAction.do?action=index", texts::kPageStat)));
    pageItem(analysis, texts::kMenuUserPoint, SubPageBh("eprUserPointList.jsp", texts::kPageUserPoint));

    MenuItem* settings = item(root, texts::kMenuSettings, {});
    managing_.push_back(
        pageItem(settings, texts::kMenuStyle, SubPageBh("eprStyleAction.do?action=show", texts::kPageStyle)));
    miStyleCode = item(settings, texts::kMenuStyleCode, {});
    miStyleCode->setVisible(false);
    pageItem(settings, texts::kMenuPersonal,
             SubPageBh("eprUserCfgAction.do?action=show", texts::kPagePersonal));
    item(settings, "-", {});
    item(settings, texts::kMenuPassword, [this] { withDialogs(&IMainDialogs::ChangePassword); });
    item(settings, "-", {});
    item(settings, texts::kMenuPageFilter, [this] { withDialogs(&IMainDialogs::EditPageFilter); });

    MenuItem* tools = item(root, texts::kMenuTools, {});
    item(tools, texts::kMenuSms,
         [this] { services_.urls.open(ServiceURL(ServiceHost::Sms, endpoint::SmsLogin)); });
    pageItem(tools, texts::kMenuCards, kCardsPage);
    item(tools, texts::kMenuCodeMaker, [this] { withDialogs(&IMainDialogs::MakeCode); });

    MenuItem* about = item(root, texts::kMenuAbout, {});
    item(about, texts::kMenuContact, [this] {
        openPage({ServicePageKind::Url,
                  ServiceURL(ServiceHost::Chat, std::string(endpoint::Contact) + SessionUser.EprID),
                  0,
                  {}});
    });
    item(about, texts::kMenuAboutProduct, [this] { withDialogs(&IMainDialogs::ShowAbout); });
    pageItem(about, texts::kMenuHelp,
             {ServicePageKind::Url, ServiceURL(ServiceHost::Web, endpoint::Manual), 0, {}});

    skin::TskSkinData& skin = context.dmCom.SkinData;
    auto button = [&](const char* caption, std::function<void()> click) {
        auto* b = PlaceSkinned<skin::TskSkinSpeedButton>(pnTop, skin, left, kButtonTop, kButtonWidth,
                                                         kButtonHeight, caption);
        b->SetFlat(true);
        b->onClick = [click = std::move(click)](ui::Component&) { click(); };
        left += kButtonWidth + 2;
        return b;
    };
    btnLeaveMsg = button(texts::kBtnLeaveMsg, [this] { openPage(kLeaveMsgPage); });
    btnChatMsg = button(texts::kBtnChatMsg, [this] { openPage(kChatListPage); });
    btnTranslate = button(texts::kBtnCards, [this] { openPage(kCardsPage); });
    btnEprUserManage = button(texts::kBtnUserManage, [this] { openPage(kUserManagePage); });
    btnBlackList = button(texts::kBtnBlackList, [this] { openPage(kBlackListPage); });
    btnCodeMaker = button(texts::kBtnCodeMaker, [this] { withDialogs(&IMainDialogs::MakeCode); });
    btnSysConfig = button(texts::kBtnSysConfig, [this] { withDialogs(&IMainDialogs::ShowSystemConfig); });
}

MenuItem* MainMenus::item(MenuItem* parent, const char* caption, std::function<void()> click) {
    return NewMenuItem(parent, caption, std::move(click));
}

MenuItem* MainMenus::pageItem(MenuItem* parent, const char* caption, const ServicePage& page) {
    return item(parent, caption, [this, page] { openPage(page); });
}

void MainMenus::openPage(const ServicePage& page) {
    if (services_.dialogs) services_.dialogs->OpenServicePage(page);
}

void MainMenus::withDialogs(void (IMainDialogs::*open)()) {
    if (services_.dialogs) (services_.dialogs->*open)();
}

void MainMenus::SetRights(std::int32_t userType) {
    if (userType < 0 || userType > 2) return;
    const bool manage = userType == 0, analyse = userType != 2;
    btnEprUserManage->setEnabled(manage);
    for (MenuItem* entry : managing_)
        entry->setEnabled(manage);
    for (MenuItem* entry : analysing_)
        entry->setEnabled(analyse);
}

} // namespace client
