/*
 * Runs the colleague page: it builds the controls, keeps a tree of colleagues in step with the
 * server's reports, and sends messages and files to them. Reports update index_, which finds an
 * entry by its folded ID, while tree nodes hold raw pointers to entries that listed_ keeps alive.
 * Selecting a node writes the addressee's name and ID into edtToUser, and sending reads them back
 * from there. Whatever is added to the message view passes through AppendEprHTML, which queues
 * entries until the browser's document has loaded.
 */
#include "ColleagueSide.h"

#include "ChatPageTools.h"
#include "IMainDialogs.h"
#include "MainControls.h"
#include "MainImages.h"
#include "MainTexts.h"

#include "client/chat/ChatPageChecks.h"
#include "client/chat/HTTPFileThread.h"
#include "client/chat/UploadPosting.h"
#include "client/core/ServiceEndpoints.h"
#include "client/core/Session.h"
#include "client/core/TDM.h"
#include "client/core/TDMCom.h"
#include "client/forms/Skinned.h"
#include "client/text/ChatText.h"
#include "client/text/FormatNow.h"
#include "client/text/HtmlEscape.h"
#include "client/text/MessageSanitizer.h"
#include "client/text/OutgoingText.h"
#include "client/text/TextCut.h"
#include "client/visitors/ChatHtml.h"

#include "platform/controls/ImageList.h"
#include "platform/controls/TreeView.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/FontDialog.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/paths/FileUrl.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Application.h"
#include "platform/web/BrowserView.h"
#include "skin/controls/TskSkinButton.h"
#include "skin/controls/TskSkinCheckRadioBox.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinExPanel.h"
#include "skin/controls/TskSkinGauge.h"
#include "skin/controls/TskSkinPanel.h"
#include "skin/controls/TskSkinRichEdit.h"
#include "skin/controls/TskSkinSpeedButton.h"
#include "skin/controls/TskSkinStdLabel.h"
#include "skin/controls/TskSkinTreeView.h"

namespace client {

namespace {

namespace ui = platform::ui;
using platform::controls::TreeNode;

constexpr int kTreeWidth = 180;
// Of the send area's 130, the tool strip and the key row take 26 each, which leaves at most 78 for
// memSendMsg.
constexpr int kUploadHeight = 20, kToolsHeight = 26, kSendAreaHeight = 130, kKeysHeight = 26;
// Positions in the image list that FillVisitorStatusImages fills; the two have to agree on the
// order.
constexpr int kOnlineImage = 0, kOfflineImage = 1, kEverybodyImage = 2;
constexpr int kDocumentFontSize = 12;
// The last argument of sendMsg: kToOne goes with an addressee's ID, kToAll with an empty one.
constexpr std::int32_t kToOne = 1001, kToAll = 2001;

// `left` is read and then moved past the button and a gap of 2: a button of width 44 placed at 2
// leaves the next one at 48.
skin::TskSkinSpeedButton* Tool(ui::WinControl& strip, skin::TskSkinData& skin, int& left, int width,
                               const std::string& caption, std::function<void()> click) {
    auto* button = PlaceToolButton(strip, skin, left, 1, width, kToolsHeight - 2, caption, std::move(click));
    left += width + 2;
    return button;
}

// Every insertion into index_ and every lookup goes through this key; a raw ID used instead would
// miss entries whose letter case differs.
std::string IndexKey(const std::string& userId) {
    return platform::text::asciiLower(userId);
}

// The node's data is a plain pointer that owns nothing, so it is good only while listed_ holds the
// entry.
TUserInfo* EntryOf(const TreeNode* node) {
    return node ? static_cast<TUserInfo*>(node->data()) : nullptr;
}

// The colleague page's uploads name no visitor: no transcript hears of them.
class NoTranscript : public IChatTranscript {
public:
    void AppendChat(const std::string&, const std::string&, std::int32_t) override {}
};

} // namespace

ColleagueSide::ColleagueSide(ui::WinControl& sheet, const ClientContext& context,
                             const MainWindowServices& services)
    : context_(context), services_(services), workers_(context.app) {
    skin::TskSkinData& skin = context.dmCom.SkinData;
    sendFont_.height = -13;

    imgListColleagues = new platform::controls::ImageList(&sheet);
    FillVisitorStatusImages(*imgListColleagues);
    pnUserList = PlaceAligned<skin::TskSkinExPanel>(sheet, skin, ui::Align::Left, kTreeWidth);
    pnUserList->setCaption(texts::mainwin::kColleaguesPanel);
    // A panel closed here could never be had back.
    pnUserList->SetShowCloseButton(false);
    tvUserList = PlaceAligned<skin::TskSkinTreeView>(*pnUserList, skin, ui::Align::Client, kTreeWidth);
    tvUserList->setName("tvUserList");
    tvUserList->setReadOnly(true);
    tvUserList->setImages(imgListColleagues);
    tvUserList->onChange = [this](platform::controls::TreeView&, TreeNode*) { tvUserListClick(); };

    auto* right = PlaceAligned<skin::TskSkinPanel>(sheet, skin, ui::Align::Client, 0);
    auto* upload = PlaceAligned<skin::TskSkinPanel>(*right, skin, ui::Align::Top, kUploadHeight);
    lbUpload = PlaceSkinned<skin::TskSkinStdLabel>(*upload, skin, 4, 3, 100, kUploadHeight - 4,
                                                   texts::mainwin::kUploadLabel);
    UploadProgress = PlaceSkinned<skin::TskSkinGauge>(*upload, skin, 108, 3, 200, kUploadHeight - 6);
    // Uploads to colleagues show no progress.
    UploadProgress->hide();

    auto* sendArea = PlaceAligned<skin::TskSkinPanel>(*right, skin, ui::Align::Bottom, kSendAreaHeight);
    placeSendBox(*sendArea, skin);
    auto* viewArea = PlaceAligned<skin::TskSkinPanel>(*right, skin, ui::Align::Client, 0);
    wbRecvMsg = &services_.browserView(*viewArea);
    // The view shows what colleagues wrote: none of it runs.
    wbRecvMsg->setPageScriptsEnabled(false);
    // Set before navigating, because the load of the blank page is what turns documentReady_ on
    // and lets the queued entries out.
    wbRecvMsg->onLoaded = [this](bool mainFrame) { wbRecvMsgLoaded(mainFrame); };
    wbRecvMsg->navigate("about:blank");
}

ColleagueSide::~ColleagueSide() {
    // The view may outlive this side while the form frees its controls.
    if (wbRecvMsg) wbRecvMsg->onLoaded = nullptr;
}

void ColleagueSide::placeTools(ui::WinControl& strip, skin::TskSkinData& skin) {
    int left = 2;
    btnFace = Tool(strip, skin, left, 44, texts::mainwin::kFace, [this] { btnFaceClick(); });
    btnSendScreenImg =
        Tool(strip, skin, left, 44, texts::mainwin::kScreenImg, [this] { btnSendScreenImgClick(); });
    PlaceSkinned<skin::TskSkinStdLabel>(strip, skin, left + 4, 6, 50, 16, texts::mainwin::kSendTo);
    // Tool() advances `left` itself, but the label and the edit are placed directly, so their room
    // is added by hand: here the offset 4, the width 50 and a gap of 2, and for the edit 130 plus
    // 4.
    left += 56;
    edtToUser = PlaceSkinned<skin::TskSkinEdit>(strip, skin, left, 2, 130, kToolsHeight - 5);
    edtToUser->setName("edtToUser");
    // Read-only because the name shown here and the ID kept in the hint must change together, as
    // tvUserListClick does; typing would change the name alone.
    edtToUser->SetReadOnly(true);
    edtToUser->setText(texts::mainwin::kEverybody);
    left += 134;
    btnSetFont = Tool(strip, skin, left, 44, texts::mainwin::kFont, [this] { btnSetFontClick(); });
    btnSetFont->setHint(texts::mainwin::kFontHint);
    btnSetFont->setShowHint(true);
    btnQuickPhrase =
        Tool(strip, skin, left, 64, texts::mainwin::kQuickPhrase, [this] { btnQuickPhraseClick(); });
    btnSendFile = Tool(strip, skin, left, 64, texts::mainwin::kSendFile, [this] { btnSendFileClick(); });
    btnCleanScreen =
        Tool(strip, skin, left, 44, texts::mainwin::kCleanScreen, [this] { btnCleanScreenClick(); });
}

void ColleagueSide::placeSendBox(ui::WinControl& area, skin::TskSkinData& skin) {
    auto* tools = PlaceAligned<skin::TskSkinPanel>(area, skin, ui::Align::Top, kToolsHeight);
    placeTools(*tools, skin);
    auto* keys = PlaceAligned<skin::TskSkinPanel>(area, skin, ui::Align::Bottom, kKeysHeight);
    rbHotKey1 = PlaceRadio(*keys, skin, 4, 4, 110, 18, texts::mainwin::kEnterSends, 1);
    rbHotKey2 = PlaceRadio(*keys, skin, 120, 4, 140, 18, texts::mainwin::kCtrlEnterSends, 1);
    rbHotKey1->SetChecked(true);
    btnSend = PlaceButton(*keys, skin, 0, 2, 70, kKeysHeight - 4, texts::mainwin::kSend,
                          [this] { btnSendClick(); });
    btnSend->setName("btnSend");
    btnSend->setAlign(ui::Align::Right);

    memSendMsg = PlaceAligned<skin::TskSkinRichEdit>(area, skin, ui::Align::Client, 0);
    memSendMsg->setName("memSendMsg");
    memSendMsg->setFont(sendFont_);
    memSendMsg->onKeyPress = [this](ui::Control&, char& key) {
        // Only rbHotKey1 is asked: when it is unchecked, the other key choice applies.
        if (!IsSendKey(key, rbHotKey1->Checked())) return;
        // Clearing the key swallows it, so the keystroke that sends does not also reach the text.
        key = 0;
        btnSendClick();
    };
}

// Making the root on demand lets WMUserOnline add a colleague even before the first list has
// arrived, and lets WMUserList rebuild after clearing.
TreeNode* ColleagueSide::everybodyNode() {
    if (TreeNode* root = tvUserList->topNode(0)) return root;
    TreeNode* root = tvUserList->addChild(nullptr, texts::mainwin::kEverybody);
    root->setImageIndex(kEverybodyImage);
    root->setSelectedIndex(kEverybodyImage);
    return root;
}

// Replaces the whole tree. The nodes go before listed_ is cleared, so none is left pointing at an
// entry that is gone. index_ is kept on purpose: GetUserName can still name a colleague who is
// missing from the new list, although Colleagues() no longer returns that one.
void ColleagueSide::WMUserList(const TUserList& users) {
    tvUserList->beginUpdate();
    tvUserList->clear();
    listed_.clear();
    TreeNode* root = everybodyNode();
    for (const auto& user : users) {
        if (!user) continue;
        index_[IndexKey(user->UserID)] = user;
        listed_.push_back(user);
        TreeNode* node = tvUserList->addChild(root, user->NickName + " (" + user->UserID + ")", user.get());
        // Only the value 1 counts as online; any other gets the offline picture.
        const int image = user->Online == 1 ? kOnlineImage : kOfflineImage;
        node->setImageIndex(image);
        // A tree node has a separate picture for when it is selected; without this one the status
        // would seem to change on selection.
        node->setSelectedIndex(image);
    }
    tvUserList->endUpdate();
    tvUserList->fullExpand();
}

void ColleagueSide::WMUserOnline(const std::string& userId, const std::string& userName) {
    if (const auto known = index_.find(IndexKey(userId)); known != index_.end()) {
        // For a known colleague only the flag and the picture change; the stored NickName stays
        // and `userName` is not used.
        known->second->Online = 1;
        if (TreeNode* node = FindUserNode(userId)) {
            node->setImageIndex(kOnlineImage);
            node->setSelectedIndex(kOnlineImage);
        }
        return;
    }
    auto entry = std::make_shared<TUserInfo>();
    entry->UserID = userId;
    entry->NickName = userName;
    entry->Online = 1;
    index_[IndexKey(userId)] = entry;
    listed_.push_back(entry);
    TreeNode* root = everybodyNode();
    TreeNode* node = tvUserList->addChild(root, userName, entry.get());
    node->setImageIndex(kOnlineImage);
    node->setSelectedIndex(kOnlineImage);
    root->expand();
}

// An unknown ID is ignored. The entry and its node stay in place, so an offline colleague can
// still be selected as addressee.
void ColleagueSide::WMUserOffline(const std::string& userId) {
    const auto known = index_.find(IndexKey(userId));
    if (known == index_.end()) return;
    known->second->Online = 0;
    if (TreeNode* node = FindUserNode(userId)) {
        node->setImageIndex(kOfflineImage);
        node->setSelectedIndex(kOfflineImage);
    }
}

// Compares entry addresses rather than IDs, so when two nodes carry the same ID, the one whose
// entry the index holds is returned. The level test leaves out the root.
TreeNode* ColleagueSide::FindUserNode(const std::string& userId) const {
    const auto known = index_.find(IndexKey(userId));
    if (known == index_.end()) return nullptr;
    for (TreeNode* node : tvUserList->nodes())
        if (node->level() > 0 && EntryOf(node) == known->second.get()) return node;
    return nullptr;
}

TUserList ColleagueSide::Colleagues() const {
    TUserList listed;
    for (TreeNode* node : tvUserList->nodes()) {
        if (node->level() == 0) continue;
        const TUserInfo* entry = EntryOf(node);
        if (!entry) continue;
        const auto known = index_.find(IndexKey(entry->UserID));
        // Only the entry held by the index counts, so separate entries with the same ID yield one
        // colleague, at the later node's place: nodes A1, B2, a1 give B2, a1.
        if (known != index_.end() && known->second.get() == entry) listed.push_back(known->second);
    }
    return listed;
}

std::string ColleagueSide::GetUserName(const std::string& userId) const {
    const auto known = index_.find(IndexKey(userId));
    return known == index_.end() ? userId : known->second->NickName;
}

std::string ColleagueSide::entryHeader(const std::string& image) const {
    return "<img src=\"" + platform::paths::fileUrl(AppDir / "img" / image) + "\"/>";
}

// The name is plain text and gets escaped, while the body is already HTML and goes through the
// sanitizer instead, since escaping would show its tags as text. The time is taken from
// services_.clock when the entry is made, not from the message.
void ColleagueSide::AppendUserMsg(const std::string& srcId, const std::string& html) {
    AppendEprHTML(entryHeader("cus.gif") + " <strong>" + EscapeHtml(GetUserName(srcId)) +
                  texts::mainwin::kSaysHtml + "</strong>" + FormatNow("yy-mm-dd hh:mm:ss", services_.clock) +
                  "<br/>" + SanitizeMessageHtml(html));
}

void ColleagueSide::AppendOwnUserMsg(const std::string& addresseeName, const std::string& html) {
    AppendEprHTML(entryHeader("cus.gif") + " <strong>" + texts::mainwin::kIToBefore +
                  EscapeHtml(addresseeName) + texts::mainwin::kSaysHtml + "</strong>" +
                  FormatNow("yy-mm-dd hh:mm:ss", services_.clock) + "<br/>" + SanitizeMessageHtml(html));
}

// Unlike the two message methods, this adds `html` as it stands, so the caller has to escape any
// plain text in it first.
void ColleagueSide::AppendEprInfo(const std::string& html) {
    AppendEprHTML(entryHeader("info.jpg") + html);
}

void ColleagueSide::AppendEprHTML(const std::string& html) {
    if (!documentReady_) {
        // Queued without the closing line breaks; they are added on the real append, so a replayed
        // entry gets them just once.
        pending_.push_back(html);
        return;
    }
    wbRecvMsg->appendHtml(html + "<br/><br/>");
    wbRecvMsg->scrollToEnd();
}

void ColleagueSide::wbRecvMsgLoaded(bool mainFrame) {
    // Loads of inner frames do not count, and neither does any main load after the first, so the
    // queue is replayed once.
    if (!mainFrame || documentReady_) return;
    // Must come before the replay, or AppendEprHTML would put each entry straight back into
    // pending_.
    documentReady_ = true;
    wbRecvMsg->setBodyFontSize(kDocumentFontSize);
    // The exchange empties pending_ first, so the loop walks a list of its own that nothing else
    // can alter.
    for (const std::string& html : std::exchange(pending_, {}))
        AppendEprHTML(html);
}

void ColleagueSide::tvUserListClick() {
    TreeNode* node = tvUserList->selected();
    // With nothing selected the previous addressee stays.
    if (!node) return;
    edtToUser->setText(node->text());
    const TUserInfo* entry = node->level() > 0 ? EntryOf(node) : nullptr;
    // For the root the hint becomes empty, which btnSendClick reads as a message to everybody.
    edtToUser->setHint(entry ? entry->UserID : std::string());
}

void ColleagueSide::btnSendClick() {
    std::string text = Trim(memSendMsg->text());
    // The check sees the trimmed text as typed, before decoration and font markup are added to it.
    if (const SendCheck check = CheckSendText(text); check != SendCheck::Ok) {
        context_.boxes.show({context_.app.title(), SendCheckText(check)});
        return;
    }
    text = FontToHTML(sendFont_, DecorateOutgoing(text));
    const std::string addressee = edtToUser->hint();
    api::IVortaApi& api = context_.dm.Api();
    // A true answer from sendMsg means failure.
    const bool failed = addressee.empty()
                            ? api.sendMsg(SessionUser.EprID, SessionUser.UserID, {}, text, kToAll)
                            : api.sendMsg(SessionUser.EprID, SessionUser.UserID, addressee, text, kToOne);
    if (failed) {
        // The text stays in the box to be sent again.
        AppendEprInfo(WarningHtml(texts::mainwin::kSendFailed));
        return;
    }
    // Only a message to one colleague is echoed here; one to everybody adds nothing to the view at
    // this point. The echo shows the same decorated HTML that was sent.
    if (!addressee.empty()) AppendOwnUserMsg(edtToUser->text(), text);
    memSendMsg->setText({});
    // Returns the cursor to the box after a click on btnSend; this is skipped while the box is
    // hidden or cannot take the focus.
    if (memSendMsg->isShowing() && memSendMsg->canFocus()) memSendMsg->setFocus();
}

void ColleagueSide::btnSetFontClick() {
    const std::optional<platform::gfx::Font> chosen = services_.fonts.chooseFont(sendFont_);
    if (!chosen) return;
    // FontToHTML writes this font into every later message, and the box takes it too, so the
    // operator types in the font that is sent. A cancelled dialog leaves both as they were.
    sendFont_ = *chosen;
    memSendMsg->setFont(sendFont_);
    memSendMsg->setSelectionFont(sendFont_);
}

void ColleagueSide::btnQuickPhraseClick() {
    if (!services_.dialogs) return;
    const std::optional<std::string> phrase = services_.dialogs->ChoosePhrase(DialogPlace::Own);
    if (!phrase) return;
    // The phrase replaces whatever was typed and is sent at once, through the same checks as typed
    // text. An empty phrase just clears the box.
    memSendMsg->setText(*phrase);
    if (!memSendMsg->text().empty()) btnSendClick();
}

void ColleagueSide::btnFaceClick() {
    if (!services_.dialogs) return;
    // The face is added as a text code at the end, not at the cursor: index 5 after "Hi" gives
    // "Hi[:5]".
    if (const std::optional<int> face = services_.dialogs->ChooseFace())
        memSendMsg->setText(memSendMsg->text() + "[:" + std::to_string(*face) + "]");
}

void ColleagueSide::btnCleanScreenClick() {
    if (!context_.boxes.confirm(texts::mainwin::kCleanQuestion)) return;
    // Entries still waiting for the document are dropped too, or they would turn up in the view
    // after it was cleaned.
    pending_.clear();
    if (documentReady_) wbRecvMsg->setBodyHtml({});
}

void ColleagueSide::btnSendFileClick() {
    const std::optional<std::filesystem::path> file = services_.files.openFile({});
    if (!file) return;
    std::error_code error;
    // This form reports failure through `error` instead of throwing. The size is then the largest
    // uintmax_t value, which is why the check below is given 0 in its place.
    const std::uintmax_t size = std::filesystem::file_size(*file, error);
    // A file that cannot be read fails in the upload, which tells why.
    if (const std::string refusal = CheckSendFile(*file, error ? 0 : size, FileAddressee::Colleagues);
        !refusal.empty()) {
        context_.boxes.show({context_.app.title(), refusal});
        return;
    }
    sendFile(*file);
}

void ColleagueSide::btnSendScreenImgClick() {
    // A cancelled capture yields no path, and then no upload starts.
    if (const auto picture = CaptureScreenFile(context_, services_)) sendFile(*picture);
}

// Returns without waiting for the upload: the worker belongs to workers_ and reports to this
// object, which gets the result in WMUploadDone. The addressee in edtToUser plays no part.
void ColleagueSide::sendFile(const std::filesystem::path& file) {
    THTTPFileThread::Start(
        workers_, *this,
        {SessionUser.EprID, SessionUser.UserID, ServiceURL(ServiceHost::Web, endpoint::Upload), file, {}});
}

void ColleagueSide::WMUploadDone(const TUploadResult& result) {
    NoTranscript none;
    // This object is passed as the receiver of colleague notes, so what the posting has to tell
    // the operator arrives through AppendEprInfo.
    PostUploadResult(result, context_.dm.Api(), none, *this);
}

} // namespace client
