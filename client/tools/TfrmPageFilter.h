#pragma once

// The page filter dialog: the page paths whose visitors the client does not
// show, added and deleted by the operator.

#include "PageFilterTable.h"

#include "client/forms/ClientContext.h"

#include "platform/ui/Form.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace skin {
class TskSkinButton;
class TskSkinEdit;
class TskSkinExPanel;
class TskSkinForm;
class TskSkinListView;
class TskSkinMemo;
} // namespace skin

namespace client {

class TfrmPageFilter : public platform::ui::Form {
public:
    TfrmPageFilter(platform::ui::Component* owner, const ClientContext& context);

    // Whether a visitor on this page is hidden; needs no dialog. False
    // without a database and on any failure.
    static bool IsFiltered(platform::db::Database* db, std::string_view url);

    skin::TskSkinForm* skinForm = nullptr;
    skin::TskSkinExPanel* pnlEdit = nullptr;
    skin::TskSkinEdit* edtPath = nullptr;
    skin::TskSkinButton* btnAdd = nullptr;
    skin::TskSkinButton* btnDelete = nullptr;
    skin::TskSkinListView* lvPageList = nullptr;
    skin::TskSkinExPanel* pnlNotes = nullptr;
    skin::TskSkinMemo* memNotes = nullptr;

    void btnAddClick();
    void btnDeleteClick();
    void LoadList();

private:
    ClientContext context_;
    PageFilterTable table_;
    // The row key of each item of the list.
    std::vector<std::int64_t> rowIds_;
};

} // namespace client
