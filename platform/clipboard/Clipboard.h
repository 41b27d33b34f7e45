#pragma once

// The desktop clipboard, for text. Text is GBK, as everywhere inside the system.

#include <string>
#include <string_view>

namespace platform::clipboard {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(std::string_view text) = 0;
    // Empty when the clipboard holds no text.
    virtual std::string text() const = 0;
    // False when a character of the clipboard's text has no GBK form, so
    // that text() holds a "?" in its place.
    virtual bool textIsGbk() const = 0;
};

// Needs the QGuiApplication.
class QtClipboard : public Clipboard {
public:
    void setText(std::string_view text) override;
    std::string text() const override;
    bool textIsGbk() const override;
};

class MemoryClipboard : public Clipboard {
public:
    void setText(std::string_view text) override { text_ = text; }
    std::string text() const override { return text_; }
    bool textIsGbk() const override { return true; }

private:
    std::string text_;
};

} // namespace platform::clipboard
