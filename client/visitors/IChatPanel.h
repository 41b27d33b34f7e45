#pragma once

// What the visitor manager asks of the chat panel and of the main window.
// The panel and the main window live in higher tiers and implement these.

#include <cstdint>
#include <string>

namespace client {

class IChatPanel {
public:
    virtual ~IChatPanel() = default;
    // The VisitorID of the visitor shown, empty when the panel shows nobody.
    virtual std::string CurrentVisitorID() const = 0;
    // Writes the shown visitor's whole ChatHTML into the view and scrolls to its end.
    virtual void RefreshChat() = 0;
    // Shows nobody.
    virtual void ClearVisitor() = 0;
    // The shown visitor's status changed.
    virtual void UpdateStatus(const std::string& userID, std::int32_t status, const std::string& text) = 0;
    // The status line, for a few seconds.
    virtual void ShowTip(const std::string& text) = 0;
    // The read-only preview of what the visitor types (plain text).
    virtual void SetPreviewText(const std::string& text) = 0;
};

class IUserNames {
public:
    virtual ~IUserNames() = default;
    // A colleague's name as the colleague list has it (network text).
    virtual std::string GetUserName(const std::string& userID) = 0;
};

} // namespace client
