#pragma once

// The desktop's notification area: one icon with a tip, and what the mouse
// does on it, reported as the platform's mouse messages (WM_LBUTTONDOWN,
// WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONDOWN, ...). Without a tray on
// the desktop every call still succeeds as far as the program is concerned:
// it simply has no icon.

#include "platform/gfx/Bitmap.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::tray {

class TrayHost {
public:
    virtual ~TrayHost() = default;

    // False when the desktop has no tray to show the icon in.
    virtual bool available() const = 0;
    // Pixels of the icon's transparent colour (gfx::clNone: none) are left
    // out. Tip text is GBK. Each answers whether the icon is shown now.
    virtual bool add(const gfx::Bitmap& icon, gfx::Color transparent, const std::string& tip) = 0;
    virtual bool modify(const gfx::Bitmap& icon, gfx::Color transparent, const std::string& tip) = 0;
    virtual void remove() = 0;

    std::function<void(unsigned mouseMessage)> onMouse;

protected:
    void report(unsigned mouseMessage) {
        if (onMouse) onMouse(mouseMessage);
    }
    // The desktop's tray is back after its host restarted: the application
    // tells everyone with "TaskbarCreated", so icons are added again.
    void reportTrayCreated();
    // Each look at the desktop: a tray that is there after none was came
    // back, and is reported so.
    void trayPresence(bool present);

private:
    bool trayPresent_ = true;
};

// Over Qt's system tray icon; needs the QApplication. Pointer moves over
// the icon come as WM_MOUSEMOVE where the tray lets the program see them.
class QtTrayHost : public TrayHost {
public:
    QtTrayHost();
    ~QtTrayHost() override;

    bool available() const override;
    bool add(const gfx::Bitmap& icon, gfx::Color transparent, const std::string& tip) override;
    bool modify(const gfx::Bitmap& icon, gfx::Color transparent, const std::string& tip) override;
    void remove() override;

private:
    struct Icon;
    std::unique_ptr<Icon> icon_;
};

// How often the Qt host looks whether the desktop's tray is there.
inline constexpr int kTrayPollMs = 2000;

// The object name Qt gives the icon window of an XEmbed tray.
inline constexpr const char* kIconWindowName = "QSystemTrayIconSys";

// The mouse messages a tray activation of Qt stands for (QSystemTrayIcon::ActivationReason).
std::vector<unsigned> trayMouseMessages(int activationReason);

} // namespace platform::tray
