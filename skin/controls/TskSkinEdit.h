#pragma once

// The single-line input of the client's forms (skin description "edit";
// "buttonedit" with the end button).

#include "TskSkinCustomEdit.h"

namespace skin {

class TskSkinEdit : public TskSkinCustomEdit {
public:
    using TskSkinCustomEdit::TskSkinCustomEdit;
};

} // namespace skin
