#pragma once

// The phrase book: the operator picks a quick phrase, by group, or deletes,
// adds, exports and imports phrases.

#include "PhraseBook.h"

#include "client/forms/ClientContext.h"

#include "platform/ui/Form.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::dialogs {
class FileDialogs;
}

namespace skin {
class TskSkinButton;
class TskSkinForm;
class TskSkinGroupBox;
class TskSkinListView;
class TskSkinTreeView;
} // namespace skin

namespace client {

class TfrmPhrase : public platform::ui::Form {
public:
    TfrmPhrase(platform::ui::Component* owner, const ClientContext& context,
               platform::dialogs::FileDialogs& fileDialogs);

    // The phrase chosen with "use" or a double click; "" when none was.
    const std::string& GetPhrase() const { return phrase_; }

    skin::TskSkinForm* skinForm = nullptr;
    skin::TskSkinGroupBox* gbGroup = nullptr;
    skin::TskSkinTreeView* tvGroup = nullptr;
    skin::TskSkinGroupBox* gbPhrase = nullptr;
    skin::TskSkinListView* lvPhrase = nullptr;
    skin::TskSkinButton* btnUse = nullptr;
    skin::TskSkinButton* btnClose = nullptr;
    skin::TskSkinButton* btnDelete = nullptr;
    skin::TskSkinButton* btnAdd = nullptr;
    skin::TskSkinButton* btnExport = nullptr;
    skin::TskSkinButton* btnImport = nullptr;

    void LoadGroups();
    // Group 0 or less: every phrase.
    void LoadPhrases(std::int64_t group);
    // Every phrase, with the root highlighted: a group left highlighted over
    // all phrases would not list its own when clicked, the selection being
    // unchanged.
    void ListAllPhrases();

    void btnUseClick();
    void btnCloseClick();
    void btnDeleteClick();
    void btnAddClick();
    void btnExportClick();
    void btnImportClick();
    void tvGroupChange();
    void lvPhraseDblClick();

private:
    // Runs a database or file action; a failure ends it in an error box.
    template <class F> void guarded(F action);

    ClientContext context_;
    platform::dialogs::FileDialogs& fileDialogs_;
    PhraseBook book_;
    // The group of each child of the tree's root, and the row key of each list item.
    std::vector<std::int64_t> groupIds_;
    std::vector<std::int64_t> phraseIds_;
    std::string phrase_;
};

} // namespace client
