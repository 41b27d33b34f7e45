/*
 * Makes chatting nodes blink by switching their picture on a timer. A list holds the blinking
 * visitors and an index finds them by ID. Each tick looks the nodes up again through
 * TVisitorManager, whose onChatingNodeGone callback removes an entry before its node is deleted.
 */
#include "TIconFlash.h"

#include "TVisitorManager.h"

#include "platform/controls/TreeView.h"
#include "platform/ui/Application.h"

namespace client {

namespace {

void showPicture(platform::controls::TreeNode* node, int image) {
    node->setImageIndex(image);
    node->setSelectedIndex(image);
}

} // namespace

TIconFlash::TIconFlash(TVisitorManager& visitors)
    : visitors_(visitors), clock_(platform::ui::Application::instance().clock()) {
    visitors_.onChatingNodeGone = [this](const std::string& visitorID) { Remove(visitorID); };
    Resume();
}

TIconFlash::~TIconFlash() {
    Pause();
    // The callback captures `this`, so it must not outlive the object.
    visitors_.onChatingNodeGone = nullptr;
}

void TIconFlash::Add(std::string_view visitorID) {
    if (index_.find(visitorID) || !visitors_.FindChatingNode(visitorID)) return;
    Entry& entry = entries_.emplace_back();
    entry.visitorID = std::string(visitorID);
    // List elements keep their address and iterator, so the index can hold the pointer and Remove
    // can erase without a search.
    entry.self = std::prev(entries_.end());
    index_.add(visitorID, &entry);
}

void TIconFlash::Remove(std::string_view visitorID) {
    Entry* entry = index_.find(visitorID);
    if (!entry) return;
    if (auto* node = visitors_.FindChatingNode(visitorID)) showPicture(node, node->stateIndex());
    index_.remove(visitorID);
    entries_.erase(entry->self);
}

// The entries stay, so Resume carries on with the same visitors.
void TIconFlash::Pause() {
    clock_.stopTimer(timer_);
    timer_ = 0;
}

void TIconFlash::Resume() {
    if (!timer_) timer_ = clock_.startTimer(kIntervalMs, [this] { tick(); });
}

void TIconFlash::tick() {
    // The state index holds the node's own picture, which SetChatingImage may change while the
    // node blinks.
    for (const Entry& entry : entries_)
        if (auto* node = visitors_.FindChatingNode(entry.visitorID))
            showPicture(node, phase_ == 1 ? viUnread : node->stateIndex());
    phase_ = 1 - phase_;
}

} // namespace client
