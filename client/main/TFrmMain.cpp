/*
 * Builds the main window out of its collaborators and then passes events between them. The
 * constructor lays out the two pages, creates the colleague side, chat tools, chat panel, visitor
 * side, menus, tray and notice window in the order they need each other, and registers with the
 * bridge last. Login() runs the modal dialog and unlocks the rest through the shared LoggedIn
 * flag. Incoming reports are mostly handed straight to the visitor or colleague side; a message is
 * first sorted by its type. ClosingSilently is the state that the closing paths share with the
 * close question.
 */
#include "TFrmMain.h"

#include "MainImages.h"
#include "MainTexts.h"
#include "MenuTexts.h"
#include "TFrmLogin.h"

#include "client/chat/TfrmChatPage.h"
#include "client/core/CfgObj.h"
#include "client/core/Session.h"
#include "client/core/TDM.h"
#include "client/core/TDMCom.h"
#include "client/core/TipSound.h"
#include "client/forms/Skinned.h"
#include "client/visitors/NoticeText.h"
#include "client/visitors/TMSNPopUp.h"
#include "client/visitors/TVisitorManager.h"

#include "platform/controls/ImageList.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/launch/ProgramLauncher.h"
#include "platform/proc/ProgramFile.h"
#include "platform/ui/Application.h"
#include "skin/controls/TskSkinExPanel.h"
#include "skin/controls/TskSkinLabel.h"
#include "skin/controls/TskSkinPageControl.h"
#include "skin/controls/TskSkinPanel.h"
#include "skin/controls/TskSkinSpeedButton.h"
#include "skin/controls/TskSkinStatusBar.h"
#include "skin/controls/TskSkinTabSheet.h"
#include "skin/controls/TskSkinTreeView.h"
#include "skin/forms/TskSkinForm.h"
#include "skin/forms/TskSkinMainMenuBar.h"

#include <exception>

namespace client {

namespace {

namespace ui = platform::ui;

constexpr int kClientWidth = 782, kClientHeight = 563;
constexpr int kTopHeight = 34, kPageButtonWidth = 76;
constexpr int kStatusBarHeight = 19, kStatusPanelWidth = 120;
constexpr int kVisitorListWidth = 200, kVisitorListHeight = 280;
constexpr std::size_t kPreviewBytes = 20;
constexpr int kNoticeWidth = 200, kNoticeHeight = 110, kNoticeScrollSpeed = 9;
constexpr const char* kNoticeFontName = "MS Sans Serif";
constexpr platform::gfx::Color kNoticeTextColor = 2105376, kNoticeTitleColor = 8470049;
// Message types below this belong to visitors, the rest to colleagues: 999 goes to the visitor
// side, 1000 to the colleague page.
constexpr std::int32_t kFirstColleagueType = 1000;
// Command line argument for the copy started by the account change, so that it does not sign in by
// itself even if the setting could not be saved.
constexpr const char* kNotAutoLogin = "NOT_AUTO_LOGIN";

// The caption is set before the sheet joins its page control. The page control is also the owner,
// so callers keep the returned pointer without deleting it.
skin::TskSkinTabSheet* Sheet(skin::TskSkinPageControl& pages, const char* caption) {
    auto* sheet = new skin::TskSkinTabSheet(&pages);
    sheet->setCaption(caption);
    sheet->setPageControl(&pages);
    return sheet;
}

} // namespace

// The order of construction matters: each collaborator takes references to controls or objects
// made above it. Moving a block up can dereference a pointer that is still null.
TFrmMain::TFrmMain(ui::Component* owner, const ClientContext& context, const MainWindowServices& services)
    : Form(owner), context_(context), services_(services) {
    setName("FrmMain");
    setCaption(context.app.title());
    // The form's own border icons are off; the skinned frame made near the end is given its own
    // set instead.
    setBorderIcons(0);
    setPosition(ui::FormPosition::ScreenCenter);
    setClientSize(kClientWidth, kClientHeight);
    skin::TskSkinData& skin = context.dmCom.SkinData;

    MainMenuBar = new skin::TskSkinMainMenuBar(this);
    MainMenuBar->setParent(this);
    MainMenuBar->SetSkinData(&skin);
    placeTopPanel(skin);

    // The two status panels stand side by side: the first covers 4 to 124, the second starts at 8
    // + 120 = 128. The connection panel gets no text here; WMConnectState writes it.
    statusBar = PlaceAligned<skin::TskSkinStatusBar>(*this, skin, ui::Align::Bottom, kStatusBarHeight);
    statusConn = PlaceSkinned<skin::TskSkinStatusPanel>(*statusBar, skin, 4, 2, kStatusPanelWidth,
                                                        kStatusBarHeight - 4);
    statusConn->setName("statusConn");
    statusVersion =
        PlaceSkinned<skin::TskSkinStatusPanel>(*statusBar, skin, 8 + kStatusPanelWidth, 2, kStatusPanelWidth,
                                               kStatusBarHeight - 4, texts::mainwin::kVersionPanel);

    pcMain = PlaceAligned<skin::TskSkinPageControl>(*this, skin, ui::Align::Client, 0);
    pcMain->setName("pcMain");
    TabSheetVisitor = Sheet(*pcMain, texts::mainwin::kVisitorPage);
    TabSheetEpr = Sheet(*pcMain, texts::mainwin::kEprPage);
    // The page buttons are the tabs.
    TabSheetVisitor->setTabVisible(false);
    TabSheetEpr->setTabVisible(false);
    pcMain->setActivePage(TabSheetVisitor);
    placeVisitorPage(skin);
    // The colleague side comes first because the chat tools take a reference to it, and the chat
    // panel in turn takes a pointer to the chat tools.
    colleagues = std::make_unique<ColleagueSide>(*TabSheetEpr, context, services);
    chatTools = std::make_unique<ChatPageTools>(*this, context, services, *colleagues, *this);
    chatPage = new TfrmChatPage(
        this, *tsChatPage, context,
        ChatPageServices{services.urls, services.files, services.browserView, *this, chatTools.get()});
    // The callbacks capture this window and look up its members only when called. That is why the
    // notice callback may be handed over here although PopUp is created further down; it must not
    // run before then.
    visitors = std::make_unique<VisitorSide>(
        VisitorSide::Places{*this, *pnVisitorList, *tvVisitorList, *tvChatingVistorList},
        VisitorSide::Panel{*chatPage, [this](TVisitor* visitor) { chatPage->ShowVisitor(visitor); }}, context,
        services, [this](const std::string& userId) { return GetUserName(userId); },
        [this](const std::string& title, const std::string& text, const std::string& visitorId) {
            ShowPopUp(title, text, visitorId);
        });
    // The menus start to the right of the page buttons: 2 * 76 + 12 = 164, while the second button
    // ends at 82 + 76 = 158.
    menus = std::make_unique<MainMenus>(*this, *pnTop, 2 * kPageButtonWidth + 12, context, services);
    MainMenuBar->SetMainMenu(menus->MainMenu);
    tray = std::make_unique<TrayStatus>(*this, context, services, [this] { miTrayChangeIDClick(); });
    PopUp = new TMSNPopUp(this);
    PopUp->Width = kNoticeWidth;
    PopUp->Height = kNoticeHeight;
    PopUp->ScrollSpeed = kNoticeScrollSpeed;
    PopUp->CascadePopups = PopUp->AllowScroll = true;
    PopUp->Font = {.name = kNoticeFontName, .height = -11, .color = kNoticeTextColor};
    PopUp->HoverFont = {.name = kNoticeFontName,
                        .height = -11,
                        .style = platform::gfx::fsUnderline,
                        .color = platform::gfx::clBlue};
    PopUp->TitleFont = {.name = kNoticeFontName,
                        .height = -11,
                        .style = platform::gfx::fsUnderline,
                        .color = kNoticeTitleColor};
    PopUp->TextCursor = ui::Cursor::HandPoint;
    PopUp->DefaultMonitor = this;
    // The notice window and the chat panel get a plain pointer to the visitor manager, which stays
    // owned by the visitor side. Both can be wired only now, since the chat panel had to exist
    // before the visitor side.
    PopUp->Visitors = visitors->Visitors.get();
    chatPage->SetVisitorManager(visitors->Visitors.get());
    PopUp->OnClick = [this](TMSNPopUp&, TVisitor* visitor) { PopUpClick(visitor); };

    // Its minimize button hides it into the tray.
    skinForm = SkinTheForm(*this, skin, kClientWidth, kClientHeight, {skin::kDefaultBorderIcons});
    skinForm->SetMainMenuBar(MainMenuBar);
    MainMenuBar->SetSkinForm(skinForm);
    skinForm->SetTrayIcon(tray->TrayIcon);

    onCloseQuery = [this](ui::Form&, bool& canClose) { FormCloseQuery(canClose); };
    // Registered last, because a report may reach any collaborator and most handlers use them
    // without a null check.
    context.dm.Bridge().SetHandler(this);
}

// The destructor body runs before the members are destroyed, so the bridge lets go of this window
// while its collaborators still exist.
TFrmMain::~TFrmMain() {
    context_.dm.Bridge().SetHandler(nullptr);
}

void TFrmMain::placeTopPanel(skin::TskSkinData& skin) {
    pnTop = PlaceAligned<skin::TskSkinPanel>(*this, skin, ui::Align::Top, kTopHeight);
    pnTop->setName("pnTop");
    // Makes one page button and binds it to a member function, so both buttons share size, height
    // and group. With the shared group index they behave as a pair in which one is down.
    auto pageButton = [&](int left, const char* caption, void (TFrmMain::*click)()) {
        auto* button = PlaceSkinned<skin::TskSkinSpeedButton>(*pnTop, skin, left, 2, kPageButtonWidth,
                                                              kTopHeight - 4, caption);
        button->SetGroupIndex(1);
        button->onClick = [this, click](ui::Component&) { (this->*click)(); };
        return button;
    };
    btnShowVisitorPage = pageButton(4, texts::mainwin::kVisitorPage, &TFrmMain::btnShowVisitorPageClick);
    btnShowEprPage =
        pageButton(6 + kPageButtonWidth, texts::mainwin::kEprPage, &TFrmMain::btnShowEprPageClick);
    btnShowVisitorPage->SetDown(true);
}

// The left column is 200 wide: the list of all visitors takes the top 280, the visitors in chat
// take what remains below. The chat sheet fills the space to the right of the column. Both trees
// use one image list, so it is filled before they receive it.
void TFrmMain::placeVisitorPage(skin::TskSkinData& skin) {
    auto* left = PlaceAligned<skin::TskSkinPanel>(*TabSheetVisitor, skin, ui::Align::Left, kVisitorListWidth);
    pnVisitorList = PlaceAligned<skin::TskSkinExPanel>(*left, skin, ui::Align::Top, kVisitorListHeight);
    pnVisitorList->setCaption(texts::mainwin::kAllVisitors);
    tvVisitorList = PlaceAligned<skin::TskSkinTreeView>(*pnVisitorList, skin, ui::Align::Client, 0);
    tvVisitorList->setName("tvVisitorList");
    tvVisitorList->setReadOnly(true);
    pnChating = PlaceAligned<skin::TskSkinExPanel>(*left, skin, ui::Align::Client, 0);
    pnChating->setCaption(texts::mainwin::kChattingVisitors);
    // A panel closed here could never be had back.
    for (skin::TskSkinExPanel* panel : {pnVisitorList, pnChating})
        panel->SetShowCloseButton(false);
    tvChatingVistorList = PlaceAligned<skin::TskSkinTreeView>(*pnChating, skin, ui::Align::Client, 0);
    tvChatingVistorList->setName("tvChatingVistorList");
    tvChatingVistorList->setReadOnly(true);
    imgListVisitorStatus = new platform::controls::ImageList(this);
    FillVisitorStatusImages(*imgListVisitorStatus);
    for (skin::TskSkinTreeView* tree : {tvVisitorList, tvChatingVistorList})
        tree->setImages(imgListVisitorStatus);

    pcChat = PlaceAligned<skin::TskSkinPageControl>(*TabSheetVisitor, skin, ui::Align::Client, 0);
    tsChatPage = Sheet(*pcChat, texts::mainwin::kChatSheet);
    tsChatPage->setName("tsChatPage");
    pcChat->setActivePage(tsChatPage);
}

// The dialog is owned by the application, not by this window, and is released as soon as its
// result has been read. Everything after the result check relies on an accepted login: the user
// type and the unread count are asked from the API only then.
bool TFrmMain::Login() {
    auto* login = new TFrmLogin(&context_.app, context_);
    const int result = login->showModal();
    login->release();
    if (result != ui::mrOk) {
        EndQuietly();
        return false;
    }
    // Set before the icon shows, since the tray starts cycling for a hidden window only when this
    // flag is on.
    LoggedIn = true;
    tray->ShowIcon();
    api::IVortaApi& api = context_.dm.Api();
    SetRights(api.getUserType());
    // This notice carries no visitor, so clicking it leads to the colleagues' page. A count of
    // zero shows nothing.
    if (const std::int32_t unread = api.getUnreadLeaveMsgCount(); unread > 0)
        ShowNotice(texts::mainwin::kNewLeaveMsgTitle, std::string(texts::mainwin::kLeaveMsgBefore) +
                                                          std::to_string(unread) +
                                                          texts::mainwin::kLeaveMsgAfter);
    return true;
}

// The flag is tested first, so a silent close never opens the question box.
void TFrmMain::FormCloseQuery(bool& canClose) {
    canClose = ClosingSilently || context_.boxes.confirm(texts::mainwin::kCloseQuestion);
}

// The flag must be up before the application is told to end, or a close query on the way out would
// ask the operator.
void TFrmMain::EndQuietly() {
    ClosingSilently = true;
    context_.app.terminate();
}

// The flag is raised first because close() at the end runs the close query. The saved setting is
// cleared before the new copy starts, so that copy reads it already switched off.
void TFrmMain::miTrayChangeIDClick() {
    ClosingSilently = true;
    try {
        TCfgObj(cfg::AutoLogin.file).WriteBool(cfg::AutoLogin.section, cfg::AutoLogin.name, false);
    } catch (const std::exception&) {
        // The new start asks for the login all the same: it is told not to sign in by itself.
    }
    services_.launcher.startDetached(platform::proc::programFile(), {kNotAutoLogin});
    close();
}

// Also from code (a notice leads to its page): the button stays down with its page.
void TFrmMain::btnShowVisitorPageClick() {
    btnShowVisitorPage->SetDown(true);
    pcMain->setActivePage(TabSheetVisitor);
}

void TFrmMain::btnShowEprPageClick() {
    btnShowEprPage->SetDown(true);
    pcMain->setActivePage(TabSheetEpr);
}

void TFrmMain::SetRights(std::int32_t userType) {
    menus->SetRights(userType);
}

std::string TFrmMain::GetUserName(const std::string& userId) {
    return colleagues->GetUserName(userId);
}

// The chat panel is given this window as its transcript before the visitor side is created, so a
// call in that interval finds no visitors and is dropped.
void TFrmMain::AppendChat(const std::string& visitorId, const std::string& html, std::int32_t msgType) {
    if (visitors) visitors->Visitors->AppendChat(visitorId, html, msgType);
}

void TFrmMain::AppendUserMsg(const std::string& srcId, const std::string& html) {
    colleagues->AppendUserMsg(srcId, html);
}

void TFrmMain::ShowPopUp(const std::string& title, const std::string& text, const std::string& visitorId) {
    PopUp->Title = title + " ";
    PopUp->Text = text;
    PopUp->ShowPopUp(visitorId);
}

void TFrmMain::ShowNotice(const std::string& title, const std::string& text) {
    ShowPopUp(title, text, {});
}

// The window is restored before the page is switched. A null visitor means the notice came from
// ShowNotice or its visitor was not found.
void TFrmMain::PopUpClick(TVisitor* visitor) {
    try {
        tray->RestoreWindow();
        if (visitor) {
            btnShowVisitorPageClick();
            visitors->ShowFromNotice(visitor);
        } else {
            btnShowEprPageClick();
        }
    } catch (const std::exception&) {
        // The window stays as it is.
    }
}

void TFrmMain::WMConnectState(bool connected) {
    statusConn->setCaption(connected ? texts::mainwin::kOnline : texts::mainwin::kReconnecting);
}

// The box comes first, so the operator can read the reason before the program ends without a
// question.
void TFrmMain::WMKickedOff(const std::string& text) {
    context_.boxes.show({context_.app.title(), text});
    EndQuietly();
}

// The sound plays for both kinds of message, before they are sorted. For a visitor the full
// message and its preview go to the visitor side, which takes over from there; for a colleague the
// full text joins the transcript and only the preview, limited to 20 bytes, goes into the notice.
void TFrmMain::WMRecvMessage(const TMsg& msg) {
    const std::string preview = MessagePreview(msg.Msg, kPreviewBytes);
    PlayTipSound(TipNewMsg, services_.sound);
    if (msg.MsgType < kFirstColleagueType) {
        visitors->RecvMessage(msg, preview);
        return;
    }
    AppendUserMsg(msg.SrcID, msg.Msg);
    ShowNotice(GetUserName(msg.SrcID) + texts::mainwin::kSaysNotice, preview);
}

void TFrmMain::WMUserOnline(const std::string& userId, const std::string& userName) {
    colleagues->WMUserOnline(userId, userName);
}

// The name is not needed here: the colleague side finds the entry by its ID alone.
void TFrmMain::WMUserOffline(const std::string& userId, const std::string&) {
    colleagues->WMUserOffline(userId);
}

void TFrmMain::WMUserList(TUserList users) {
    colleagues->WMUserList(users);
}

void TFrmMain::CycleTrayIconWhenHidden() {
    tray->CycleWhenHidden();
}

// Ownership of the visitor moves on to the visitor side; the pointer is empty here afterwards.
void TFrmMain::WMNewVisitor(std::unique_ptr<TVisitor> visitor) {
    try {
        visitors->OnNewVisitor(std::move(visitor));
    } catch (const std::exception&) {
        // A visitor's arrival never stops the window.
    }
}

void TFrmMain::WMVisitorStatus(const TStatus& status) {
    visitors->WMVisitorStatus(status);
}

void TFrmMain::WMLastChat(const TLastChat& lastChat) {
    visitors->WMLastChat(lastChat);
}

void TFrmMain::WMChatRequested(const std::string& eprUserId, const std::string& visitorId) {
    visitors->WMChatRequested(eprUserId, visitorId);
}

void TFrmMain::WMVisitorTyping(const std::string& text, const std::string& visitorId) {
    visitors->WMVisitorTyping(text, visitorId);
}

void TFrmMain::WMVoiceRequest(const std::string& visitorId) {
    visitors->WMVoiceRequest(visitorId);
}

// Only the value 1 counts as acceptance; 0, 2 or anything else is passed on as false.
void TFrmMain::WMVoiceAnswer(std::int32_t answer, const std::string& visitorId) {
    visitors->WMVoiceAnswer(answer == 1, visitorId);
}

} // namespace client
