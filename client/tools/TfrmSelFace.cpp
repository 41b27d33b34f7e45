/*
 * Shows the pictures of the shared face list as icons and reports the one clicked. The constructor
 * adds one item per picture, and the click handler stores the index and closes the dialog with
 * mrOk.
 */
#include "TfrmSelFace.h"

#include "SettingsTexts.h"
#include "ToolControls.h"

#include "client/core/TDMCom.h"

#include "skin/controls/TskSkinListView.h"

namespace client {

namespace tx = texts::settings;

namespace {

constexpr int kWidth = 315, kHeight = 242;

} // namespace

TfrmSelFace::TfrmSelFace(platform::ui::Component* owner, const ClientContext& context) : Form(owner) {
    using namespace platform;
    DressDialog(*this, "frmSelFace", tx::kFaceCaption, ui::BorderStyle::Dialog, ui::FormPosition::Default);
    skin::TskSkinData& skin = context.dmCom.SkinData;

    lvFaceList = PlaceSkinned<skin::TskSkinListView>(*this, skin, 0, 0, kWidth, kHeight);
    lvFaceList->setAlign(ui::Align::Client);
    controls::ImageList& faces = context.dmCom.faceImgList;
    lvFaceList->setLargeImages(&faces);
    lvFaceList->setSmallImages(&faces);
    lvFaceList->setStateImages(&faces);
    lvFaceList->setViewStyle(controls::ViewStyle::Icon);
    lvFaceList->setReadOnly(true);
    for (int i = 0; i < faces.count(); ++i) {
        const int item = lvFaceList->addItem({});
        // Items are added in picture order from 0, so item and picture numbers agree.
        // lvFaceListClick relies on this when it takes the item index as the face.
        lvFaceList->setItemImage(item, i);
    }
    lvFaceList->onClick = [this](ui::Component&) { lvFaceListClick(); };

    skinForm = SkinTheForm(*this, skin, kWidth, kHeight, {skin::biSystemMenu});
}

void TfrmSelFace::PlaceAt(int x, int y) {
    // With y = 500 and a height of 242 the top becomes 258. The size is left unchanged.
    setBounds(x, y - height(), width(), height());
}

void TfrmSelFace::lvFaceListClick() {
    const int index = lvFaceList->selectedIndex();
    if (index < 0) return;
    selectedFace_ = index;
    setModalResult(platform::ui::mrOk);
}

std::string FaceCode(int n) {
    // FaceCode(3) gives "[:3]". n is not range-checked, so it has to be a picked index, not the -1
    // of SelectedFace().
    return "[:" + std::to_string(n) + "]";
}

} // namespace client
