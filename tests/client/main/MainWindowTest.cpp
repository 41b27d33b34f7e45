// The main window apart from its colleague page: its layout, the rights of
// each user type, the menus' service pages, the tray with online and away,
// the skins menu, closing with its question and the account change.

#include "MainWindowFixture.h"

#include "client/core/CfgObj.h"
#include "client/core/Records.h"
#include "client/core/ServiceEndpoints.h"
#include "client/core/Session.h"
#include "client/main/MainTexts.h"
#include "client/main/MenuTexts.h"
#include "client/text/ChatText.h"
#include "client/visitors/TMSNPopUp.h"
#include "client/visitors/TfrmMSNPopUp.h"

#include "platform/controls/ImageList.h"
#include "platform/controls/Label.h"
#include "platform/menus/Menu.h"
#include "platform/proc/ProgramFile.h"
#include "platform/ui/Application.h"
#include "skin/controls/TskSkinExPanel.h"
#include "skin/controls/TskSkinPageControl.h"
#include "skin/controls/TskSkinSpeedButton.h"
#include "skin/controls/TskSkinTabSheet.h"
#include "skin/popups/TskSkinPopupMenu.h"
#include "skin/popups/TskTrayIcon.h"

#include <fstream>
#include <functional>

using platform::menus::MenuItem;

namespace {

// Builds the main window on fake desktop services and checks what its buttons, menu items, tray
// commands and message handlers lead to: pages shown, dialogs asked for, settings written and
// frames reaching the fake message server. The window is created by the first main() of a test,
// and the tests then click its items as a user would and read the outcome from fakes that record
// the calls. The login flag, the current status and the text tips are globals that steer the
// window, so a test that depends on one sets it before the step concerned.
constexpr std::int32_t kMsgCommand = 0x0005;

// Looks up a top menu by caption and then an entry inside it. Gives null when either is missing,
// so callers check before they use the result.
MenuItem* find(MenuItem& root, const std::string& top, const std::string& caption) {
    MenuItem* menu = root.find(top);
    return menu ? menu->find(caption) : nullptr;
}

class MainWindowTest : public MainWindowFixture {
protected:
    MenuItem& menu() { return main().menus->MainMenu->items(); }
};

TEST_F(MainWindowTest, ThePageButtonsAreTheTabsOfTheTwoPages) {
    client::TFrmMain& form = main();
    EXPECT_EQ(form.clientWidth(), 782);
    EXPECT_EQ(form.clientHeight(), 563);
    // The pages' own tabs stay hidden, which leaves the two speed buttons as the way to switch
    // between them.
    EXPECT_FALSE(form.TabSheetVisitor->tabVisible());
    EXPECT_FALSE(form.TabSheetEpr->tabVisible());
    EXPECT_TRUE(form.btnShowVisitorPage->Down());
    EXPECT_EQ(form.pcMain->activePage(), form.TabSheetVisitor);
    form.btnShowEprPage->ButtonClick();
    EXPECT_EQ(form.pcMain->activePage(), form.TabSheetEpr);
    // The buttons act as a pair: pressing one releases the other, so the one that is down tells
    // which page is active.
    EXPECT_FALSE(form.btnShowVisitorPage->Down());
    form.btnShowVisitorPage->ButtonClick();
    EXPECT_EQ(form.pcMain->activePage(), form.TabSheetVisitor);
    EXPECT_EQ(form.tsChatPage->pageControl(), form.pcChat);
    for (skin::TskSkinExPanel* panel : {form.pnVisitorList, form.pnChating, form.colleagues->pnUserList})
        EXPECT_FALSE(panel->ShowCloseButton()) << "nothing would bring a closed panel back";
}

TEST_F(MainWindowTest, RightsFollowTheUserType) {
    // The type set first gives a known starting point; the flags are the rights expected after the
    // second call.
    struct Case {
        std::int32_t before, type;
        bool manage, analyse;
    };
    const std::string manage = client::texts::menu::kMenuManage,
                      settings = client::texts::menu::kMenuSettings,
                      analysis = client::texts::menu::kMenuAnalysis;
    // The pairs start from rights that differ from the outcome where the type decides it: 2 then 0
    // must give both rights back, 0 then 1 must take away managing but keep analysis, and 0 then 2
    // must take both. Types 3 and -1 end with what the type before them gave: none after 2, both
    // after 0.
    for (const Case& c : {Case{2, 0, true, true}, Case{0, 1, false, true}, Case{0, 2, false, false},
                          Case{2, 3, false, false}, Case{0, -1, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.before << " then " << c.type);
        // The window is shared by all the cases, so this call also wipes out what the case before
        // left.
        main().SetRights(c.before);
        main().SetRights(c.type);
        EXPECT_EQ(main().menus->btnEprUserManage->enabled(), c.manage);
        for (MenuItem* item : {find(menu(), manage, client::texts::menu::kMenuUserManage),
                               find(menu(), manage, client::texts::menu::kMenuGroupManage),
                               find(menu(), manage, client::texts::menu::kMenuLinkManage),
                               find(menu(), settings, client::texts::menu::kMenuStyle)}) {
            // Stops at a caption that was not found, since the next line reads through the
            // pointer.
            ASSERT_TRUE(item);
            EXPECT_EQ(item->enabled(), c.manage) << item->caption();
        }
        // The analysis menu is switched as a whole as well as its statistics entry, so both are
        // checked.
        EXPECT_EQ(menu().find(analysis)->enabled(), c.analyse);
        EXPECT_EQ(find(menu(), analysis, client::texts::menu::kMenuStat)->enabled(), c.analyse);
        // The chat list is open to every type tried here, which shows that only part of the manage
        // menu is restricted.
        EXPECT_TRUE(find(menu(), manage, client::texts::menu::kMenuChatList)->enabled());
    }
}

TEST_F(MainWindowTest, MenusAndButtonsOpenTheServicePagesAndDialogs) {
    set(client::cfg::ChatHost, "chat.test");
    // The ID holds characters with a meaning in a URL. The contact page below must carry them
    // escaped, & as %26 and # as %23; raw, the & would end the parameter and the # would start a
    // fragment.
    client::SessionUser.EprID = "acme&co#1";
    using Kind = client::ServicePageKind;
    namespace menus = client::texts::menu;
    client::MainMenus& bar = *main().menus;
    // Finds the entry while the table is being built and returns a function that clicks it later.
    // A missing entry is reported here by its caption, and its click then does nothing, so the
    // remaining rows still run.
    const auto item = [&](const char* top, const char* caption) {
        MenuItem* found = find(menu(), top, caption);
        EXPECT_TRUE(found) << caption;
        return [found] {
            if (found) found->click();
        };
    };
    // Takes the pointer by value, because the function returned is called after this lambda has
    // ended.
    const auto button = [](skin::TskSkinSpeedButton* b) { return [b] { b->ButtonClick(); }; };
    // Each row pairs a click with the complete page request it must cause. Several buttons repeat
    // the page of a menu entry, so a changed path or title has to be changed in both rows.
    const struct {
        std::function<void()> click;
        client::ServicePage page;
    } cases[] = {
        {item(menus::kMenuManage, menus::kMenuUserManage),
         {Kind::SubPageBh, "eprUserAction.do?action=list", 0, menus::kPageUserManage}},
        {item(menus::kMenuManage, menus::kMenuGroupManage),
         {Kind::SubPageBh, "eprGroupList.jsp", 0, menus::kPageGroupManage}},
        {item(menus::kMenuManage, menus::kMenuLinkManage),
         {Kind::SubPageBh, "eprLinkAction.do?action=list", 0, menus::kPageLinkManage}},
        {item(menus::kMenuManage, menus::kMenuChatList),
         {Kind::LeftPage, "visitorAction.do?action=chatList", 400, menus::kPageChatList}},
        {item(menus::kMenuManage, menus::kMenuLeaveMsg),
         {Kind::SubPage, "leaveMsgAction.do?action=list", 0, menus::kPageLeaveMsg}},
        {item(menus::kMenuManage, menus::kMenuBlackList),
         {Kind::SubPageBh, "visitorAction.do?action=blackList", 0, menus::kPageBlackList}},
        {item(menus::kMenuAnalysis, menus::kMenuStat),
         {Kind::SubPageBh, "urlStatAction.do?action=index", 0, menus::kPageStat}},
        {item(menus::kMenuAnalysis, menus::kMenuUserPoint),
         {Kind::SubPageBh, "eprUserPointList.jsp", 0, menus::kPageUserPoint}},
        {item(menus::kMenuSettings, menus::kMenuStyle),
         {Kind::SubPageBh, "eprStyleAction.do?action=show", 0, menus::kPageStyle}},
        {item(menus::kMenuSettings, menus::kMenuPersonal),
         {Kind::SubPageBh, "eprUserCfgAction.do?action=show", 0, menus::kPagePersonal}},
        {item(menus::kMenuTools, menus::kMenuCards),
         {Kind::SubPage, "visitorCardList.jsp", 0, menus::kPageCards}},
        {item(menus::kMenuAbout, menus::kMenuContact),
         {Kind::Url, "http://chat.test/chat/contact.jsp?eprId=acme%26co%231", 0, ""}},
        {item(menus::kMenuAbout, menus::kMenuHelp),
         {Kind::Url, client::ServiceURL(client::ServiceHost::Web, client::endpoint::Manual), 0, ""}},
        {button(bar.btnLeaveMsg), {Kind::SubPage, "leaveMsgAction.do?action=list", 0, menus::kPageLeaveMsg}},
        {button(bar.btnChatMsg),
         {Kind::LeftPage, "visitorAction.do?action=chatList", 400, menus::kPageChatList}},
        {button(bar.btnTranslate), {Kind::SubPage, "visitorCardList.jsp", 0, menus::kPageCards}},
        {button(bar.btnEprUserManage),
         {Kind::SubPageBh, "eprUserAction.do?action=list", 0, menus::kPageUserManage}},
        {button(bar.btnBlackList),
         {Kind::SubPageBh, "visitorAction.do?action=blackList", 0, menus::kPageBlackList}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page.path);
        // Cleared before each click, so the comparison with a list of one also fails on a page
        // opened twice.
        fakes.dialogs.pages.clear();
        c.click();
        EXPECT_EQ(fakes.dialogs.pages, std::vector<client::ServicePage>{c.page});
    }

    find(menu(), client::texts::menu::kMenuSettings, client::texts::menu::kMenuPassword)->click();
    find(menu(), client::texts::menu::kMenuSettings, client::texts::menu::kMenuPageFilter)->click();
    main().menus->btnCodeMaker->ButtonClick();
    // These clicks open dialogs rather than service pages; they are recorded by name in the order
    // of the clicks.
    EXPECT_EQ(fakes.dialogs.opened, (std::vector<std::string>{"password", "page filter", "code maker"}));
    EXPECT_FALSE(main().menus->miStyleCode->visible());
}

TEST_F(MainWindowTest, TheTrayShowsAwayAndTheNextVisitorMessageIsAnsweredAtOnce) {
    // The automatic reply goes out through the API, so it needs a real signed-in connection to the
    // fake server.
    signIn();
    set(client::cfg::AutoReplyMsg, "back soon <script>x</script>");
    main().tray->ShowIcon();
    EXPECT_TRUE(fakes.tray.shown);

    main().tray->miLeave->click();
    EXPECT_EQ(client::CurrentStatus, client::STATUS_LEAVE);
    EXPECT_EQ(main().tray->TrayIcon->IconList(), main().tray->trayImageList_leave);
    // Hands the window a visitor's message directly, without the server having to push it.
    main().WMRecvMessage({"v1", kUserId, "hello", 1});
    auto frame = server.waitForFrame(kMsgCommand);
    ASSERT_TRUE(frame);
    // The read position in the body. Each stringAt and int32At call moves it past the field it
    // read, so the reads below must keep the order of the frame: enterprise ID, user ID, visitor
    // ID, text, number.
    std::size_t at = 0;
    for (const char* field : {kEprId, kUserId, "v1"})
        EXPECT_EQ(fixture::stringAt(frame->body, at), field);
    // The reply text comes from the settings and is expected in its filtered form, so the script
    // element in it makes a skipped filter visible.
    EXPECT_EQ(fixture::stringAt(frame->body, at), client::FilterScript("back soon <script>x</script>"));
    EXPECT_EQ(fixture::int32At(frame->body, at), 1);

    main().tray->miOnline->click();
    EXPECT_EQ(client::CurrentStatus, client::STATUS_ONLINE);
    EXPECT_EQ(main().tray->TrayIcon->IconList(), main().tray->trayImageList);
    // The absence of a reply can be judged only after something later has arrived. The active test
    // is sent after the message is handled, so once its frame is there, a reply would have come
    // before it.
    EXPECT_TRUE(server.flushed(0x0008, [&] {
        main().WMRecvMessage({"v1", kUserId, "again", 1});
        context().dm.Api().activeTest();
    }));
    // The one frame is the reply sent while away; a second would mean that the online status was
    // ignored.
    EXPECT_EQ(server.framesOf(kMsgCommand).size(), 1u) << "online: no automatic reply";
}

TEST_F(MainWindowTest, AHiddenWindowsIconCyclesUntilTheWindowIsRestored) {
    // The application has to know its main form for the tray commands to hide and restore it.
    app->setMainForm(&main());
    main().CycleTrayIconWhenHidden();
    EXPECT_FALSE(main().tray->TrayIcon->CycleIcons()) << "before the login the window is yet to show";
    // Cycling needs both conditions, a login and a hidden window. They are met one after the other
    // here, and the last part of the test shows the window again to see cycling refused.
    client::LoggedIn = true;
    main().hide();
    main().CycleTrayIconWhenHidden();
    EXPECT_TRUE(main().tray->TrayIcon->CycleIcons());
    // Going away swaps the icon's image list, so the checks after restoring prove that the normal
    // list and its first image were put back and did not merely stay.
    main().tray->miLeave->click();
    main().CycleTrayIconWhenHidden();
    main().tray->miTrayShow->click();
    EXPECT_FALSE(main().tray->TrayIcon->CycleIcons());
    EXPECT_EQ(main().tray->TrayIcon->IconList(), main().tray->trayImageList);
    EXPECT_EQ(main().tray->TrayIcon->IconIndex(), 0);
    EXPECT_TRUE(main().visible());

    main().CycleTrayIconWhenHidden();
    EXPECT_FALSE(main().tray->TrayIcon->CycleIcons()) << "a shown window does not cycle";
    EXPECT_EQ(main().tray->trayImageList->count(), 6);
    // Taken back before the window is deleted, so the application does not keep a pointer to a
    // form that is gone.
    app->setMainForm(nullptr);
}

TEST_F(MainWindowTest, AClickedNoticeBringsTheWindowBackAtItsPage) {
    client::LoggedIn = true;
    app->setMainForm(&main());
    main().hide();
    // A null visitor stands for a notice about a colleague, which is why the colleagues' page must
    // come up. The window was hidden first, so the click must also show it.
    main().PopUpClick(nullptr);
    EXPECT_TRUE(main().visible());
    EXPECT_EQ(main().pcMain->activePage(), main().TabSheetEpr)
        << "a notice without visitor is the colleagues'";
    client::TVisitor visitor;
    visitor.VisitorID = "v1";
    // With a visitor the same handler goes to the other page. The colleagues' page is active at
    // this point, so the switch really has to happen.
    main().PopUpClick(&visitor);
    EXPECT_EQ(main().pcMain->activePage(), main().TabSheetVisitor);
    EXPECT_TRUE(main().btnShowVisitorPage->Down());
    app->setMainForm(nullptr);
}

// The window's notices: a small grey text under an underlined green title,
// blue and underlined under the pointer; a new visitor's long fields stay
// below the title.
TEST_F(MainWindowTest, NoticesTakeTheWindowsFontsAndKeepTheTextBelowTheTitle) {
    // The notice is a text tip, so the test turns the tips on itself instead of relying on what an
    // earlier test left.
    client::TextTipsOn = true;
    auto visitor = std::make_unique<client::TVisitor>();
    visitor->VisitorID = "v1";
    // Name and address are 80 characters each, too wide for a notice, which is what puts the
    // layout checks at the end to the test.
    visitor->Name = std::string(80, 'N');
    visitor->IP = "1.2.3.4";
    visitor->Address = std::string(80, 'A');
    visitor->PageTitle = "Goods";
    // The window takes over the visitor; the local pointer is empty from here on.
    main().WMNewVisitor(std::move(visitor));
    client::TfrmMSNPopUp* notice = nullptr;
    // The popup owns its notices among its components, so the notice is found by its type.
    for (auto* c : main().PopUp->components())
        if (auto* n = dynamic_cast<client::TfrmMSNPopUp*>(c)) notice = n;
    ASSERT_TRUE(notice);

    using platform::gfx::Font;
    const Font text{.name = "MS Sans Serif", .height = -11, .color = 2105376};
    EXPECT_EQ(notice->textLabel().font(), text);
    EXPECT_EQ(
        notice->titleLabel().font(),
        (Font{
            .name = "MS Sans Serif", .height = -11, .style = platform::gfx::fsUnderline, .color = 8470049}));
    EXPECT_EQ(main().PopUp->HoverFont, (Font{.name = "MS Sans Serif",
                                             .height = -11,
                                             .style = platform::gfx::fsUnderline,
                                             .color = platform::gfx::clBlue}));
    EXPECT_EQ(main().PopUp->DefaultMonitor, &main());
    EXPECT_EQ(notice->textLabel().cursor(), platform::ui::Cursor::HandPoint);

    const platform::controls::Label& title = notice->titleLabel();
    const platform::controls::Label& lines = notice->textLabel();
    // The text must start at or below the bottom edge of the title and end within the popup's
    // height, so long fields can neither cover the title nor run out of the window.
    EXPECT_GE(lines.top(), title.top() + title.height());
    EXPECT_LE(lines.top() + lines.height(), main().PopUp->Height);
    // Still four lines despite the two long fields: a field that is too wide must not wrap and
    // push the others down.
    EXPECT_EQ(lines.lines().size(), 4u);
}

TEST_F(MainWindowTest, TheWindowIsHiddenInTheTrayOnlyWhileTheIconShows) {
    EXPECT_FALSE(main().tray->TrayIcon->MinimizeToTray) << "before the login";
    main().tray->ShowIcon();
    EXPECT_TRUE(main().tray->TrayIcon->MinimizeToTray);
    // The flag is decided anew by each ShowIcon(), so the call is repeated after the tray has
    // gone. Left on, it would let the window be hidden with no icon to bring it back.
    fakes.tray.desktopHasTray = false;
    main().tray->ShowIcon();
    EXPECT_FALSE(main().tray->TrayIcon->MinimizeToTray) << "a desktop without a tray";
}

TEST_F(MainWindowTest, TheSkinsMenuListsTheSkinFoldersOnceAndLoadsTheChosenOne) {
    // The menu is filled from the folders below Skins, and these two are empty, which matters for
    // the click at the end.
    for (const char* name : {"Blue", "Green"})
        std::filesystem::create_directories(dir / "Skins" / name);
    set(client::cfg::SkinName, "Green");
    // Opened twice on purpose: the list is built when the menu pops up, and a second pass that
    // appended to the first would give four items instead of two.
    main().tray->pmTrayIconPopup();
    main().tray->pmTrayIconPopup();
    MenuItem& skins = *main().tray->miTraySkins;
    // The items are read by index below, so the test stops here if the count is wrong.
    ASSERT_EQ(skins.count(), 2);
    EXPECT_EQ(skins.item(0)->caption(), "Blue");
    EXPECT_FALSE(skins.item(0)->checked());
    EXPECT_TRUE(skins.item(1)->checked());

    // The check mark follows the click even though the folder has no skin to load, while the
    // stored name changes only with a skin that loads.
    skins.item(0)->click();
    EXPECT_TRUE(skins.item(0)->checked());
    EXPECT_FALSE(skins.item(1)->checked());
    EXPECT_EQ(get(client::cfg::SkinName), "Green") << "a folder without skin.ini loads nothing";
}

TEST_F(MainWindowTest, ClosingAsksUnlessTheWindowClosesQuietly) {
    // The answer the fake box gives to the question; Cancel must keep the window open.
    boxes.answers = {platform::dialogs::MessageAnswer::Cancel};
    EXPECT_FALSE(main().closeQuery());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, platform::dialogs::kConfirmTitle);
    EXPECT_EQ(boxes.shown[0].text, client::texts::mainwin::kCloseQuestion);
    // Set by the account change, where the user has already chosen to leave. The number of boxes
    // staying at 1 shows that the question was skipped and not merely answered.
    main().ClosingSilently = true;
    EXPECT_TRUE(main().closeQuery());
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(MainWindowTest, TheAccountChangeStartsTheProgramAgainWithoutAutomaticLogin) {
    // Switched on first, so that finding it off afterwards proves the account change cleared it.
    client::TCfgObj(client::cfg::LoginCfgFile).WriteBool("Login", "AutoLogin", true);
    main().tray->miTrayChangeID->click();
    EXPECT_TRUE(main().ClosingSilently);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(client::TCfgObj(client::cfg::LoginCfgFile).Read(client::cfg::AutoLogin));
    using Start = platform::launch::RecordingProgramLauncher::Start;
    // The same program is started once, with an argument that also tells the new run not to log in
    // by itself. Comparing the whole list rules out a second start.
    EXPECT_EQ(fakes.launcher.started,
              (std::vector<Start>{{platform::proc::programFile(), {"NOT_AUTO_LOGIN"}}}));
}

} // namespace
