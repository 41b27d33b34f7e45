#pragma once

// The login dialog: remembers the last enterprise and user (and, on request,
// the password), sets proxy and server on the messaging API, connects and
// logs in; an accepted login fills the session and closes it with OK.

#include "client/forms/ClientContext.h"

#include "platform/ui/Form.h"

namespace platform::controls {
class Bevel;
class Image;
class Timer;
} // namespace platform::controls

namespace skin {
class TskSkinButton;
class TskSkinCheckRadioBox;
class TskSkinEdit;
class TskSkinForm;
class TskSkinPasswordEdit;
class TskSkinStdLabel;
} // namespace skin

namespace client {

class TFrmLogin : public platform::ui::Form {
public:
    TFrmLogin(platform::ui::Component* owner, const ClientContext& context);

    skin::TskSkinForm* skinForm = nullptr;
    platform::controls::Image* imgLogo = nullptr;
    skin::TskSkinEdit* edtEprID = nullptr;
    skin::TskSkinEdit* edtUserName = nullptr;
    skin::TskSkinPasswordEdit* edtPassword = nullptr;
    skin::TskSkinCheckRadioBox* cbAutoLogin = nullptr;
    platform::controls::Bevel* bvlLine = nullptr;
    skin::TskSkinButton* btnConfig = nullptr;
    skin::TskSkinButton* btnLogin = nullptr;
    skin::TskSkinButton* btnExit = nullptr;
    platform::controls::Timer* tmAutoLogin = nullptr;

    void btnLoginClick();
    void btnConfigClick();
    void btnExitClick();
    void tmAutoLoginTimer();
    void FormActivate();

    void LoadLoginCfg();
    void LoadTipFlags();
    void SetAutoRun();
    void SaveLoginCfg();

private:
    skin::TskSkinStdLabel* label(int top, const char* caption);
    // A plain box with the application title.
    void tell(const char* text);
    // Asks the server; false when the login was not accepted (the operator has been told).
    bool connectAndLogIn(const std::string& eprId, const std::string& userId, const std::string& password);

    ClientContext context_;
    // The remembered password is tried once per opening: a refused one must not loop.
    bool autoLoginTried_ = false;
};

} // namespace client
