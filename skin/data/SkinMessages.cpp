/*
 * Keeps a duplicate-free list of message targets and sends each a skin message in turn, an
 * optional first one ahead of the rest.
 */
#include "SkinMessages.h"

#include <algorithm>

namespace skin {

SkinFormList& SkinFormList::application() {
    static SkinFormList forms;
    return forms;
}

void SkinFormList::add(SkinMessageTarget* form) {
    if (!contains(form)) forms_.push_back(form);
}

void SkinFormList::remove(SkinMessageTarget* form) {
    std::erase(forms_, form);
}

bool SkinFormList::contains(SkinMessageTarget* form) const {
    return std::find(forms_.begin(), forms_.end(), form) != forms_.end();
}

void SkinFormList::broadcast(int msg, TskSkinData* wParam, int lParam, SkinMessageTarget* first) {
    if (first) first->skinMessage(msg, wParam, lParam);
    // A handler may add or remove forms, so the loop walks a copy and skips whatever has left the
    // list since.
    const std::vector<SkinMessageTarget*> snapshot = forms_;
    for (SkinMessageTarget* form : snapshot)
        if (form != first && contains(form)) form->skinMessage(msg, wParam, lParam);
}

} // namespace skin
