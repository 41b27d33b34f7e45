#pragma once

// The network settings dialog: the message server and the proxy of
// "ServerCfg.ini", checked before they are saved.

#include "client/core/CfgObj.h"
#include "client/forms/ClientContext.h"

#include "platform/ui/Form.h"

namespace platform::controls {
class ComboBox;
class Edit;
} // namespace platform::controls

namespace skin {
class TskSkinButton;
class TskSkinForm;
class TskSkinGroupBox;
class TskSkinPageControl;
class TskSkinStdLabel;
class TskSkinTabSheet;
} // namespace skin

namespace client {

class TfrmConfig : public platform::ui::Form {
public:
    TfrmConfig(platform::ui::Component* owner, const ClientContext& context);

    skin::TskSkinForm* skinForm = nullptr;
    skin::TskSkinPageControl* pcConfig = nullptr;
    skin::TskSkinTabSheet* tsNet = nullptr;
    skin::TskSkinGroupBox* gbServer = nullptr;
    skin::TskSkinGroupBox* gbProxy = nullptr;
    platform::controls::Edit* edtServerIP = nullptr;
    platform::controls::Edit* edtServerPort = nullptr;
    platform::controls::ComboBox* cbProxyType = nullptr;
    platform::controls::Edit* edtProxyIP = nullptr;
    platform::controls::Edit* edtProxyPort = nullptr;
    platform::controls::Edit* edtUserName = nullptr;
    platform::controls::Edit* edtPassword = nullptr;
    skin::TskSkinButton* btnOK = nullptr;
    skin::TskSkinButton* btnCancel = nullptr;

    void btnOKClick();
    void btnCancelClick();

private:
    void FormCreate();
    // The caption at the left of a field and the field.
    platform::controls::Edit* field(platform::ui::WinControl& group, int left, int top, int width,
                                    const char* caption);
    void label(platform::ui::WinControl& parent, int left, int top, const char* caption);
    // An error box; false, so that a check can fail with it.
    bool refuse(const char* text, platform::ui::WinControl* focus = nullptr);
    bool proxyChecked();
    bool serverChecked();

    ClientContext context_;
    TCfgObj cfg_;
};

} // namespace client
