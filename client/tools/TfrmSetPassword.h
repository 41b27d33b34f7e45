#pragma once

// The password change: the old password once, the new one twice, checked
// by the message server.

#include "client/forms/ClientContext.h"

#include "platform/ui/Form.h"

namespace skin {
class TskSkinButton;
class TskSkinEdit;
class TskSkinForm;
} // namespace skin

namespace client {

class TfrmSetPassword : public platform::ui::Form {
public:
    TfrmSetPassword(platform::ui::Component* owner, const ClientContext& context);

    skin::TskSkinForm* skinForm = nullptr;
    skin::TskSkinEdit* edtOldPass = nullptr;
    skin::TskSkinEdit* edtNewPass = nullptr;
    skin::TskSkinEdit* edtNewPass1 = nullptr;
    skin::TskSkinButton* btnOK = nullptr;
    skin::TskSkinButton* btnClose = nullptr;

    void btnOKClick();
    void btnCloseClick();

private:
    // The session and, when one is remembered, the next automatic login
    // take the new password.
    void keepNewPassword(const std::string& password);

    ClientContext context_;
};

} // namespace client
