/*
 * Shows the stored page filter rows and lets the operator add or delete one. The constructor
 * places the controls and then loads the list; a successful add and any attempted delete reload it
 * from the table instead of patching it. LoadList keeps rowIds_ in step with the list items, and
 * the delete handler relies on that to turn the selected line into a row key.
 */
#include "TfrmPageFilter.h"

#include "PhraseTexts.h"
#include "ToolControls.h"

#include "client/core/Session.h"
#include "client/core/TDM.h"
#include "client/core/TDMCom.h"
#include "client/text/TextCut.h"

#include "skin/controls/TskSkinEdit.h"
#include "skin/controls/TskSkinExPanel.h"
#include "skin/controls/TskSkinListView.h"
#include "skin/controls/TskSkinStdLabel.h"

namespace client {

namespace tx = texts::phrase;

namespace {

constexpr int kWidth = 527, kHeight = 400;
constexpr int kEditPanelHeight = 64, kNotesHeight = 100;
constexpr int kButtonWidth = 75, kButtonHeight = 25;

} // namespace

// The answer comes from a temporary PageFilterTable over db, so it does not depend on a list
// loaded earlier.
bool TfrmPageFilter::IsFiltered(platform::db::Database* db, std::string_view url) {
    return PageFilterTable(db).IsFiltered(url);
}

TfrmPageFilter::TfrmPageFilter(platform::ui::Component* owner, const ClientContext& context)
    : Form(owner), context_(context), table_(context.dm.ConnCommon()) {
    using namespace platform;
    DressDialog(*this, "frmPageFilter", tx::kPageFilterCaption);
    skin::TskSkinData& skin = context.dmCom.SkinData;

    pnlEdit =
        PlaceSkinned<skin::TskSkinExPanel>(*this, skin, 0, 0, kWidth, kEditPanelHeight, tx::kAddDeletePanel);
    pnlEdit->SetShowCloseButton(false);
    PlaceSkinned<skin::TskSkinStdLabel>(*pnlEdit, skin, 12, 32, 70, 16, tx::kPathLabel);
    edtPath = PlaceSkinned<skin::TskSkinEdit>(*pnlEdit, skin, 84, 29, 254, 21);
    btnAdd = PlaceButton(*pnlEdit, skin, 350, 27, kButtonWidth, kButtonHeight, tx::kAdd,
                         [this] { btnAddClick(); });
    btnDelete = PlaceButton(*pnlEdit, skin, 350 + kButtonWidth + 10, 27, kButtonWidth, kButtonHeight,
                            tx::kDelete, [this] { btnDeleteClick(); });

    // The list takes what the two panels leave: 400 - 64 - 100 = 236 high, from 64 down to 300,
    // where the notes begin.
    lvPageList = PlaceWithBars<skin::TskSkinListView>(*this, skin, 0, kEditPanelHeight, kWidth,
                                                      kHeight - kEditPanelHeight - kNotesHeight);
    lvPageList->addColumn(tx::kPathColumn, kWidth - kColumnMargin);
    lvPageList->setReadOnly(true);
    lvPageList->setRowSelect(true);

    pnlNotes = PlaceSkinned<skin::TskSkinExPanel>(*this, skin, 0, kHeight - kNotesHeight, kWidth,
                                                  kNotesHeight, tx::kFilterNotesPanel);
    pnlNotes->SetShowCloseButton(false);
    memNotes = PlaceReadOnlyMemo(*pnlNotes, skin, 4, 24, kWidth - 8, kNotesHeight - 28);
    memNotes->setText(std::string(tx::kFilterNote1) + "\r\n" + tx::kFilterNote2 + "\r\n" + tx::kFilterNote3);

    skinForm = SkinTheForm(*this, skin, kWidth, kHeight, {skin::biSystemMenu});
    // Needs lvPageList, so it runs after the controls are placed.
    LoadList();
}

void TfrmPageFilter::LoadList() {
    lvPageList->clear();
    rowIds_.clear();
    try {
        // Item and key are appended together, so item i belongs to rowIds_[i]. Sorting or
        // filtering the list view alone would make a delete hit another row.
        for (const PageFilterRow& row : table_.List()) {
            lvPageList->addItem(row.pageURL);
            rowIds_.push_back(row.id);
        }
    } catch (const std::exception&) {
        context_.boxes.tip(tx::kListFailed, platform::dialogs::MessageIcon::Error);
    }
}

void TfrmPageFilter::btnAddClick() {
    const std::string typed = Trim(edtPath->text());
    if (!typed.empty()) {
        const std::string path = PageFilterPath(typed);
        // The converted path is shown before the insert, so after a refused or failed add the
        // operator sees what was actually tried.
        edtPath->setText(path);
        try {
            // A false result falls through to the same warning as an empty input. An exception
            // gets its own error box and returns, with the path left in the edit for another try.
            if (table_.Add(SessionUser.UserID, path)) {
                edtPath->setText("");
                LoadList();
                return;
            }
        } catch (const std::exception&) {
            context_.boxes.tip(tx::kAddFailed, platform::dialogs::MessageIcon::Error);
            return;
        }
    }
    // An address without a path would hide nothing.
    context_.boxes.tip(tx::kNoPath, platform::dialogs::MessageIcon::Warning);
    edtPath->setFocus();
}

void TfrmPageFilter::btnDeleteClick() {
    const int index = lvPageList->selectedIndex();
    if (index < 0) {
        context_.boxes.tip(tx::kNoRowToDelete, platform::dialogs::MessageIcon::Warning);
        return;
    }
    try {
        // at() throws on an index beyond the keys, which then ends in the same error box as a
        // failed delete.
        table_.Delete(rowIds_.at(static_cast<std::size_t>(index)));
    } catch (const std::exception& e) {
        ShowFailure(context_.boxes, e);
    }
    // Also runs after a failure, so the list again shows what the table holds.
    LoadList();
}

} // namespace client
