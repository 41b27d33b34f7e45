#pragma once

// A one-line prompt whose caption is the question.

#include "client/forms/ClientContext.h"

#include "platform/ui/Form.h"

#include <string>

namespace skin {
class TskSkinButton;
class TskSkinEdit;
class TskSkinForm;
} // namespace skin

namespace client {

class TfrmInputText : public platform::ui::Form {
public:
    TfrmInputText(platform::ui::Component* owner, const ClientContext& context, const std::string& prompt);

    // The text entered, trimmed, once the dialog closed with OK; else "".
    const std::string& GetText() const { return text_; }

    skin::TskSkinForm* skinForm = nullptr;
    skin::TskSkinEdit* edtMsg = nullptr;
    skin::TskSkinButton* btnOK = nullptr;

    void btnOKClick();

private:
    std::string text_;
};

} // namespace client
