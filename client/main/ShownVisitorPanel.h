#pragma once

// The chat panel's place while the page holds no panel of its own: it keeps
// which visitor the operator chose, so that blinking and notices follow the
// choice, and shows nothing.

#include "client/core/Records.h"
#include "client/visitors/IChatPanel.h"

namespace client {

class ShownVisitorPanel : public IChatPanel {
public:
    void ShowVisitor(TVisitor* visitor) { shown_ = visitor ? visitor->VisitorID : std::string(); }

    std::string CurrentVisitorID() const override { return shown_; }
    void RefreshChat() override {}
    void ClearVisitor() override { shown_.clear(); }
    void UpdateStatus(const std::string&, std::int32_t, const std::string&) override {}
    void ShowTip(const std::string&) override {}
    void SetPreviewText(const std::string&) override {}

private:
    std::string shown_;
};

} // namespace client
