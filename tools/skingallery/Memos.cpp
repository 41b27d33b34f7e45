// The memo painting its skin background with a linked bar, a read-only
// memo, the simple memo and the rich edit with its bar.

#include "GallerySection.h"
#include "Placed.h"

#include "skin/controls/TskSkinMemo.h"
#include "skin/controls/TskSkinMemo2.h"
#include "skin/controls/TskSkinRichEdit.h"
#include "skin/controls/TskSkinScrollBar.h"

namespace skingallery {

namespace ui = platform::ui;

namespace {

std::string lines(const char* word, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? "\r\n" : "") + std::string(word) + " " + std::to_string(i);
    return text;
}

} // namespace

void BuildMemos(ui::WinControl& panel, skin::TskSkinData* skin) {
    auto* memo = placed<skin::TskSkinMemo>(panel, skin, 8, 8, 120, 72);
    memo->setText(lines("line", 20));
    memo->SetVScrollBar(verticalBar(panel, skin, 128, 8, 72));

    auto* readOnly = placed<skin::TskSkinMemo>(panel, skin, 8, 88, 140, 72);
    readOnly->setText("Read-only text\r\nthat no key changes");
    readOnly->SetReadOnly(true);

    auto* simple = placed<skin::TskSkinMemo2>(panel, skin, 156, 8, 136, 72);
    simple->setText(lines("code", 3));

    auto* rich = placed<skin::TskSkinRichEdit>(panel, skin, 156, 88, 118, 72);
    rich->SkinSupport = true;
    rich->ApplySkinData();
    rich->setText(lines("chat", 12));
    rich->SetVScrollBar(verticalBar(panel, skin, 274, 88, 72));
}

} // namespace skingallery
