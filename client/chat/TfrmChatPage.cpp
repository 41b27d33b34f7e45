/*
 * Shows one visitor's chat to the operator and turns clicks, keys and transcript links into calls
 * on the service, the visitor manager or the tools. ShowVisitor makes a visitor current and fills
 * the fields, ClearVisitor empties them, and handlers that need a visitor do nothing without one.
 * The transcript can be drawn only once the blank page has loaded, so RefreshChat does nothing
 * until documentReady_ is set and wbRecvMsgLoaded calls it again. Uploads and translations run on
 * workers_ and come back through WMUploadDone, TranslationDone and TranslationFailed.
 */
#include "TfrmChatPage.h"

#include "ChatPageChecks.h"
#include "ChatPageTexts.h"
#include "HTTPFileThread.h"
#include "TranscriptLinks.h"
#include "TranslationPairs.h"
#include "UploadPosting.h"

#include "client/core/CfgKeys.h"
#include "client/core/CfgObj.h"
#include "client/core/ServiceEndpoints.h"
#include "client/core/Session.h"
#include "client/core/TDM.h"
#include "client/core/TDMCom.h"
#include "client/core/UrlCoding.h"
#include "client/forms/Skinned.h"
#include "client/text/OutgoingText.h"
#include "client/text/TextCut.h"
#include "client/visitors/ChatHtml.h"
#include "client/visitors/TVisitorManager.h"

#include "platform/controls/PageControl.h"
#include "platform/controls/Timer.h"
#include "platform/controls/TreeView.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/launch/UrlOpener.h"
#include "platform/menus/MenuItem.h"
#include "platform/ui/Application.h"
#include "platform/web/BrowserView.h"
#include "skin/controls/TskSkinButton.h"
#include "skin/controls/TskSkinCheckRadioBox.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinExPanel.h"
#include "skin/controls/TskSkinGauge.h"
#include "skin/controls/TskSkinMenuSpeedButton.h"
#include "skin/controls/TskSkinPanel.h"
#include "skin/controls/TskSkinRichEdit.h"
#include "skin/controls/TskSkinSpeedButton.h"
#include "skin/controls/TskSkinStdLabel.h"
#include "skin/popups/TskSkinPopupMenu.h"

#include <system_error>

namespace client {

namespace {

namespace ui = platform::ui;

// A column is 64 + 150 + 8 = 222 wide, so the second one starts at 226 after the left margin of 4.
constexpr int kRowHeight = 22, kLabelWidth = 64, kEditWidth = 150,
              kColumnWidth = kLabelWidth + kEditWidth + 8;
// 116 in all: the rows start at 22 and the fourth field ends at 108, which leaves 8 below it.
constexpr int kBaseInfoHeight = 4 * kRowHeight + 28;
constexpr int kToolsHeight = 26, kUploadHeight = 12, kPreviewHeight = 22, kSendAreaHeight = 130,
              kKeysHeight = 26;
constexpr int kDocumentFontSize = 12;
constexpr int kTipMilliseconds = 4000;
// Image indexes of the tab sheet. kNobodyImage also marks a visitor who is present but not
// chatting.
constexpr int kNobodyImage = 0, kLeftImage = 1, kChattingImage = 2;
constexpr std::int32_t kChatText = 1, kInvitation = 1;

std::string OwnEprID() {
    return SessionUser.EprID;
}

// Where an upload's notes go: the transcript of the visitor it was started
// for. The panel's uploads always name their visitor, so no note is ever
// one for colleagues.
class UploadNotes : public IChatTranscript, public IColleagueNotes {
public:
    // The manager may be null; notes are then dropped.
    explicit UploadNotes(TVisitorManager* manager) : manager_(manager) {}
    // The kind passed in is ignored, and every upload note is filed as ckInfo.
    void AppendChat(const std::string& visitorId, const std::string& html, std::int32_t) override {
        if (manager_) manager_->AppendChat(visitorId, html, ckInfo);
    }
    void AppendEprInfo(const std::string&) override {}

private:
    TVisitorManager* manager_;
};

} // namespace

TfrmChatPage::TfrmChatPage(ui::Component* owner, platform::controls::TabSheet& sheet,
                           const ClientContext& context, ChatPageServices services)
    : WinControl(owner), sheet_(sheet), context_(context), services_(std::move(services)),
      alive_(std::make_shared<TfrmChatPage*>(this)), workers_(context.app) {
    setName("frmChatPage");
    setParent(&sheet);
    setAlign(ui::Align::Client);
    skin::TskSkinData& skin = context.dmCom.SkinData;

    placeBaseInfo(skin);
    placeTools(skin);
    placeSendArea(skin);

    // Takes the room that the panels placed before it at the top and bottom leave over.
    auto* viewArea = PlaceAligned<skin::TskSkinPanel>(*this, skin, ui::Align::Client, 0);
    wbRecvMsg = &services_.browserView(*viewArea);
    // The transcript shows what visitors wrote: none of it runs.
    wbRecvMsg->setPageScriptsEnabled(false);
    wbRecvMsg->onLoaded = [this](bool mainFrame) { wbRecvMsgLoaded(mainFrame); };
    wbRecvMsg->onBeforeNavigate = [this](platform::web::Navigation& navigation) {
        wbRecvMsgBeforeNavigate(navigation);
    };
    transcript_ = std::make_unique<TranscriptView>(*wbRecvMsg);

    Timer = new platform::controls::Timer(this);
    Timer->setEnabled(false);
    Timer->setInterval(kTipMilliseconds);
    // Switches itself off at the first tick, so each tip is cleared once.
    Timer->onTimer = [this](ui::Component&) {
        Timer->setEnabled(false);
        lbInfo->setCaption({});
    };

    // No visitor is shown yet, so there is nobody to send to.
    EnableChat(false);
    // Must be set before navigate: wbRecvMsgBeforeNavigate cancels every navigation that this flag
    // does not let through, the opening one included.
    openingBlank_ = true;
    wbRecvMsg->navigate("about:blank");
}

TfrmChatPage::~TfrmChatPage() {
    // Link commands still queued hold only a weak pointer to this; from here on their lock fails
    // and they do nothing.
    alive_.reset();
    // The view may outlive the panel while the owner frees its controls.
    wbRecvMsg->onLoaded = nullptr;
    wbRecvMsg->onBeforeNavigate = nullptr;
}

void TfrmChatPage::placeBaseInfo(skin::TskSkinData& skin) {
    gbBaseInfo = PlaceAligned<skin::TskSkinExPanel>(*this, skin, ui::Align::Top, kBaseInfoHeight);
    gbBaseInfo->setCaption(texts::chatpage::kBaseInfo);
    // Nothing would bring the panel back.
    gbBaseInfo->SetShowCloseButton(false);
    // Places a label and its box by column and row and returns the box. Column 1, row 2 puts the
    // label at 226 and the box at 290, both from top 66. Boxes start read-only, and the editable
    // ones are released below.
    const auto field = [&](int column, int row, const char* label) {
        const int left = 4 + column * kColumnWidth, top = 22 + row * kRowHeight;
        PlaceSkinned<skin::TskSkinStdLabel>(*gbBaseInfo, skin, left, top + 3, kLabelWidth, 16, label);
        auto* edit = PlaceSkinned<skin::TskSkinEdit>(*gbBaseInfo, skin, left + kLabelWidth, top, kEditWidth,
                                                     kRowHeight - 2);
        edit->SetReadOnly(true);
        return edit;
    };
    edtVisitorID = field(0, 0, texts::chatpage::kVisitorIdLabel);
    edtVisitorName = field(0, 1, texts::chatpage::kNameLabel);
    edtRemark = field(0, 2, texts::chatpage::kRemarkLabel);
    edtAddr = field(0, 3, texts::chatpage::kAddrLabel);
    edtIP = field(1, 0, texts::chatpage::kIpLabel);
    edtFromURL = field(1, 1, texts::chatpage::kFromLabel);
    edtToURL = field(1, 2, texts::chatpage::kToLabel);
    edtTimes = field(1, 3, texts::chatpage::kTimesLabel);
    // Name and remark are the two values that btnChangeInfoClick saves.
    edtVisitorName->SetReadOnly(false);
    edtRemark->SetReadOnly(false);
    edtFromURL->onClick = [this](ui::Component&) { edtFromURLClick(); };

    // The third column, at 448. Its two buttons stand level with the name and remark rows.
    const int buttonsLeft = 4 + 2 * kColumnWidth;
    btnChangeInfo = PlaceButton(*gbBaseInfo, skin, buttonsLeft, 22 + kRowHeight, 60, kRowHeight - 2,
                                texts::chatpage::kSaveInfo, [this] { btnChangeInfoClick(); });
    btnChangeInfo->setHint(texts::chatpage::kSaveInfoHint);
    btnCard = PlaceButton(*gbBaseInfo, skin, buttonsLeft, 22 + 2 * kRowHeight, 60, kRowHeight - 2,
                          texts::chatpage::kCard, [this] { btnCardClick(); });
    btnCard->setHint(texts::chatpage::kCardHint);
    for (auto* button : {btnChangeInfo, btnCard})
        button->setShowHint(true);
}

void TfrmChatPage::placeTools(skin::TskSkinData& skin) {
    pnTool = PlaceAligned<skin::TskSkinPanel>(*this, skin, ui::Align::Top, kToolsHeight);
    int left = 2;
    // Places a button at left and moves left past it with a gap of 2, so the order of the calls
    // below is the order on the panel.
    const auto tool = [&](int width, const char* caption, const char* hint, void (TfrmChatPage::*click)()) {
        auto* button =
            PlaceSkinned<skin::TskSkinSpeedButton>(*pnTool, skin, left, 1, width, kToolsHeight - 2, caption);
        button->SetFlat(true);
        button->onClick = [this, click](ui::Component&) { (this->*click)(); };
        if (hint) {
            button->setHint(hint);
            button->setShowHint(true);
        }
        left += width + 2;
        return button;
    };
    btnQuickPhrase = tool(64, texts::chatpage::kQuickPhrase, nullptr, &TfrmChatPage::btnQuickPhraseClick);
    btnCleanScreen = tool(44, texts::chatpage::kCleanScreen, texts::chatpage::kCleanScreenHint,
                          &TfrmChatPage::btnCleanScreenClick);
    btnSendFile = tool(64, texts::chatpage::kSendFile, nullptr, &TfrmChatPage::btnSendFileClick);
    btnFace = tool(44, texts::chatpage::kFace, texts::chatpage::kFaceHint, &TfrmChatPage::btnFaceClick);
    btnAskForChat = tool(64, texts::chatpage::kAskForChat, texts::chatpage::kAskForChatHint,
                         &TfrmChatPage::btnAskForChatClick);
    btnSendScreenImg = tool(44, texts::chatpage::kScreenImg, texts::chatpage::kScreenImgHint,
                            &TfrmChatPage::btnSendScreenImgClick);
    btnSwitchChat = tool(44, texts::chatpage::kSwitchChat, texts::chatpage::kSwitchChatHint,
                         &TfrmChatPage::btnSwitchChatClick);

    pmTranslate = new skin::TskSkinPopupMenu(this);
    pmTranslate->SetSkinData(&skin);
    // Pairs marked as not visible get a hidden item too. Each handler carries its own copy of the
    // language pair.
    for (const TranslationPair& pair : kTranslationPairs) {
        auto* item = new platform::menus::MenuItem(&pmTranslate->items(), pair.caption);
        item->setHint(pair.pair);
        item->setVisible(pair.visible);
        item->onClick = [this, langPair = std::string(pair.pair)](ui::Component&) {
            miTranslateClick(langPair);
        };
    }
    // The seven buttons before it leave left at 384. This one ends at 468, and the gauge starts at
    // 476 with a gap of 8.
    btnTranslate = PlaceSkinned<skin::TskSkinMenuSpeedButton>(*pnTool, skin, left, 1, 84, kToolsHeight - 2,
                                                              texts::chatpage::kTranslate);
    btnTranslate->SetFlat(true);
    btnTranslate->SetSkinPopupMenu(pmTranslate);
    btnTranslate->setHint(texts::chatpage::kTranslateHint);
    btnTranslate->setShowHint(true);
    // Beside the buttons, where their transparent looks never cover it.
    UploadProgress = PlaceSkinned<skin::TskSkinGauge>(*pnTool, skin, left + 92,
                                                      (kToolsHeight - kUploadHeight) / 2, 120, kUploadHeight);
    // Shown by sendFile and hidden again when the last upload has ended.
    UploadProgress->hide();
}

void TfrmChatPage::placeSendArea(skin::TskSkinData& skin) {
    auto* area = PlaceAligned<skin::TskSkinPanel>(*this, skin, ui::Align::Bottom, kSendAreaHeight);
    // Shows what the visitor is typing, filled by ShowVisitor and SetPreviewText; the operator
    // cannot edit it.
    edtMsg = PlaceAligned<skin::TskSkinEdit>(*area, skin, ui::Align::Top, kPreviewHeight);
    edtMsg->SetReadOnly(true);
    edtMsg->setHint(texts::chatpage::kPreviewHint);
    edtMsg->setShowHint(true);

    auto* keys = PlaceAligned<skin::TskSkinPanel>(*area, skin, ui::Align::Bottom, kKeysHeight);
    lbInfo = PlaceSkinned<skin::TskSkinStdLabel>(*keys, skin, 4, 5, 160, 16);
    rbHotKey1 = PlaceRadio(*keys, skin, 170, 4, 100, 18, texts::chatpage::kEnterSends, 1);
    rbHotKey2 = PlaceRadio(*keys, skin, 274, 4, 130, 18, texts::chatpage::kCtrlEnterSends, 1);
    // Enter sends by default. The key handler asks only this button, so the other one stands for
    // the opposite choice.
    rbHotKey1->SetChecked(true);
    // At the right edge; the skinned panel's own client area is too low for aligned controls.
    btnSend = PlaceButton(*keys, skin, keys->width() - 74, 2, 70, kKeysHeight - 4, texts::chatpage::kSend,
                          [this] { btnSendClick(); });
    btnSend->setAnchors(ui::akTop | ui::akRight);

    memSendMsg = PlaceAligned<skin::TskSkinRichEdit>(*area, skin, ui::Align::Client, 0);
    memSendMsg->onKeyPress = [this](ui::Control&, char& key) { memSendMsgKeyPress(key); };
}

// Showing -------------------------------------------------------------------

std::string TfrmChatPage::CurrentVisitorID() const {
    // Empty when no visitor is shown.
    return CurrentVisitor ? CurrentVisitor->VisitorID : std::string();
}

void TfrmChatPage::ShowVisitor(TVisitor* visitor) {
    if (!visitor) {
        ClearVisitor();
        return;
    }
    // The pointer is kept and used by later clicks, so the visitor must stay alive until another
    // is shown or ClearVisitor runs.
    CurrentVisitor = visitor;
    edtVisitorID->setText(visitor->VisitorID);
    edtVisitorName->setText(visitor->Name);
    edtIP->setText(visitor->IP);
    edtAddr->setText(visitor->Address);
    edtTimes->setText(std::to_string(visitor->VisitCount));
    const std::string from = Trim(visitor->FromURL);
    edtFromURL->setText(from);
    // The hand appears only when there is an address to open; edtFromURLClick trims in the same
    // way, so blanks alone open nothing.
    edtFromURL->setCursor(from.empty() ? ui::Cursor::Default : ui::Cursor::HandPoint);
    edtFromURL->setHint(visitor->FromURL);
    edtToURL->setText(visitor->ToURL);
    edtToURL->setHint(visitor->ToURL);
    for (auto* edit : {edtFromURL, edtToURL}) {
        edit->setShowHint(true);
        // A long address shows its start: its host and path, not its query.
        edit->setCaretPosition(0);
    }
    edtRemark->setText(visitor->Remark);
    // The first key typed for this visitor sends a typing notice again.
    typingSent_ = false;
    lbInfo->setCaption({});
    edtMsg->setText(visitor->TypingText);
    RefreshChat();
    // The tab takes its text and image from the visitor's tree node; without a manager or a node
    // it stays as it was.
    if (manager_)
        if (const auto* node = manager_->FindVisitorNode(visitor->VisitorID))
            setSheet(node->text(), node->imageIndex());
    // Only a visitor who has left blocks the controls; every other status enables them.
    EnableChat(visitor->Status != vsLeft);
}

void TfrmChatPage::RefreshChat() {
    if (!CurrentVisitor || !documentReady_) return;
    transcript_->Show(CurrentVisitor->VisitorID, CurrentVisitor->ChatHTML);
}

void TfrmChatPage::ClearVisitor() {
    EnableChat(false);
    CurrentVisitor = nullptr;
    for (auto* edit :
         {edtVisitorID, edtVisitorName, edtIP, edtAddr, edtTimes, edtFromURL, edtToURL, edtRemark, edtMsg})
        edit->setText({});
    edtFromURL->setCursor(ui::Cursor::Default);
    lbInfo->setCaption({});
    // An unsent draft is emptied too, whereas ShowVisitor leaves the box untouched.
    memSendMsg->setText({});
    if (documentReady_) transcript_->Clear();
    setSheet(texts::chatpage::kNobodySheet, kNobodyImage);
}

// The visitor's ID is not looked at: the status goes to whoever is shown, so callers must call
// this only for the current visitor.
void TfrmChatPage::UpdateStatus(const std::string&, std::int32_t status, const std::string&) {
    if (!CurrentVisitor) return;
    // Stored in the visitor's record, where the ask and switch buttons read it.
    CurrentVisitor->Status = status;
    switch (status) {
    case vsLeft:
        sheet_.setImageIndex(kLeftImage);
        EnableChat(false);
        break;
    // The chat is over, so the typing preview goes, while the send controls stay as they are.
    case vsClosedChat:
        sheet_.setImageIndex(kNobodyImage);
        edtMsg->setText({});
        break;
    case vsChatting:
        sheet_.setImageIndex(kChattingImage);
        break;
    // Undoes the block that vsLeft set. A chatting image stays, and any other, such as the one for
    // a visitor who had left, becomes kNobodyImage.
    case vsBrowsing:
        EnableChat(true);
        if (sheet_.imageIndex() != kChattingImage) sheet_.setImageIndex(kNobodyImage);
        break;
    default:
        break;
    }
}

void TfrmChatPage::ShowTip(const std::string& text) {
    lbInfo->setCaption(text + "  ");
    // Off and on again starts the 4000 milliseconds anew. A tip shown 3000 after another thus gets
    // its full time instead of vanishing after 1000.
    Timer->setEnabled(false);
    Timer->setEnabled(true);
}

void TfrmChatPage::SetPreviewText(const std::string& text) {
    edtMsg->setText(text);
}

// Covers the controls that reach the visitor or fill the message box. Clearing the screen,
// translating and the visitor's data stay usable.
void TfrmChatPage::EnableChat(bool enabled) {
    for (ui::Control* control :
         std::initializer_list<ui::Control*>{btnAskForChat, memSendMsg, btnSend, btnSendFile, btnFace,
                                             btnSendScreenImg, btnQuickPhrase, btnSwitchChat})
        control->setEnabled(enabled);
}

void TfrmChatPage::setSheet(const std::string& text, int image) {
    sheet_.setCaption(text);
    sheet_.setImageIndex(image);
}

// Goes through the message boxes, unlike ShowTip, whose text sits in the label for a few seconds.
void TfrmChatPage::showInfo(const std::string& text) {
    context_.boxes.tip(text);
}

// The view ------------------------------------------------------------------

void TfrmChatPage::wbRecvMsgLoaded(bool mainFrame) {
    // Only the first load of the main frame counts; frames inside the page and later loads change
    // nothing.
    if (!mainFrame || documentReady_) return;
    documentReady_ = true;
    openingBlank_ = false;
    // Needs the loaded document, and comes before the first chat is drawn into it.
    wbRecvMsg->setBodyFontSize(kDocumentFontSize);
    // Draws the chat of a visitor who was shown before the page was ready.
    RefreshChat();
}

void TfrmChatPage::wbRecvMsgBeforeNavigate(platform::web::Navigation& navigation) {
    // The opening blank page is the one navigation allowed. All others are cancelled, so the
    // transcript is never replaced by a page, and the link is acted on here instead.
    if (openingBlank_ && navigation.mainFrame && navigation.url == "about:blank") return;
    navigation.cancel = true;
    switch (ClassifyTranscriptLink(navigation.url)) {
    case TranscriptLink::Command:
        // Out of the engine's event: the command may open modal windows.
        context_.app.post([alive = std::weak_ptr<TfrmChatPage*>(alive_), url = navigation.url] {
            if (const auto page = alive.lock()) (*page)->HandlePalumoLink(url);
        });
        break;
    case TranscriptLink::OpenOutside:
        services_.urls.open(navigation.url);
        break;
    case TranscriptLink::Nothing:
        break;
    }
}

void TfrmChatPage::HandlePalumoLink(const std::string& url) {
    const std::vector<std::string> command = PalumoCommand(url);
    if (command.empty() || !CurrentVisitor) return;
    // Copied because the service page is modal and the current visitor may change while it is
    // open.
    const std::string visitorID = CurrentVisitor->VisitorID;
    if (command[0] == "1") {
        // The command needs a second part, but only its presence counts; the page is opened for
        // the visitor shown.
        if (command.size() > 1 && services_.tools)
            services_.tools->OpenServicePage("visitorMsgAction.do?action=list&visitorId=" +
                                                 URLEncode(visitorID, false),
                                             0, visitorID + texts::chatpage::kHistoryTitleSuffix);
    } else if (command[0] == "2") {
        // Tested before the invitation is answered, so that a busy operator leaves it standing in
        // the chat and can accept it later.
        if (services_.tools && services_.tools->CallBusy()) {
            showInfo(texts::chatpage::kCallBusy);
            return;
        }
        AnswerVoiceInvite(true);
        if (services_.tools) services_.tools->StartCall(visitorID);
    } else if (command[0] == "3") {
        AnswerVoiceInvite(false);
    }
}

void TfrmChatPage::AnswerVoiceInvite(bool accepted) {
    if (!CurrentVisitor || !manager_) return;
    // The invitation's text is exchanged for the outcome rather than followed by a new line.
    manager_->ReplaceInChat(CurrentVisitor->VisitorID, texts::chatpage::kVoiceInvitation,
                            accepted ? texts::chatpage::kVoiceAccepted : texts::chatpage::kVoiceRefused);
}

// Sending -------------------------------------------------------------------

void TfrmChatPage::AppendOwnMsg(const std::string& html) {
    if (CurrentVisitor && manager_) manager_->AppendChat(CurrentVisitor->VisitorID, html, ckOwn);
}

void TfrmChatPage::btnSendClick() {
    // Trimmed before the check, so blanks alone are judged as an empty text.
    const std::string text = Trim(memSendMsg->text());
    const SendCheck check = CheckSendText(text);
    if (check != SendCheck::Ok) {
        showInfo(SendCheckText(check));
        return;
    }
    if (!CurrentVisitor) return;
    const std::string visitorID = CurrentVisitor->VisitorID;
    // The service and the transcript get the same decorated text, so the operator sees what was
    // sent.
    const std::string html = DecorateOutgoing(text);
    // A result other than zero means that the message did not go out.
    if (context_.dm.Api().sendMsg(OwnEprID(), SessionUser.UserID, visitorID, html, kChatText)) {
        // The text stays in the box for another try.
        if (manager_) manager_->AppendChat(visitorID, texts::chatpage::kNotSent, ckWarning);
        return;
    }
    AppendOwnMsg(html);
    memSendMsg->setText({});
    memSendMsg->setFocus();
    // The next key belongs to a new message and may send a typing notice again.
    typingSent_ = false;
}

void TfrmChatPage::memSendMsgKeyPress(char& key) {
    if (key == '\r' || key == '\n') {
        if (IsSendKey(key, rbHotKey1->Checked())) {
            // Cleared first, so the key that sends does not also put a line break into the box.
            key = 0;
            btnSendClick();
        }
        return;
    }
    // One notice per message is enough: the flag stays set until the message is sent or a visitor
    // is shown.
    if (typingSent_ || !CurrentVisitor) return;
    typingSent_ = true;
    context_.dm.Api().sendTyping(OwnEprID(), SessionUser.UserID, CurrentVisitor->VisitorID);
}

// The visitor's data --------------------------------------------------------

void TfrmChatPage::btnChangeInfoClick() {
    if (!CurrentVisitor) return;
    const std::string name = Trim(edtVisitorName->text());
    const std::string remark = Trim(edtRemark->text());
    // A refusal ends here, before the service, the record or the trees have been touched.
    if (const std::string refusal = CheckVisitorInfo(name, remark); !refusal.empty()) {
        showInfo(refusal);
        return;
    }
    context_.dm.Api().changeVisitorInfo(OwnEprID(), CurrentVisitor->VisitorID, name, remark);
    // The record is kept in step, so showing the visitor again fills the fields with the saved
    // values.
    CurrentVisitor->Name = name;
    CurrentVisitor->Remark = remark;
    // With an empty name the tree nodes keep the text they have.
    if (!name.empty()) renameNodes(CurrentVisitor->VisitorID, name);
    showInfo(texts::chatpage::kInfoSaved);
}

void TfrmChatPage::renameNodes(const std::string& visitorID, const std::string& name) {
    if (!manager_) return;
    // The visitor may have a node in either tree, in both or in neither; missing ones come back
    // null and are skipped.
    for (platform::controls::TreeNode* node :
         {manager_->FindVisitorNode(visitorID), manager_->FindChatingNode(visitorID)}) {
        if (!node) continue;
        node->setText(name);
        // The second child is the name line, and the count guards against a node that does not
        // have it.
        if (node->count() > 1) node->child(1)->setText(texts::chatpage::kNameLine + name);
    }
}

void TfrmChatPage::btnCardClick() {
    if (!CurrentVisitor || !services_.tools) return;
    services_.tools->OpenServicePage("visitorCard.jsp?visitorId=" +
                                         URLEncode(CurrentVisitor->VisitorID, false),
                                     0, texts::chatpage::kCardTitle);
}

void TfrmChatPage::edtFromURLClick() {
    if (!CurrentVisitor) return;
    const std::string from = Trim(CurrentVisitor->FromURL);
    if (!from.empty()) services_.urls.open(from);
}

void TfrmChatPage::btnCleanScreenClick() {
    if (!context_.boxes.confirm(texts::chatpage::kCleanQuestion)) return;
    // Empties only the view; the visitor's ChatHTML is not touched.
    if (documentReady_) transcript_->Clear();
}

// Requests ------------------------------------------------------------------

void TfrmChatPage::btnAskForChatClick() {
    if (!CurrentVisitor) return;
    if (CurrentVisitor->Status == vsChatting) {
        showInfo(texts::chatpage::kAlreadyChatting);
        return;
    }
    const std::string& asker = CurrentVisitor->RequestUserID;
    // A request by another operator blocks this one, but the operator's own earlier request may be
    // repeated.
    if (!asker.empty() && asker != SessionUser.UserID) {
        showInfo(services_.users.GetUserName(asker) + texts::chatpage::kAlreadyAskedSuffix);
        return;
    }
    // The invitation text is read from the settings at each click, not held by the panel.
    context_.dm.Api().askForChat(OwnEprID(), SessionUser.UserID, CurrentVisitor->VisitorID,
                                 TCfgObj(cfg::AskChatMsg.file).Read(cfg::AskChatMsg), kInvitation);
}

void TfrmChatPage::btnSwitchChatClick() {
    if (!CurrentVisitor) return;
    if (CurrentVisitor->Status != vsChatting) {
        showInfo(texts::chatpage::kNotChatting);
        return;
    }
    // Chatting alone is not enough: only the operator who holds the chat may pass it on.
    if (CurrentVisitor->ChatUserID != SessionUser.UserID) {
        showInfo(texts::chatpage::kNotYourChat);
        return;
    }
    if (!services_.tools) return;
    // Copied before the modal picker opens, so the transfer concerns this visitor even if another
    // is shown meanwhile.
    const std::string visitorID = CurrentVisitor->VisitorID;
    const ColleagueChoice choice = services_.tools->ChooseColleague();
    // Closing the picker is a silent cancel; OK without a colleague is answered with a message.
    if (!choice.ok) return;
    if (!choice.colleague) {
        showInfo(texts::chatpage::kSwitchFailed);
        return;
    }
    context_.dm.Api().switchChat(OwnEprID(), SessionUser.UserID, SessionUser.NickName,
                                 choice.colleague->UserID, choice.colleague->NickName, visitorID);
}

// Files, faces, phrases, translation ----------------------------------------

void TfrmChatPage::btnSendFileClick() {
    if (!CurrentVisitor) return;
    const auto file = services_.files.openFile({});
    if (!file) return;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(*file, error);
    // A file that cannot be read fails in the upload, which tells why.
    if (const std::string refusal = CheckSendFile(*file, error ? 0 : size); !refusal.empty()) {
        showInfo(refusal);
        return;
    }
    sendFile(*file);
}

void TfrmChatPage::btnSendScreenImgClick() {
    if (!CurrentVisitor || !services_.tools) return;
    // The picture goes to sendFile without CheckSendFile, but Upload still applies its own size
    // limit.
    if (const auto picture = services_.tools->CaptureScreen()) sendFile(*picture);
}

void TfrmChatPage::sendFile(const std::filesystem::path& file) {
    if (!CurrentVisitor) return;
    // Counts the uploads under way, because the gauge is shared. With two running, the first to
    // end leaves 1 and the gauge stays; the second hides it.
    ++uploads_;
    UploadProgress->show();
    // The visitor's ID travels with the request, so the result is noted for this visitor even when
    // another is shown by the time it ends.
    THTTPFileThread::Start(workers_, *this,
                           {SessionUser.EprID, SessionUser.UserID,
                            ServiceURL(ServiceHost::Web, endpoint::Upload), file, CurrentVisitor->VisitorID});
}

void TfrmChatPage::WMUploadDone(const TUploadResult& result) {
    UploadNotes notes(manager_);
    // One object is passed twice because it serves as both the transcript and the colleague notes.
    PostUploadResult(result, context_.dm.Api(), notes, notes);
    if (--uploads_ <= 0) {
        uploads_ = 0;
        UploadProgress->hide();
    }
}

void TfrmChatPage::btnFaceClick() {
    if (!services_.tools) return;
    // The face is added at the end of the text as a code: index 5 becomes "[:5]".
    if (const auto face = services_.tools->ChooseFace())
        memSendMsg->setText(memSendMsg->text() + "[:" + std::to_string(*face) + "]");
}

void TfrmChatPage::btnQuickPhraseClick() {
    // A chosen phrase replaces the whole text, unlike a face, which is added to it.
    if (!services_.tools) return;
    // Closed without a choice, the book leaves the operator's text alone.
    if (const std::optional<std::string> phrase = services_.tools->ChoosePhrase())
        memSendMsg->setText(*phrase);
}

void TfrmChatPage::miTranslateClick(const std::string& langPair) {
    const std::string text = Trim(memSendMsg->text());
    // An empty box starts no translation.
    if (!text.empty()) TTranslationThread::Start(workers_, *this, langPair, text);
}

void TfrmChatPage::TranslationDone(const std::string& text) {
    // The translation takes the place of the text in the box and is not sent until the operator
    // does so.
    memSendMsg->setText(text);
}

void TfrmChatPage::TranslationFailed(const std::string& message) {
    // The text in the box is left as it was; only a passing tip tells of the failure.
    ShowTip(message);
}

} // namespace client
