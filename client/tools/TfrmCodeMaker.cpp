/*
 * Builds a dialog of three tab sheets with ready-made web page code and passes the list code on to
 * a page file or the clipboard. The constructor fills account_, places the sheets through shared
 * helpers and then runs the three language handlers once to fill the memos. The script and picture
 * snippets depend on account_ and a language, the anchor on account_ alone. Embedding and copying
 * take their text from memCode, so they use what the user sees there.
 */
#include "TfrmCodeMaker.h"

#include "CodeMakerTexts.h"
#include "ToolControls.h"

#include "client/core/ServiceEndpoints.h"
#include "client/core/Session.h"
#include "client/core/TDMCom.h"
#include "client/text/TextCut.h"

#include "platform/clipboard/Clipboard.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/text/Gbk.h"
#include "skin/controls/TskSkinCustomComboBox.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinGroupBox.h"
#include "skin/controls/TskSkinPageControl.h"
#include "skin/controls/TskSkinStdLabel.h"
#include "skin/controls/TskSkinTabSheet.h"

namespace client {

namespace tx = texts::codemaker;

namespace {

constexpr int kWidth = 509, kHeight = 422;
// A box leaves 8 pixels free on either side of its sheet: 473 of 489.
constexpr int kPagesHeight = 380, kSheetWidth = 489, kBoxWidth = kSheetWidth - 16;
constexpr int kTipsHeight = 40, kLanguageTop = 56, kFirstBoxTop = 86;
constexpr int kButtonWidth = 75, kButtonHeight = 25;
constexpr const char* kPictureOnChatHost = "/chat/img_chat/skins/kf_pic_1.gif";

} // namespace

// The file dialogs and the clipboard are held by reference and have to outlive the form. account_
// is filled here once; no handler fills it again.
TfrmCodeMaker::TfrmCodeMaker(platform::ui::Component* owner, const ClientContext& context,
                             platform::dialogs::FileDialogs& fileDialogs,
                             platform::clipboard::Clipboard& clipboard)
    : Form(owner), context_(context), fileDialogs_(fileDialogs),
      clipboard_(clipboard), account_{ServiceURL(ServiceHost::Chat, {}), SessionUser.EprID,
                                      SessionUser.UserID, SessionUser.NickName} {
    using namespace platform;
    DressDialog(*this, "frmCodeMaker", tx::kCodeMakerCaption, ui::BorderStyle::Single);
    skin::TskSkinData& skin = context.dmCom.SkinData;

    // The page control has to exist first, because sheet() hands pcCode to each sheet it creates.
    pcCode = PlaceSkinned<skin::TskSkinPageControl>(*this, skin, 6, 6, kWidth - 12, kPagesHeight);

    tsList = sheet(tx::kListSheet, tx::kListTip1, tx::kListTip2);
    cbListLan = languageChoice(*tsList, &TfrmCodeMaker::cbListLanChange);
    memCode = codeMemo(*tsList, kFirstBoxTop, 110, tx::kCodeGroup);
    // This box starts at 206, ten pixels below the code box, which runs from 86 to 196.
    auto* embed = PlaceSkinned<skin::TskSkinGroupBox>(*tsList, skin, 8, kFirstBoxTop + 120, kBoxWidth, 100,
                                                      tx::kEmbedGroup);
    PlaceSkinned<skin::TskSkinStdLabel>(*embed, skin, 12, 31, 64, 16, tx::kPageFileLabel);
    edtFileName = PlaceSkinned<skin::TskSkinEdit>(*embed, skin, 80, 28, 290, 21);
    // Typing here would not change pageFile_, the path that btnEmbedClick works with, so the field
    // only displays.
    edtFileName->SetReadOnly(true);
    btnSelFile =
        PlaceButton(*embed, skin, 380, 26, 82, kButtonHeight, tx::kChooseFile, [this] { btnSelFileClick(); });
    btnEmbed = PlaceButton(*embed, skin, 80, 62, kButtonWidth, kButtonHeight, tx::kEmbed,
                           [this] { btnEmbedClick(); });
    btnCopy = PlaceButton(*embed, skin, 80 + kButtonWidth + 10, 62, kButtonWidth, kButtonHeight,
                          tx::kCopyCode, [this] { btnCopyClick(); });

    tsLink = sheet(tx::kLinkSheet, tx::kLinkTip1, tx::kLinkTip2);
    cbLinkLan = languageChoice(*tsLink, &TfrmCodeMaker::cbLinkLanChange);
    memLinkCode = codeMemo(*tsLink, kFirstBoxTop, 110, tx::kLinkScriptGroup);
    memLinkCode1 = codeMemo(*tsLink, kFirstBoxTop + 120, 110, tx::kLinkAnchorGroup);

    tsPicture = sheet(tx::kPictureSheet, tx::kPictureTip1, tx::kPictureTip2);
    cbPictureLan = languageChoice(*tsPicture, &TfrmCodeMaker::cbPictureLanChange);
    memImgCode = codeMemo(*tsPicture, kFirstBoxTop, 96, tx::kCodeGroup);
    auto* custom = PlaceSkinned<skin::TskSkinGroupBox>(*tsPicture, skin, 8, kFirstBoxTop + 104, kBoxWidth,
                                                       146, tx::kCustomPictureGroup);
    PlaceSkinned<skin::TskSkinStdLabel>(*custom, skin, 12, 29, 56, 16, tx::kPictureUrlLabel);
    edtImgUrl = PlaceSkinned<skin::TskSkinEdit>(*custom, skin, 70, 26, 300, 21);
    // The field starts with a picture on the chat host, so the button below has an address to use
    // before anything is typed.
    edtImgUrl->setText(account_.chatHost + kPictureOnChatHost);
    btnMakeCode =
        PlaceButton(*custom, skin, 380, 24, 82, kButtonHeight, tx::kMakeCode, [this] { btnMakeCodeClick(); });
    // This memo stays empty until btnMakeCodeClick; the language handlers do not write to it.
    memImgCode1 = PlaceReadOnlyMemo(*custom, skin, 8, 58, kBoxWidth - 16, 78);
    pcCode->setActivePage(tsList);

    btnClose = PlaceButton(*this, skin, kWidth - kButtonWidth - 10, kPagesHeight + 12, kButtonWidth,
                           kButtonHeight, tx::kClose, [this] { setModalResult(ui::mrCancel); });
    btnClose->Cancel = true;

    skinForm = SkinTheForm(*this, skin, kWidth, kHeight, {skin::biSystemMenu});
    // The combo boxes got their first entry before their handlers were attached, so the memos are
    // filled by these calls. They come after all sheets are built, since the first one writes to
    // memos on each of them.
    cbListLanChange();
    cbLinkLanChange();
    cbPictureLanChange();
}

// The tip box ends at 48, eight pixels above the language row at 56. It is made here so that the
// three sheets share one layout.
skin::TskSkinTabSheet* TfrmCodeMaker::sheet(const char* caption, const char* tip1, const char* tip2) {
    auto* page = new skin::TskSkinTabSheet(pcCode);
    page->setPageControl(pcCode);
    page->setCaption(caption);
    auto* tips =
        PlaceSkinned<skin::TskSkinMemo>(*page, context_.dmCom.SkinData, 8, 8, kBoxWidth, kTipsHeight);
    tips->SetReadOnly(true);
    tips->setText(std::string(tip1) + "\r\n" + tip2);
    return page;
}

// The handler comes in as a member pointer, so one helper serves three sheets that react
// differently.
skin::TskSkinComboBox* TfrmCodeMaker::languageChoice(skin::TskSkinTabSheet& page,
                                                     void (TfrmCodeMaker::*change)()) {
    skin::TskSkinData& skin = context_.dmCom.SkinData;
    PlaceSkinned<skin::TskSkinStdLabel>(page, skin, 8, kLanguageTop + 3, 40, 16, tx::kLanguageLabel);
    auto* choice = PlaceSkinned<skin::TskSkinComboBox>(page, skin, 48, kLanguageTop, 120, 21);
    // The order matters: the handlers pass the entry's index to LanguageValue.
    for (const char* language : {tx::kSimplified, tx::kTraditional, tx::kEnglish})
        choice->AddItem(language);
    // Selecting before OnChange is set keeps the handler from running now, while memos it writes
    // to are still null.
    choice->SetItemIndex(0);
    choice->OnChange = [this, change](platform::ui::Component&) { (this->*change)(); };
    return choice;
}

skin::TskSkinMemo* TfrmCodeMaker::codeMemo(skin::TskSkinTabSheet& page, int top, int height,
                                           const char* caption) {
    skin::TskSkinData& skin = context_.dmCom.SkinData;
    auto* box = PlaceSkinned<skin::TskSkinGroupBox>(page, skin, 8, top, kBoxWidth, height, caption);
    // The memo keeps 20 pixels above it and 8 below: in a box of 110 it is 82 high and ends at
    // 102.
    return PlaceReadOnlyMemo(*box, skin, 8, 20, kBoxWidth - 16, height - 28);
}

void TfrmCodeMaker::cbListLanChange() {
    const std::string_view lan = LanguageValue(cbListLan->ItemIndex());
    memCode->setText(ScriptSnippet(account_, SnippetKind::List, lan));
    // The list language is carried over to the other two sheets; their combo boxes keep the entry
    // they had.
    buildLinkSnippets(lan);
    buildPictureSnippet(lan);
}

void TfrmCodeMaker::cbLinkLanChange() {
    buildLinkSnippets(LanguageValue(cbLinkLan->ItemIndex()));
}

void TfrmCodeMaker::cbPictureLanChange() {
    buildPictureSnippet(LanguageValue(cbPictureLan->ItemIndex()));
}

void TfrmCodeMaker::buildLinkSnippets(std::string_view lan) {
    memLinkCode->setText(ScriptSnippet(account_, SnippetKind::LinkScript, lan));
    // The anchor takes no language and comes out the same for each choice; setting it here lets
    // one call fill both link memos.
    memLinkCode1->setText(LinkAnchorSnippet(account_));
}

void TfrmCodeMaker::buildPictureSnippet(std::string_view lan) {
    memImgCode->setText(ScriptSnippet(account_, SnippetKind::Picture, lan));
}

// Uses the language and address set at the moment of the click. Later changes to either leave the
// memo as it is until the next click.
void TfrmCodeMaker::btnMakeCodeClick() {
    memImgCode1->setText(
        CustomPictureSnippet(account_, LanguageValue(cbPictureLan->ItemIndex()), Trim(edtImgUrl->text())));
}

void TfrmCodeMaker::btnSelFileClick() {
    const auto file = fileDialogs_.openFile({{}, tx::kPageFilter, {}});
    // Cancelling keeps the page chosen before.
    if (!file) return;
    pageFile_ = *file;
    // Only the displayed name is converted to GBK; pageFile_ keeps the path itself for
    // EmbedSnippet.
    edtFileName->setText(platform::text::utf8ToGbk(file->string()));
}

void TfrmCodeMaker::btnEmbedClick() {
    using platform::dialogs::MessageIcon;
    // With no page chosen EmbedSnippet is not called, and the user gets the same message as for a
    // page it reports missing.
    switch (pageFile_.empty() ? EmbedResult::Missing : EmbedSnippet(pageFile_, memCode->text())) {
    case EmbedResult::Missing:
        context_.boxes.tip(tx::kPageMissing, MessageIcon::Warning);
        return;
    case EmbedResult::AlreadyThere:
        context_.boxes.tip(tx::kAlreadyEmbedded);
        return;
    case EmbedResult::NotWritable:
        context_.boxes.tip(tx::kPageNotWritable, MessageIcon::Error);
        return;
    case EmbedResult::Embedded:
        context_.boxes.tip(tx::kEmbedded);
        return;
    }
}

void TfrmCodeMaker::btnCopyClick() {
    // The selection only shows what was copied; the clipboard gets the memo's text directly.
    memCode->selectAll();
    clipboard_.setText(memCode->text());
    context_.boxes.tip(tx::kCopied);
}

} // namespace client
