// Pictures of every tool dialog in the stored skin, with content, written
// to the build's shots folder.

#include "ToolFixture.h"

#include "client/tools/TfrmAbout.h"
#include "client/tools/TfrmAddPhrase.h"
#include "client/tools/TfrmCodeMaker.h"
#include "client/tools/TfrmInputText.h"
#include "client/tools/TfrmPageFilter.h"
#include "client/tools/TfrmPhrase.h"
#include "client/tools/TfrmSelFace.h"
#include "client/tools/TfrmSetPassword.h"
#include "client/tools/TfrmSysConfig.h"

#include "skin/controls/TskSkinPageControl.h"
#include "skin/controls/TskSkinTabSheet.h"

#include "tests/support/screenshots/Screenshots.h"

namespace {

class ToolScreenshotTest : public ToolFixture {
protected:
    // The skin draws a frame around the client area.
    void shootFramed(platform::ui::Form& form, const std::string& name) {
        // The picture covers the whole window, so a dialog drawn without its frame would be no
        // larger than its client area and fail here.
        const auto picture = platform::ui::testing::shootForm(form, name);
        EXPECT_GT(picture.width(), form.clientWidth()) << name;
        EXPECT_GT(picture.height(), form.clientHeight()) << name;
    }
};

// The rows and the session user are set before the first dialog opens, so that the pictures have
// content. The dialogs stay open until closeForms() deletes them, newest first.
TEST_F(ToolScreenshotTest, EveryDialogInTheStoredSkin) {
    // 您好 / 销售 (GBK).
    db().execute("insert into phraseGroup (groupName) values (?)", {"\xCF\xFA\xCA\xDB"});
    db().execute("insert into phrase (uid, content, groupId) values ('a', ?, 1)", {"\xC4\xFA\xBA\xC3"});
    db().execute("insert into phrase (uid, content, groupId) values ('a', 'Just a moment, please.', 0)");
    db().execute("insert into pageFilter (uid, pageURL) values ('a', '/1.htm')");
    client::SessionUser.EprID = "acme";
    client::SessionUser.UserID = "alice";

    shootFramed(open<client::TfrmPhrase>(fileDialogs), "phrase");
    shootFramed(open<client::TfrmAddPhrase>(), "add-phrase");
    shootFramed(open<client::TfrmPageFilter>(), "page-filter");
    auto& settings = open<client::TfrmSysConfig>();
    shootFramed(settings, "sys-config");
    // The shot before this shows the page the dialog opens with; here two pages are brought to the
    // front in turn, and the page index in the name keeps their pictures apart.
    for (auto* sheet : {settings.tsLeave, settings.tsSound}) {
        settings.pcConfig->setActivePage(sheet);
        platform::ui::testing::shootForm(settings, "sys-config-" + std::to_string(sheet->pageIndex()));
    }
    shootFramed(open<client::TfrmSetPassword>(), "set-password");
    shootFramed(open<client::TfrmInputText>("Why?"), "input-text");
    shootFramed(open<client::TfrmAbout>(urls), "about");
    shootFramed(open<client::TfrmSelFace>(), "sel-face");
    auto& snippets = open<client::TfrmCodeMaker>(fileDialogs, clipboard);
    shootFramed(snippets, "code-maker");
    // Pressed after the first picture is taken, so "code-maker" shows the dialog as opened and the
    // two page pictures show it after the code was made.
    snippets.btnMakeCodeClick();
    for (auto* sheet : {snippets.tsLink, snippets.tsPicture}) {
        snippets.pcCode->setActivePage(sheet);
        platform::ui::testing::shootForm(snippets, "code-maker-" + std::to_string(sheet->pageIndex()));
    }
}

} // namespace
