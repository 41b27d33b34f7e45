#pragma once

// The phrase editor: adds a group, or a phrase to a group.

#include "PhraseBook.h"

#include "client/forms/ClientContext.h"

#include "platform/ui/Form.h"

#include <cstdint>
#include <vector>

namespace skin {
class TskSkinButton;
class TskSkinComboBox;
class TskSkinEdit;
class TskSkinExPanel;
class TskSkinForm;
} // namespace skin

namespace client {

class TfrmAddPhrase : public platform::ui::Form {
public:
    TfrmAddPhrase(platform::ui::Component* owner, const ClientContext& context);

    skin::TskSkinForm* skinForm = nullptr;
    skin::TskSkinExPanel* pnlGroup = nullptr;
    skin::TskSkinEdit* edtGroup = nullptr;
    skin::TskSkinButton* btnAddGroup = nullptr;
    skin::TskSkinExPanel* pnlPhrase = nullptr;
    skin::TskSkinEdit* edtContent = nullptr;
    skin::TskSkinComboBox* cbGroup = nullptr;
    skin::TskSkinButton* btnAddPhrase = nullptr;

    // "All" (group 0) and every group, none selected.
    void LoadGroups();
    void btnAddGroupClick();
    void btnAddPhraseClick();

private:
    ClientContext context_;
    PhraseBook book_;
    // The group of each combo entry.
    std::vector<std::int64_t> groupIds_;
};

} // namespace client
