#pragma once

// The main window's main menu and the service and tool buttons of its top
// panel, and what the operator's user type allows of them.

#include "IMainDialogs.h"
#include "MainWindowServices.h"

#include "client/forms/ClientContext.h"

#include <cstdint>
#include <vector>

namespace platform::menus {
class MainMenu;
class MenuItem;
} // namespace platform::menus
namespace platform::ui {
class Form;
class WinControl;
} // namespace platform::ui
namespace skin {
class TskSkinSpeedButton;
}

namespace client {

class MainMenus {
public:
    // The menu goes on `form` (closed by "退出"); the buttons on `pnTop`
    // from `left` on.
    MainMenus(platform::ui::Form& form, platform::ui::WinControl& pnTop, int left,
              const ClientContext& context, const MainWindowServices& services);

    platform::menus::MainMenu* MainMenu = nullptr;
    skin::TskSkinSpeedButton* btnLeaveMsg = nullptr;
    skin::TskSkinSpeedButton* btnChatMsg = nullptr;
    skin::TskSkinSpeedButton* btnTranslate = nullptr;
    skin::TskSkinSpeedButton* btnEprUserManage = nullptr;
    skin::TskSkinSpeedButton* btnBlackList = nullptr;
    skin::TskSkinSpeedButton* btnCodeMaker = nullptr;
    skin::TskSkinSpeedButton* btnSysConfig = nullptr;
    platform::menus::MenuItem* miStyleCode = nullptr;

    // Type 0 may manage and analyse, 1 only analyse, 2 neither; other types change nothing.
    void SetRights(std::int32_t userType);

private:
    platform::menus::MenuItem* item(platform::menus::MenuItem* parent, const char* caption,
                                    std::function<void()> click);
    platform::menus::MenuItem* pageItem(platform::menus::MenuItem* parent, const char* caption,
                                        const ServicePage& page);
    void openPage(const ServicePage& page);
    // A dialog of another part, when the program has it.
    void withDialogs(void (IMainDialogs::*open)());

    ClientContext context_;
    MainWindowServices services_;
    // Enabled for type 0 only.
    std::vector<platform::menus::MenuItem*> managing_;
    // Enabled for types 0 and 1.
    std::vector<platform::menus::MenuItem*> analysing_;
};

} // namespace client
