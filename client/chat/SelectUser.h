#pragma once

// The colleague picker: the online colleagues other than the operator, in
// the colleague tree's order, one of whom gets the chat transferred.

#include "client/core/Records.h"
#include "client/forms/ClientContext.h"

#include "platform/ui/Form.h"

#include <memory>

namespace platform::controls {
class ComboBox;
}
namespace skin {
class TskSkinForm;
class TskSkinSpeedButton;
class TskSkinStdLabel;
} // namespace skin

namespace client {

class TfrmSelectUser : public platform::ui::Form {
public:
    // `colleagues` in the colleague tree's order; their entries stay live, so
    // one that goes offline meanwhile is seen at "确定".
    TfrmSelectUser(platform::ui::Component* owner, const ClientContext& context, const TUserList& colleagues);

    // The chosen colleague after OK; null when none was.
    std::shared_ptr<TUserInfo> SelectedUser() const { return chosen_; }

    skin::TskSkinForm* skinForm = nullptr;
    skin::TskSkinStdLabel* lbTitle = nullptr;
    platform::controls::ComboBox* cbUser = nullptr;
    skin::TskSkinSpeedButton* btnOK = nullptr;
    skin::TskSkinSpeedButton* btnClose = nullptr;

    void btnOKClick();
    void btnCloseClick();

private:
    ClientContext context_;
    TUserList listed_;
    std::shared_ptr<TUserInfo> chosen_;
};

} // namespace client
