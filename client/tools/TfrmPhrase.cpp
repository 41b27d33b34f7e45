/*
 * Lets the operator browse phrases by group, pick one, and maintain the book. The constructor
 * builds the controls, upgrades the tables and loads groups and phrases; later the handlers reload
 * from book_ after a change. Two index-based links hold the views together: groupIds_ follows the
 * children of the tree's root and phraseIds_ follows the list items. A picked phrase is kept in
 * phrase_ before the dialog closes with mrOk. The loads and changes that the handlers start run
 * inside guarded.
 */
#include "TfrmPhrase.h"

#include "PhraseTexts.h"
#include "TfrmAddPhrase.h"
#include "ToolControls.h"

#include "client/core/Session.h"
#include "client/core/TDM.h"
#include "client/core/TDMCom.h"

#include "platform/dialogs/FileDialogs.h"
#include "skin/controls/TskSkinGroupBox.h"
#include "skin/controls/TskSkinListView.h"
#include "skin/controls/TskSkinTreeView.h"

namespace client {

namespace tx = texts::phrase;

namespace {

constexpr int kWidth = 692, kHeight = 400;
constexpr int kBoxTop = 8, kBoxHeight = 344, kGroupWidth = 200;
constexpr int kButtonTop = 362, kButtonWidth = 75, kButtonHeight = 25, kButtonStep = 83;
const platform::dialogs::FileDialogOptions kTextFiles{{}, "*.txt|*.txt", "txt"};

} // namespace

TfrmPhrase::TfrmPhrase(platform::ui::Component* owner, const ClientContext& context,
                       platform::dialogs::FileDialogs& fileDialogs)
    : Form(owner), context_(context), fileDialogs_(fileDialogs), book_(context.dm.ConnCommon()) {
    using namespace platform;
    DressDialog(*this, "frmPhrase", tx::kPhraseCaption);
    skin::TskSkinData& skin = context.dmCom.SkinData;

    gbGroup =
        PlaceSkinned<skin::TskSkinGroupBox>(*this, skin, 8, kBoxTop, kGroupWidth, kBoxHeight, tx::kGroupBox);
    tvGroup = PlaceWithBars<skin::TskSkinTreeView>(*gbGroup, skin, 8, 20, kGroupWidth - 16, kBoxHeight - 28);
    tvGroup->setReadOnly(true);
    tvGroup->onChange = [this](controls::TreeView&, controls::TreeNode*) { tvGroupChange(); };

    const int phraseLeft = 16 + kGroupWidth;
    // The box starts at 16 + 200 = 216 and is 692 - 216 - 8 = 468 wide, so it ends at 684, 8 short
    // of the right edge.
    gbPhrase = PlaceSkinned<skin::TskSkinGroupBox>(*this, skin, phraseLeft, kBoxTop, kWidth - phraseLeft - 8,
                                                   kBoxHeight, tx::kPhraseListBox);
    lvPhrase =
        PlaceWithBars<skin::TskSkinListView>(*gbPhrase, skin, 8, 20, gbPhrase->width() - 16, kBoxHeight - 28);
    lvPhrase->addColumn(tx::kPhraseColumn, lvPhrase->width() - kColumnMargin);
    lvPhrase->setReadOnly(true);
    lvPhrase->setRowSelect(true);
    lvPhrase->setHint(tx::kPickHint);
    lvPhrase->setShowHint(true);
    lvPhrase->onDblClick = [this](ui::Component&) { lvPhraseDblClick(); };

    int left = 8;
    // Places a button and moves left on by 83, which is 75 of width and a gap of 8: the first four
    // stand at 8, 91, 174 and 257. left is captured by reference, so the order of the calls is the
    // order on screen.
    const auto button = [&](const char* caption, std::function<void()> click) {
        auto* b = PlaceButton(*this, skin, left, kButtonTop, kButtonWidth, kButtonHeight, caption,
                              std::move(click));
        left += kButtonStep;
        return b;
    };
    btnImport = button(tx::kImport, [this] { btnImportClick(); });
    btnExport = button(tx::kExport, [this] { btnExportClick(); });
    btnAdd = button(tx::kAdd, [this] { btnAddClick(); });
    btnDelete = button(tx::kDelete, [this] { btnDeleteClick(); });
    // Restarts the row at 692 - 166 = 526. The next button then stands at 609 and ends at 684, in
    // line with the phrase box.
    left = kWidth - 2 * kButtonStep;
    btnUse = button(tx::kUse, [this] { btnUseClick(); });
    btnClose = button(tx::kClose, [this] { btnCloseClick(); });
    btnClose->Cancel = true;

    skinForm = SkinTheForm(*this, skin, kWidth, kHeight, {skin::biSystemMenu});

    // Comes before the first load, which reads through the same book.
    book_.UpgradeTables();
    guarded([this] {
        LoadGroups();
        LoadPhrases(0);
    });
}

// The template body can stay in this source file because the method is private and its callers are
// here. Nothing is rolled back in the views: if a load throws after its clear(), the list stays
// empty or partly filled.
template <class F> void TfrmPhrase::guarded(F action) {
    try {
        action();
    } catch (const std::exception& e) {
        ShowFailure(context_.boxes, e);
    }
}

// Rebuilds the tree as one root with the groups as its direct children, in the order Groups()
// returns them. The child at index i therefore has its key in groupIds_[i], which tvGroupChange
// depends on.
void TfrmPhrase::LoadGroups() {
    tvGroup->clear();
    groupIds_.clear();
    auto* root = tvGroup->addChild(nullptr, tx::kAllGroups);
    root->setImageIndex(0);
    for (const PhraseGroup& group : book_.Groups()) {
        tvGroup->addChild(root, group.name);
        groupIds_.push_back(group.id);
    }
    tvGroup->fullExpand();
}

void TfrmPhrase::LoadPhrases(std::int64_t group) {
    lvPhrase->clear();
    // Cleared and refilled together with the list, so that the selected index also finds the key
    // to delete.
    phraseIds_.clear();
    for (const Phrase& phrase : book_.Phrases(group)) {
        lvPhrase->addItem(phrase.content);
        phraseIds_.push_back(phrase.id);
    }
}

void TfrmPhrase::ListAllPhrases() {
    // The root is the first top node, so LoadGroups must have run before.
    tvGroup->setSelected(tvGroup->topNode(0));
    LoadPhrases(0);
}

// A child's index() counts within the root's children: the second group has index 1 and takes
// groupIds_[1]. The root has no parent and gives 0, which lists every phrase.
void TfrmPhrase::tvGroupChange() {
    const platform::controls::TreeNode* node = tvGroup->selected();
    if (!node) return;
    // The root stands for all groups.
    const std::int64_t group = node->parent() ? groupIds_.at(static_cast<std::size_t>(node->index())) : 0;
    guarded([this, group] { LoadPhrases(group); });
}

void TfrmPhrase::btnUseClick() {
    const int index = lvPhrase->selectedIndex();
    if (index < 0) {
        context_.boxes.tip(tx::kNoPhrasePicked, platform::dialogs::MessageIcon::Warning);
        return;
    }
    // The text itself is kept, not the index, so GetPhrase() still works after the list is
    // reloaded.
    phrase_ = lvPhrase->itemText(index);
    setModalResult(platform::ui::mrOk);
}

void TfrmPhrase::lvPhraseDblClick() {
    const int index = lvPhrase->selectedIndex();
    // Without a selected item the double click is ignored silently, where the button shows a
    // warning.
    if (index < 0) return;
    phrase_ = lvPhrase->itemText(index);
    setModalResult(platform::ui::mrOk);
}

void TfrmPhrase::btnCloseClick() {
    setModalResult(platform::ui::mrCancel);
}

void TfrmPhrase::btnDeleteClick() {
    const int index = lvPhrase->selectedIndex();
    if (index < 0) {
        context_.boxes.tip(tx::kNoPhraseToDelete, platform::dialogs::MessageIcon::Warning);
        return;
    }
    guarded([this, index] {
        book_.DeletePhrase(phraseIds_.at(static_cast<std::size_t>(index)));
        // The view returns to all phrases even if a single group was listed before. It is skipped
        // when the delete throws.
        ListAllPhrases();
    });
}

void TfrmPhrase::btnAddClick() {
    auto* editor = new TfrmAddPhrase(this, context_);
    // Modal, so the reload below waits until the editor is closed. Its result is not consulted:
    // groups and phrases are read again either way.
    editor->showModal();
    editor->release();
    guarded([this] {
        LoadGroups();
        ListAllPhrases();
    });
}

void TfrmPhrase::btnExportClick() {
    const auto file = fileDialogs_.saveFile(kTextFiles);
    // A cancelled file dialog ends the action without a message.
    if (!file) return;
    guarded([this, &file] {
        // The success message is part of the guarded action, so an exception from the export skips
        // it and only the error box appears.
        book_.Export(*file);
        context_.boxes.tip(tx::kExported);
    });
}

void TfrmPhrase::btnImportClick() {
    const auto file = fileDialogs_.openFile(kTextFiles);
    if (!file) return;
    guarded([this, &file] {
        book_.Import(*file, SessionUser.UserID);
        // Showing all phrases makes the imported ones visible whichever group was selected.
        ListAllPhrases();
        context_.boxes.tip(tx::kImported);
    });
}

} // namespace client
