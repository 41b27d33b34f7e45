/*
 * Builds the main window's menu tree and the top panel's buttons in the constructor and ties each
 * to its action. Service pages go through openPage and dialogs through withDialogs; both pass the
 * request to services_.dialogs and do nothing while that is null. Entries that depend on the user
 * type are collected in managing_ and analysing_ during the build, and SetRights later switches
 * them on or off.
 */
#include "MainMenus.h"

#include "MainControls.h"
#include "MenuTexts.h"

#include "client/core/ServiceEndpoints.h"
#include "client/core/Session.h"
#include "client/core/TDMCom.h"
#include "client/core/UrlCoding.h"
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

// These five pages are opened both by a menu entry and by a button, so each is described once for
// the two. Pages with a single way in are described where their entry is made.
const ServicePage kLeaveMsgPage = SubPage("leaveMsgAction.do?action=list", texts::menu::kPageLeaveMsg);
const ServicePage kChatListPage{ServicePageKind::LeftPage, "visitorAction.do?action=chatList", 400,
                                texts::menu::kPageChatList};
const ServicePage kCardsPage = SubPage("visitorCardList.jsp", texts::menu::kPageCards);
const ServicePage kUserManagePage = SubPageBh("eprUserAction.do?action=list", texts::menu::kPageUserManage);
const ServicePage kBlackListPage = SubPageBh("visitorAction.do?action=blackList", texts::menu::kPageBlackList);

} // namespace

// The click handlers capture this, so the object must stay at its address and live as long as the
// menu and buttons can be clicked. The services are copied, but most of that struct's members are
// references, so the objects behind them must live as long too.
MainMenus::MainMenus(ui::Form& form, ui::WinControl& pnTop, int left, const ClientContext& context,
                     const MainWindowServices& services)
    : context_(context), services_(services) {
    MainMenu = new platform::menus::MainMenu(&form);
    MenuItem* root = &MainMenu->items();

    MenuItem* system = item(root, texts::menu::kMenuSystem, {});
    item(system, texts::menu::kMenuExit, [&form] { form.close(); });

    MenuItem* manage = item(root, texts::menu::kMenuManage, {});
    // Only entries put into managing_ follow the right to manage. The chat list, leave message and
    // black list entries below are left out, so SetRights does not touch them.
    managing_.push_back(pageItem(manage, texts::menu::kMenuUserManage, kUserManagePage));
    managing_.push_back(
        pageItem(manage, texts::menu::kMenuGroupManage, SubPageBh("eprGroupList.jsp", texts::menu::kPageGroupManage)));
    managing_.push_back(pageItem(manage, texts::menu::kMenuLinkManage,
                                 SubPageBh("eprLinkAction.do?action=list", texts::menu::kPageLinkManage)));
    pageItem(manage, texts::menu::kMenuChatList, kChatListPage);
    pageItem(manage, texts::menu::kMenuLeaveMsg, kLeaveMsgPage);
    pageItem(manage, texts::menu::kMenuBlackList, kBlackListPage);

    MenuItem* analysis = item(root, texts::menu::kMenuAnalysis, {});
    // The top entry goes into the list along with its statistics page, so type 2 gets the menu
    // itself disabled. The user point entry is not listed and is reached only through this parent.
    analysing_.push_back(analysis);
    analysing_.push_back(
        pageItem(analysis, texts::menu::kMenuStat, SubPageBh("urlStatAction.do?action=index", texts::menu::kPageStat)));
    pageItem(analysis, texts::menu::kMenuUserPoint, SubPageBh("eprUserPointList.jsp", texts::menu::kPageUserPoint));

    MenuItem* settings = item(root, texts::menu::kMenuSettings, {});
    managing_.push_back(
        pageItem(settings, texts::menu::kMenuStyle, SubPageBh("eprStyleAction.do?action=show", texts::menu::kPageStyle)));
    miStyleCode = item(settings, texts::menu::kMenuStyleCode, {});
    miStyleCode->setVisible(false);
    pageItem(settings, texts::menu::kMenuPersonal,
             SubPageBh("eprUserCfgAction.do?action=show", texts::menu::kPagePersonal));
    item(settings, "-", {});
    item(settings, texts::menu::kMenuPassword, [this] { withDialogs(&IMainDialogs::ChangePassword); });
    item(settings, "-", {});
    item(settings, texts::menu::kMenuPageFilter, [this] { withDialogs(&IMainDialogs::EditPageFilter); });

    MenuItem* tools = item(root, texts::menu::kMenuTools, {});
    // Goes straight to the URL opener, so it works without services_.dialogs.
    item(tools, texts::menu::kMenuSms,
         [this] { services_.urls.open(ServiceURL(ServiceHost::Sms, endpoint::SmsLogin)); });
    pageItem(tools, texts::menu::kMenuCards, kCardsPage);
    item(tools, texts::menu::kMenuCodeMaker, [this] { withDialogs(&IMainDialogs::MakeCode); });

    MenuItem* about = item(root, texts::menu::kMenuAbout, {});
    item(about, texts::menu::kMenuContact, [this] {
        // The address is put together inside the click, so it carries the EprID of the session at
        // that moment. The help entry below has no such part and builds its address once, here in
        // the constructor.
        openPage({ServicePageKind::Url,
                  ServiceURL(ServiceHost::Chat,
                             std::string(endpoint::Contact) + URLEncode(SessionUser.EprID, false)),
                  0,
                  {}});
    });
    item(about, texts::menu::kMenuAboutProduct, [this] { withDialogs(&IMainDialogs::ShowAbout); });
    pageItem(about, texts::menu::kMenuHelp,
             {ServicePageKind::Url, ServiceURL(ServiceHost::Web, endpoint::Manual), 0, {}});

    skin::TskSkinData& skin = context.dmCom.SkinData;
    // Captures the constructor's locals by reference, so it may only be called in here and must
    // not be stored.
    auto button = [&](const char* caption, std::function<void()> click) {
        auto* b = PlaceSkinned<skin::TskSkinSpeedButton>(pnTop, skin, left, kButtonTop, kButtonWidth,
                                                         kButtonHeight, caption);
        b->SetFlat(true);
        // The click function is moved into the handler because the parameter is gone when this
        // lambda returns.
        b->onClick = [click = std::move(click)](ui::Component&) { click(); };
        // Moves the shared position on by 68, so with left 10 the seven buttons start at 10, 78,
        // 146 and so on up to 418.
        left += kButtonWidth + 2;
        return b;
    };
    btnLeaveMsg = button(texts::menu::kBtnLeaveMsg, [this] { openPage(kLeaveMsgPage); });
    btnChatMsg = button(texts::menu::kBtnChatMsg, [this] { openPage(kChatListPage); });
    // Opens the cards page, despite the member's name.
    btnTranslate = button(texts::menu::kBtnCards, [this] { openPage(kCardsPage); });
    btnEprUserManage = button(texts::menu::kBtnUserManage, [this] { openPage(kUserManagePage); });
    btnBlackList = button(texts::menu::kBtnBlackList, [this] { openPage(kBlackListPage); });
    btnCodeMaker = button(texts::menu::kBtnCodeMaker, [this] { withDialogs(&IMainDialogs::MakeCode); });
    btnSysConfig = button(texts::menu::kBtnSysConfig, [this] { withDialogs(&IMainDialogs::ShowSystemConfig); });
}

MenuItem* MainMenus::item(MenuItem* parent, const char* caption, std::function<void()> click) {
    return NewMenuItem(parent, caption, std::move(click));
}

MenuItem* MainMenus::pageItem(MenuItem* parent, const char* caption, const ServicePage& page) {
    // The page is captured by value because several callers pass a temporary that does not outlive
    // the call.
    return item(parent, caption, [this, page] { openPage(page); });
}

void MainMenus::openPage(const ServicePage& page) {
    // The pointer tested is the one copied in the constructor; setting it later in the caller's
    // struct has no effect here.
    if (services_.dialogs) services_.dialogs->OpenServicePage(page);
}

void MainMenus::withDialogs(void (IMainDialogs::*open)()) {
    // The inner parentheses are needed, since a call binds more tightly than the pointer-to-member
    // operator.
    if (services_.dialogs) (services_.dialogs->*open)();
}

void MainMenus::SetRights(std::int32_t userType) {
    // Until a call with a valid type comes, the entries keep the state they were made with.
    if (userType < 0 || userType > 2) return;
    // Type 1 gives manage false and analyse true. Both values are written outright, so a later
    // call for type 0 enables again what an earlier one disabled.
    const bool manage = userType == 0, analyse = userType != 2;
    btnEprUserManage->setEnabled(manage);
    for (MenuItem* entry : managing_)
        entry->setEnabled(manage);
    for (MenuItem* entry : analysing_)
        entry->setEnabled(analyse);
}

} // namespace client
