/*
 * Declares a form that shows its settings on one page control with three tab sheets. The edits,
 * check boxes and file pickers are public raw pointers, while the methods that take captions and
 * positions are private. The two click methods are public and take no arguments, so code outside
 * the form can call them as well.
 */
#pragma once

// The settings dialog: invitation and automatic reply texts, start with the
// desktop, visitor notices and their sounds, in "SysCfg.ini".

#include "client/forms/ClientContext.h"

#include "platform/ui/Form.h"

namespace skin {
class TskSkinButton;
class TskSkinCheckRadioBox;
class TskSkinEdit;
class TskSkinFileEdit;
class TskSkinForm;
class TskSkinPageControl;
class TskSkinTabSheet;
} // namespace skin

namespace client {

class TfrmSysConfig : public platform::ui::Form {
public:
    TfrmSysConfig(platform::ui::Component* owner, const ClientContext& context);

    // Null until assigned, as are the control pointers below. They are raw pointers, so destroying
    // the form's members deletes no control through them.
    skin::TskSkinForm* skinForm = nullptr;
    skin::TskSkinPageControl* pcConfig = nullptr;
    skin::TskSkinTabSheet* tsCommon = nullptr;
    skin::TskSkinTabSheet* tsLeave = nullptr;
    skin::TskSkinTabSheet* tsSound = nullptr;
    skin::TskSkinEdit* edtAskChatMsg = nullptr;
    skin::TskSkinCheckRadioBox* chkAutoRun = nullptr;
    skin::TskSkinCheckRadioBox* chkText = nullptr;
    skin::TskSkinCheckRadioBox* chkSound = nullptr;
    skin::TskSkinEdit* edtAutoReplyMsg = nullptr;
    skin::TskSkinFileEdit* fedtNewVisitor = nullptr;
    skin::TskSkinFileEdit* fedtNewMsg = nullptr;
    skin::TskSkinButton* btnOK = nullptr;
    skin::TskSkinButton* btnClose = nullptr;

    void btnOKClick();
    void btnCloseClick();

private:
    void FormCreate();
    skin::TskSkinTabSheet* sheet(const char* caption);
    void label(platform::ui::WinControl& parent, int top, const char* caption);
    skin::TskSkinFileEdit* soundEdit(platform::ui::WinControl& parent, int top, const char* caption);

    // Held by value, so the form has its own ClientContext, separate from the object passed to the
    // constructor.
    ClientContext context_;
};

} // namespace client
