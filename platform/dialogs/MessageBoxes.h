#pragma once

// Message boxes of the client. Tests answer them through scripted boxes
// without a window. Titles and texts are GBK.

#include <string>
#include <string_view>

namespace platform::dialogs {

inline constexpr const char* kTipTitle = "\xCC\xE1\xCA\xBE";      // 提示
inline constexpr const char* kConfirmTitle = "\xC8\xB7\xC8\xCF";  // 确认
inline constexpr const char* kQuestionTitle = "\xCC\xE1\xCE\xCA"; // 提问

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageBox {
    std::string title;
    std::string text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    bool operator==(const MessageBox&) const = default;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the box modally; closing it without a button counts as Cancel or
    // No (Ok for a box with only Ok).
    virtual MessageAnswer show(const MessageBox& box) = 0;

    // "提示" with Ok.
    void tip(std::string_view text, MessageIcon icon = MessageIcon::Information);
    // "确认" with Ok and Cancel; true for Ok.
    bool confirm(std::string_view text);
    // "提问" with Ok and Cancel; true for Ok.
    bool ask(std::string_view text);
};

// QMessageBox over the active window; needs the QApplication.
class QtMessageBoxes : public MessageBoxes {
public:
    MessageAnswer show(const MessageBox& box) override;
};

} // namespace platform::dialogs
