/*
 * Edits the server address and the proxy settings held in ServerCfgFile. The constructor places
 * the controls and ends with FormCreate, which loads the settings into the fields; btnOKClick runs
 * both checks, writes the fields back and sets mrOk. Between loading and saving the edited values
 * live only in the controls. A failed check shows a message and writes nothing, and Cancel writes
 * nothing either.
 */
#include "TfrmConfig.h"

#include "ConfigTexts.h"

#include "client/core/ServiceEndpoints.h"
#include "client/core/TDMCom.h"
#include "client/forms/Skinned.h"
#include "client/text/TextCut.h"

#include "platform/controls/Edit.h"
#include "platform/controls/ListControls.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/ini/IniFile.h"
#include "platform/text/Gbk.h"
#include "skin/controls/TskSkinButton.h"
#include "skin/controls/TskSkinGroupBox.h"
#include "skin/controls/TskSkinPageControl.h"
#include "skin/controls/TskSkinStdLabel.h"
#include "skin/controls/TskSkinTabSheet.h"
#include "skin/forms/TskSkinForm.h"

#include <string>

namespace client {

namespace {

constexpr int kWidth = 340, kHeight = 318;
constexpr int kFieldHeight = 21, kCaptionWidth = 40;
constexpr int kButtonTop = 284, kButtonWidth = 75, kButtonHeight = 25;

// The ini library's own parser decides, so the check follows the number format of the kind of file
// the port is saved in.
bool IsWholeNumber(const std::string& text) {
    return platform::ini::parseIniInteger(text).has_value();
}

} // namespace

TfrmConfig::TfrmConfig(platform::ui::Component* owner, const ClientContext& context)
    : Form(owner), context_(context), cfg_(cfg::ServerCfgFile) {
    using namespace platform;
    setName("frmConfig");
    setCaption(texts::config::kConfigCaption);
    setBorderStyle(ui::BorderStyle::Dialog);
    setBorderIcons(ui::biSystemMenu);
    setPosition(ui::FormPosition::ScreenCenter);
    setClientSize(kWidth, kHeight);
    skin::TskSkinData& skin = context.dmCom.SkinData;

    // The page control takes 270 pixels from 6 down and ends at 276, eight above the buttons at
    // 284.
    pcConfig = PlaceSkinned<skin::TskSkinPageControl>(*this, skin, 6, 6, kWidth - 12, kButtonTop - 14);
    tsNet = new skin::TskSkinTabSheet(pcConfig);
    tsNet->setPageControl(pcConfig);
    tsNet->setCaption(texts::config::kNetPage);
    pcConfig->setActivePage(tsNet);

    label(*tsNet, 10, 10, texts::config::kProxyHint);
    gbServer = PlaceSkinned<skin::TskSkinGroupBox>(*tsNet, skin, 8, 32, 304, 58, texts::config::kServerGroup);
    edtServerIP = field(*gbServer, 10, 24, 130, texts::config::kServerAddr);
    edtServerPort = field(*gbServer, 190, 24, 60, texts::config::kPortLabel);

    gbProxy = PlaceSkinned<skin::TskSkinGroupBox>(*tsNet, skin, 8, 98, 304, 124, texts::config::kProxyGroup);
    label(*gbProxy, 10, 27, texts::config::kProxyTypeLabel);
    cbProxyType = Place<controls::ComboBox>(*gbProxy, 10 + kCaptionWidth, 24, 130, kFieldHeight);
    cbProxyType->setStyle(controls::ComboStyle::DropDown);
    // The choice is loaded, checked and saved as text, not as an index, so the wording of an entry
    // is what reaches the file and what proxyChecked compares.
    for (const char* item :
         {texts::config::kNoProxyTypeItem, texts::config::kSocks4Item, texts::config::kSocks5Item})
        cbProxyType->addItem(item);
    edtProxyIP = field(*gbProxy, 10, 56, 130, texts::config::kProxyAddr);
    edtProxyPort = field(*gbProxy, 190, 56, 60, texts::config::kPortLabel);
    edtUserName = field(*gbProxy, 10, 88, 90, texts::config::kProxyUser);
    edtPassword = field(*gbProxy, 150, 88, 100, texts::config::kProxyPassword);

    // OK runs from 172 to 247 and Cancel starts at 255, which leaves 8 pixels between them.
    btnOK = PlaceButton(*this, skin, kWidth - 2 * kButtonWidth - 18, kButtonTop, kButtonWidth, kButtonHeight,
                        texts::config::kOK, [this] { btnOKClick(); });
    btnCancel = PlaceButton(*this, skin, kWidth - kButtonWidth - 10, kButtonTop, kButtonWidth, kButtonHeight,
                            texts::config::kCancel, [this] { btnCancelClick(); });
    btnOK->SetDefault(true);
    btnCancel->Cancel = true;

    skinForm = SkinTheForm(*this, skin, kWidth, kHeight, {skin::biSystemMenu});
    // Comes last because it writes to fields that have to exist by then.
    FormCreate();
}

void TfrmConfig::label(platform::ui::WinControl& parent, int left, int top, const char* caption) {
    // A width of 0 is enough here, since auto-size fits the label to its caption.
    auto* text =
        PlaceSkinned<skin::TskSkinStdLabel>(parent, context_.dmCom.SkinData, left, top, 0, 16, caption);
    text->setAutoSize(true);
}

// The edit starts 40 pixels right of its caption, so a longer caption would run into it. The
// server port, placed at 190, has its edit from 230 to 290 inside a group 304 wide.
platform::controls::Edit* TfrmConfig::field(platform::ui::WinControl& group, int left, int top, int width,
                                            const char* caption) {
    label(group, left, top + 3, caption);
    return Place<platform::controls::Edit>(group, left + kCaptionWidth, top, width, kFieldHeight);
}

void TfrmConfig::FormCreate() {
    edtProxyIP->setText(cfg_.Read(cfg::ProxyAddr));
    edtProxyPort->setText(std::to_string(cfg_.Read(cfg::ProxyPort)));
    cbProxyType->setText(cfg_.Read(cfg::ProxyType));
    edtUserName->setText(cfg_.Read(cfg::ProxyUserName));
    edtPassword->setText(cfg_.Read(cfg::ProxyPassword));
    // The default address is passed in here instead of coming from the key. The port is read as
    // text too, so its default has to be turned into a string.
    edtServerIP->setText(cfg_.ReadString(cfg::ServerIP.section, cfg::ServerIP.name, DefaultMessageServer));
    edtServerPort->setText(
        cfg_.ReadString(cfg::ServerPort.section, cfg::ServerPort.name, std::to_string(cfg::ServerPort.def)));
}

// The result is false in every case, so a check can report and fail in one return statement.
// Without a control to focus, as in the proxy checks, the focus stays where it is.
bool TfrmConfig::refuse(const char* text, platform::ui::WinControl* focus) {
    context_.boxes.tip(text, platform::dialogs::MessageIcon::Error);
    if (focus) focus->setFocus();
    return false;
}

bool TfrmConfig::proxyChecked() {
    // An empty address means that no proxy is used, so port and type are not checked; btnOKClick
    // still saves them as they stand.
    if (Trim(edtProxyIP->text()).empty()) return true;
    const std::string port = Trim(edtProxyPort->text());
    if (port.empty()) return refuse(texts::config::kNoProxyPort);
    if (!IsWholeNumber(port)) return refuse(texts::config::kBadProxyPort);
    // Letter case and outer blanks do not matter, the inner blank does: " SOCKS 5 " passes,
    // "socks5" is refused like any other text.
    const std::string type = platform::text::asciiLower(Trim(cbProxyType->text()));
    if (type != "socks 4" && type != "socks 5") return refuse(texts::config::kNoProxyType);
    return true;
}

// Unlike the proxy, the server is required, so an empty address is refused. Each refusal moves the
// focus to the field that caused it.
bool TfrmConfig::serverChecked() {
    if (Trim(edtServerIP->text()).empty()) return refuse(texts::config::kNoServerAddr, edtServerIP);
    const std::string port = Trim(edtServerPort->text());
    if (port.empty()) return refuse(texts::config::kNoServerPort, edtServerPort);
    if (!IsWholeNumber(port)) return refuse(texts::config::kBadServerPort, edtServerPort);
    return true;
}

void TfrmConfig::btnOKClick() {
    // Both checks come before the first write, so a refused entry cannot leave the settings half
    // changed. The proxy is checked first, and its failure skips the server check, so one message
    // appears at a time.
    if (!proxyChecked() || !serverChecked()) return;
    // A generic lambda needs only a key's section and name, so keys of different types can share
    // it. It trims again because the checks trimmed copies, not the fields.
    const auto write = [this](const auto& key, const std::string& value) {
        cfg_.WriteString(key.section, key.name, Trim(value));
    };
    write(cfg::ProxyAddr, edtProxyIP->text());
    write(cfg::ProxyPort, edtProxyPort->text());
    write(cfg::ProxyType, cbProxyType->text());
    write(cfg::ProxyUserName, edtUserName->text());
    write(cfg::ProxyPassword, edtPassword->text());
    write(cfg::ServerIP, edtServerIP->text());
    write(cfg::ServerPort, edtServerPort->text());
    // A write that throws leaves before this line, so the message and mrOk follow only when all
    // seven writes have returned.
    context_.boxes.tip(texts::config::kSaved, platform::dialogs::MessageIcon::Information);
    setModalResult(platform::ui::mrOk);
}

void TfrmConfig::btnCancelClick() {
    setModalResult(platform::ui::mrCancel);
}

} // namespace client
