#pragma once

// The snippet maker: the HTML and script an enterprise puts into its web
// pages, in three ways of showing the chat, each in a language; the list
// snippet can be appended to a page file or copied.

#include "CodeSnippets.h"

#include "client/forms/ClientContext.h"

#include "platform/ui/Form.h"

namespace platform::clipboard {
class Clipboard;
}
namespace platform::dialogs {
class FileDialogs;
}

namespace skin {
class TskSkinButton;
class TskSkinComboBox;
class TskSkinEdit;
class TskSkinForm;
class TskSkinGroupBox;
class TskSkinMemo;
class TskSkinPageControl;
class TskSkinTabSheet;
} // namespace skin

namespace client {

class TfrmCodeMaker : public platform::ui::Form {
public:
    TfrmCodeMaker(platform::ui::Component* owner, const ClientContext& context,
                  platform::dialogs::FileDialogs& fileDialogs, platform::clipboard::Clipboard& clipboard);

    skin::TskSkinForm* skinForm = nullptr;
    skin::TskSkinPageControl* pcCode = nullptr;
    skin::TskSkinTabSheet* tsList = nullptr;
    skin::TskSkinTabSheet* tsLink = nullptr;
    skin::TskSkinTabSheet* tsPicture = nullptr;
    skin::TskSkinComboBox* cbListLan = nullptr;
    skin::TskSkinComboBox* cbLinkLan = nullptr;
    skin::TskSkinComboBox* cbPictureLan = nullptr;
    skin::TskSkinMemo* memCode = nullptr;
    skin::TskSkinMemo* memLinkCode = nullptr;
    skin::TskSkinMemo* memLinkCode1 = nullptr;
    skin::TskSkinMemo* memImgCode = nullptr;
    skin::TskSkinMemo* memImgCode1 = nullptr;
    skin::TskSkinEdit* edtFileName = nullptr;
    skin::TskSkinEdit* edtImgUrl = nullptr;
    skin::TskSkinButton* btnSelFile = nullptr;
    skin::TskSkinButton* btnEmbed = nullptr;
    skin::TskSkinButton* btnCopy = nullptr;
    skin::TskSkinButton* btnMakeCode = nullptr;
    skin::TskSkinButton* btnClose = nullptr;

    // The first sheet's language rebuilds the four fixed snippets; each
    // other sheet's rebuilds its own.
    void cbListLanChange();
    void cbLinkLanChange();
    void cbPictureLanChange();
    void btnSelFileClick();
    void btnEmbedClick();
    void btnCopyClick();
    void btnMakeCodeClick();

private:
    skin::TskSkinTabSheet* sheet(const char* caption, const char* tip1, const char* tip2);
    skin::TskSkinComboBox* languageChoice(skin::TskSkinTabSheet& page, void (TfrmCodeMaker::*change)());
    skin::TskSkinMemo* codeMemo(skin::TskSkinTabSheet& page, int top, int height, const char* caption);
    void buildLinkSnippets(std::string_view lan);
    void buildPictureSnippet(std::string_view lan);

    ClientContext context_;
    platform::dialogs::FileDialogs& fileDialogs_;
    platform::clipboard::Clipboard& clipboard_;
    SnippetAccount account_;
    // The page chosen; the edit shows its name.
    std::filesystem::path pageFile_;
};

} // namespace client
