/*
 * Edits the client's settings on three tabs and stores them in cfg::SysCfgFile. The constructor
 * builds the pages and FormCreate then fills the controls from the file; nothing is written before
 * OK. btnOKClick checks the chat text, writes the same keys back, updates the two tip switches and
 * the autostart entry, and closes the dialog. A new setting therefore needs a control, a read in
 * FormCreate and a write in btnOKClick.
 */
#include "TfrmSysConfig.h"

#include "SettingsTexts.h"
#include "ToolControls.h"

#include "client/core/CfgObj.h"
#include "client/core/Session.h"
#include "client/core/TDMCom.h"
#include "client/text/TextCut.h"

#include "platform/autostart/StartWithLogin.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/proc/ProgramNames.h"
#include "skin/controls/TskSkinCheckRadioBox.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinPageControl.h"
#include "skin/controls/TskSkinStdLabel.h"
#include "skin/controls/TskSkinTabSheet.h"
#include "skin/files/TskSkinFileEdit.h"

namespace client {

namespace tx = texts::settings;

namespace {

constexpr int kWidth = 424, kHeight = 318;
constexpr int kLabelLeft = 16, kFieldLeft = 112, kFieldWidth = 270, kRowStep = 36, kFirstRow = 20;
constexpr int kButtonTop = 284, kButtonWidth = 75, kButtonHeight = 25;

} // namespace

// context_ is set in the initializer list because label and soundEdit, called from this body, take
// the skin data from it.
TfrmSysConfig::TfrmSysConfig(platform::ui::Component* owner, const ClientContext& context)
    : Form(owner), context_(context) {
    using namespace platform;
    DressDialog(*this, "frmSysConfig", tx::kSysConfigCaption, ui::BorderStyle::Single);
    skin::TskSkinData& skin = context.dmCom.SkinData;

    // The page control runs from 6 to 6 + 270 = 276, which leaves 8 above the buttons at 284. It
    // has to exist before the first call of sheet, which attaches the page to it.
    pcConfig = PlaceSkinned<skin::TskSkinPageControl>(*this, skin, 6, 6, kWidth - 12, kButtonTop - 14);

    tsCommon = sheet(tx::kCommonSheet);
    label(*tsCommon, kFirstRow, tx::kAskChatLabel);
    edtAskChatMsg = PlaceSkinned<skin::TskSkinEdit>(*tsCommon, skin, kFieldLeft, kFirstRow, kFieldWidth, 21);
    // Row 0 is taken by the chat text, so the boxes use rows 1 to 3, at 20 + 36 = 56, then 92 and
    // 128.
    const auto check = [&](int row, const char* title, const char* caption) {
        label(*tsCommon, kFirstRow + row * kRowStep, title);
        return PlaceSkinned<skin::TskSkinCheckRadioBox>(*tsCommon, skin, kFieldLeft,
                                                        kFirstRow + row * kRowStep, kFieldWidth, 20, caption);
    };
    chkAutoRun = check(1, tx::kAutoRunLabel, tx::kAutoRunBox);
    chkText = check(2, tx::kTextTipsLabel, tx::kTextTipsBox);
    chkSound = check(3, tx::kSoundTipsLabel, tx::kSoundTipsBox);

    tsLeave = sheet(tx::kLeaveSheet);
    label(*tsLeave, kFirstRow, tx::kAutoReplyLabel);
    edtAutoReplyMsg = PlaceSkinned<skin::TskSkinEdit>(*tsLeave, skin, kFieldLeft, kFirstRow, kFieldWidth, 21);
    PlaceSkinned<skin::TskSkinStdLabel>(*tsLeave, skin, kFieldLeft, kFirstRow + kRowStep, kFieldWidth, 16,
                                        tx::kAutoReplyNote);

    tsSound = sheet(tx::kSoundSheet);
    fedtNewVisitor = soundEdit(*tsSound, kFirstRow, tx::kNewVisitorLabel);
    fedtNewMsg = soundEdit(*tsSound, kFirstRow + kRowStep, tx::kNewMsgLabel);
    // Chosen explicitly once all sheets are attached, so the dialog opens on the common page.
    pcConfig->setActivePage(tsCommon);

    btnOK = PlaceButton(*this, skin, kWidth - 2 * kButtonWidth - 18, kButtonTop, kButtonWidth, kButtonHeight,
                        tx::kOK, [this] { btnOKClick(); });
    btnClose = PlaceButton(*this, skin, kWidth - kButtonWidth - 10, kButtonTop, kButtonWidth, kButtonHeight,
                           tx::kClose, [this] { btnCloseClick(); });
    btnOK->SetDefault(true);
    btnClose->Cancel = true;

    skinForm = SkinTheForm(*this, skin, kWidth, kHeight, {skin::biSystemMenu});
    // Comes last because it writes into controls of all three sheets; called earlier it would meet
    // null pointers.
    FormCreate();
}

// The page is created with pcConfig as its owner and then attached to it. The tabs follow the
// order of the calls.
skin::TskSkinTabSheet* TfrmSysConfig::sheet(const char* caption) {
    auto* page = new skin::TskSkinTabSheet(pcConfig);
    page->setPageControl(pcConfig);
    page->setCaption(caption);
    return page;
}

// The label fills the column left of the fields, 112 - 16 = 96 wide, and sits 3 below the given
// top to line up with the field's text.
void TfrmSysConfig::label(platform::ui::WinControl& parent, int top, const char* caption) {
    PlaceSkinned<skin::TskSkinStdLabel>(parent, context_.dmCom.SkinData, kLabelLeft, top + 3,
                                        kFieldLeft - kLabelLeft, 16, caption);
}

skin::TskSkinFileEdit* TfrmSysConfig::soundEdit(platform::ui::WinControl& parent, int top,
                                                const char* caption) {
    skin::TskSkinData& skin = context_.dmCom.SkinData;
    label(parent, top, caption);
    auto* edit = PlaceSkinned<skin::TskSkinFileEdit>(parent, skin, kFieldLeft, top, kFieldWidth, 21);
    edit->SetDlgSkinData(&skin);
    edit->SetDlgCtrlSkinData(&skin);
    // One entry that shows the three kinds of sound file together.
    edit->SetFilter(tx::kSoundFilter);
    return edit;
}

void TfrmSysConfig::FormCreate() {
    // The variable hides the namespace of the same name only in plain use: before "::" the
    // compiler ignores variables, so cfg::AskChatMsg still names the key while cfg.Read calls the
    // object.
    TCfgObj cfg(cfg::SysCfgFile);
    edtAskChatMsg->setText(cfg.Read(cfg::AskChatMsg));
    // The tick shows the saved setting, not the state of the autostart entry itself.
    chkAutoRun->SetChecked(cfg.Read(cfg::AutoRun));
    chkText->SetChecked(cfg.Read(cfg::TextTips));
    chkSound->SetChecked(cfg.Read(cfg::SoundTips));
    edtAutoReplyMsg->setText(cfg.Read(cfg::AutoReplyMsg));
    fedtNewVisitor->setText(cfg.Read(cfg::NewVisitorSound));
    fedtNewMsg->setText(cfg.Read(cfg::NewMsgSound));
}

void TfrmSysConfig::btnOKClick() {
    // Only the check trims: a text of blanks is refused, but " Hello " is saved with its blanks.
    // The check stands before the first write, so a refusal changes nothing. The reply text and
    // the sound files may be empty.
    if (Trim(edtAskChatMsg->text()).empty()) {
        context_.boxes.tip(tx::kNoAskChat, platform::dialogs::MessageIcon::Warning);
        return;
    }
    TCfgObj cfg(cfg::SysCfgFile);
    // Generic, so it accepts any key type that has a section and a name, while writeBool takes
    // bool keys alone.
    const auto write = [&cfg](const auto& key, const std::string& value) {
        cfg.WriteString(key.section, key.name, value);
    };
    const auto writeBool = [&cfg](const cfg::Key<bool>& key, bool value) {
        cfg.WriteBool(key.section, key.name, value);
    };
    write(cfg::AskChatMsg, edtAskChatMsg->text());
    writeBool(cfg::AutoRun, chkAutoRun->Checked());
    writeBool(cfg::TextTips, chkText->Checked());
    writeBool(cfg::SoundTips, chkSound->Checked());
    write(cfg::AutoReplyMsg, edtAutoReplyMsg->text());
    write(cfg::NewVisitorSound, fedtNewVisitor->text());
    write(cfg::NewMsgSound, fedtNewMsg->text());
    // The running client gets the new values at once through these two variables, in addition to
    // the file.
    SoundTipsOn = chkSound->Checked();
    TextTipsOn = chkText->Checked();
    // Unticked, the entry stays but starts nothing. A desktop without a
    // writable autostart folder keeps what it has.
    context_.autostart.setCommand(chkAutoRun->Checked() ? AppDir / platform::proc::kClientProgram
                                                        : std::filesystem::path());
    context_.boxes.tip(tx::kSettingsSaved);
    setModalResult(platform::ui::mrOk);
}

void TfrmSysConfig::btnCloseClick() {
    // No write has happened by now, so closing drops the edits.
    setModalResult(platform::ui::mrCancel);
}

} // namespace client
