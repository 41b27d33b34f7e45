// Edits at rest, hovered and disabled, the edit with its end button
// pressed, password edits of two glyph kinds, and up-downs of both
// orientations, and combo boxes of both styles, one of them disabled.

#include "GallerySection.h"

#include "skin/controls/TskSkinCustomComboBox.h"
#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinPasswordEdit.h"
#include "skin/controls/TskSkinUpDown.h"

namespace skingallery {

namespace {

namespace ui = platform::ui;

// GB2312 bytes, independent of this file's own encoding.
const char* const kText = "\xCE\xC4\xB1\xBE"; // 文本

// Takes the width from the caller but keeps the height the control has after construction. The
// bounds are set before the skin, unlike the widths a caller might change later.
template <class C> C* place(ui::WinControl& panel, skin::TskSkinData* skin, int x, int y, int width) {
    auto* c = new C(&panel);
    c->setParent(&panel);
    c->setBounds(x, y, width, c->height());
    c->SetSkinData(skin);
    return c;
}

} // namespace

void BuildEdits(ui::WinControl& panel, skin::TskSkinData* skin) {
    using namespace skin;
    place<TskSkinEdit>(panel, skin, 10, 10, 130)->setText(kText);
    auto* hot = place<TskSkinEdit>(panel, skin, 150, 10, 130);
    hot->setText("Hot");
    hot->perform(ui::CM_MOUSEENTER);

    auto* disabled = place<TskSkinEdit>(panel, skin, 10, 40, 130);
    disabled->setText("Disabled");
    disabled->setEnabled(false);
    // Not made with place(), because the skin name and the button mode are set before the skin is
    // given, so once is enough.
    auto* withButton = new TskSkinEdit(&panel);
    withButton->setParent(&panel);
    withButton->SetSkinDataName("buttonedit");
    withButton->SetButtonMode(true);
    withButton->setBounds(150, 40, 130, 22);
    withButton->SetSkinData(skin);
    withButton->setText("C:/");
    // The pointer first moves onto the end button, which answers to the HTHSCROLL hit code, and
    // then presses it. No release is sent here, so the button is left in its pressed state.
    withButton->perform(ui::WM_NCMOUSEMOVE, ui::HTHSCROLL);
    withButton->perform(ui::WM_NCLBUTTONDOWN, ui::HTHSCROLL);

    place<TskSkinPasswordEdit>(panel, skin, 10, 75, 130)->SetText("secret");
    auto* triangles = place<TskSkinPasswordEdit>(panel, skin, 150, 75, 130);
    // The other password edit keeps its default glyphs; the same text in both makes the two kinds
    // easy to compare.
    triangles->SetPasswordKind(TskPasswordKind::pkTriangle);
    triangles->SetText("secret");

    place<TskSkinUpDown>(panel, skin, 10, 110, 40);
    // Also built by hand: the orientation and the matching skin name come before the skin. The
    // bounds are upright, 20 wide and 40 high.
    auto* vertical = new TskSkinUpDown(&panel);
    vertical->setParent(&panel);
    vertical->SetOrientation(TUDOrientation::udVertical);
    vertical->SetSkinDataName("vupdown");
    vertical->setBounds(110, 110, 20, 40);
    vertical->SetSkinData(skin);

    auto* combo = place<TskSkinComboBox>(panel, skin, 150, 110, 130);
    for (const char* item : {"English", kText})
        combo->AddItem(item);
    // The items must be there before one is chosen; counting starts at 0, so 1 picks the second,
    // kText.
    combo->SetItemIndex(1);
    combo->perform(ui::CM_MOUSEENTER);

    auto* editCombo = place<TskSkinComboBox>(panel, skin, 150, 140, 130);
    for (const char* item : {"apple", "apricot"})
        editCombo->AddItem(item);
    // The style is changed before the item is chosen, so the choice is made in the edit style.
    editCombo->SetStyle(skcbEditStyle);
    editCombo->SetItemIndex(0);

    // 85 wide, it ends at x = 95 and stays clear of the upright up-down at 110. An item is chosen
    // before it is disabled, so the disabled look includes text.
    auto* disabledCombo = place<TskSkinComboBox>(panel, skin, 10, 140, 85);
    disabledCombo->AddItem(kText);
    disabledCombo->SetItemIndex(0);
    disabledCombo->setEnabled(false);
}

} // namespace skingallery
