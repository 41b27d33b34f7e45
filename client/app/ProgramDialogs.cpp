/*
 * Answers the main window's requests by creating a dialog on the heap, running it modally and
 * turning what it holds into a plain or optional result. RunModal carries the modal ones: it shows
 * the dialog, lets the caller read it, then releases it, so nothing may use a dialog afterwards.
 * The map differs: GetMapForm supplies it, and it is shown without blocking or being released
 * here. The opener and file dialogs are held by reference and must outlive this object.
 */
#include "ProgramDialogs.h"

#include "client/chat/Map.h"
#include "client/tools/TfrmAbout.h"
#include "client/tools/TfrmCodeMaker.h"
#include "client/tools/TfrmInputText.h"
#include "client/tools/TfrmPageFilter.h"
#include "client/tools/TfrmPhrase.h"
#include "client/tools/TfrmSelFace.h"
#include "client/tools/TfrmSetPassword.h"
#include "client/tools/TfrmSysConfig.h"
#include "client/web/TfrmBrowser.h"

#include "platform/clipboard/Clipboard.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace client {

namespace {

// Shows the dialog modally and frees it; answers its modal result.
template <class Dialog> int RunModal(Dialog& dialog, std::function<void(Dialog&)> after = {}) {
    const int result = dialog.showModal();
    // The answer has to be copied out here, before the release.
    if (after) after(dialog);
    dialog.release();
    return result;
}

} // namespace

ProgramDialogs::ProgramDialogs(const ClientContext& context, platform::launch::UrlOpener& urls,
                               platform::dialogs::FileDialogs& files)
    : context_(context), urls_(urls), files_(files),
      clipboard_(std::make_unique<platform::clipboard::QtClipboard>()) {}

// Defined here because the header only forward declares Clipboard, and unique_ptr needs the
// complete type to delete it.
ProgramDialogs::~ProgramDialogs() = default;

void ProgramDialogs::OpenServicePage(const ServicePage& page) {
    auto* browser = new TfrmBrowser(&context_.app, context_, urls_);
    // The page is requested before RunModal, which blocks until the window closes. Only LeftPage
    // and SubPageBh use the param, and Url ignores the title too.
    switch (page.kind) {
    case ServicePageKind::SubPage:
        browser->OpenSubPage(page.path, page.title);
        break;
    case ServicePageKind::LeftPage:
        browser->OpenLeftPage(page.path, page.param, page.title);
        break;
    case ServicePageKind::SubPageBh:
        browser->OpenSubPageBh(page.path, page.param, page.title);
        break;
    case ServicePageKind::Url:
        browser->OpenURL(page.path);
        break;
    }
    RunModal(*browser);
}

std::optional<std::string> ProgramDialogs::ChoosePhrase(DialogPlace place) {
    auto* book = new TfrmPhrase(&context_.app, context_, files_);
    if (place == DialogPlace::AtCursor) {
        const platform::ui::Point at = context_.app.screen().cursorPos();
        book->setPosition(platform::ui::FormPosition::Default);
        // Sets the book's bottom edge at the cursor: with the cursor at y 500 and a height of 300,
        // the top is 200.
        book->setBounds(at.x, at.y - book->height(), book->width(), book->height());
    }
    std::string phrase;
    // The modal result is ignored here, so an empty phrase alone means that nothing was chosen.
    RunModal<TfrmPhrase>(*book, [&](TfrmPhrase& dialog) { phrase = dialog.GetPhrase(); });
    if (phrase.empty()) return std::nullopt;
    return phrase;
}

std::optional<int> ProgramDialogs::ChooseFace() {
    auto* picker = new TfrmSelFace(&context_.app, context_);
    const platform::ui::Point at = context_.app.screen().cursorPos();
    picker->PlaceAt(at.x, at.y);
    // Face 0 is a valid choice, so a negative number stands for none.
    int face = -1;
    RunModal<TfrmSelFace>(*picker, [&](TfrmSelFace& dialog) { face = dialog.SelectedFace(); });
    if (face < 0) return std::nullopt;
    return face;
}

void ProgramDialogs::ShowMap(int left, int top, const std::string& address, const std::string& info) {
    TfrmMap& map = GetMapForm(context_, urls_);
    map.setBounds(left, top, map.width(), map.height());
    map.show();
    map.ShowAddress(address, info);
}

std::optional<std::string> ProgramDialogs::AskText(const std::string& prompt) {
    std::string text;
    const int result = RunModal<TfrmInputText>(*new TfrmInputText(&context_.app, context_, prompt),
                                               [&](TfrmInputText& dialog) { text = dialog.GetText(); });
    // Here the result decides: OK with an empty field returns an empty string, while anything else
    // returns no value.
    if (result != platform::ui::mrOk) return std::nullopt;
    return text;
}

void ProgramDialogs::ChangePassword() {
    RunModal(*new TfrmSetPassword(&context_.app, context_));
}

void ProgramDialogs::EditPageFilter() {
    RunModal(*new TfrmPageFilter(&context_.app, context_));
}

void ProgramDialogs::MakeCode() {
    RunModal(*new TfrmCodeMaker(&context_.app, context_, files_, *clipboard_));
}

void ProgramDialogs::ShowSystemConfig() {
    RunModal(*new TfrmSysConfig(&context_.app, context_));
}

void ProgramDialogs::ShowAbout() {
    RunModal(*new TfrmAbout(&context_.app, context_, urls_));
}

} // namespace client
