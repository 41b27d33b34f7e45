#pragma once

// The screen capture window: the operator cuts a rectangle out of the
// screen with the selector, looks at it, saves it as a bitmap or sends it,
// which writes it as a JPEG file for the upload.

#include "client/forms/ClientContext.h"

#include "platform/gfx/Bitmap.h"
#include "platform/ui/Form.h"

#include <filesystem>

namespace platform::controls {
class Image;
}
namespace platform::dialogs {
class FileDialogs;
}
namespace platform::menus {
class MenuItem;
}
namespace platform::screen {
class ScreenGrabber;
}
namespace platform::ui {
class ScrollBox;
}
namespace skin {
class TskSkinForm;
class TskSkinPanel;
class TskSkinPopupMenu;
class TskSkinSpeedButton;
} // namespace skin

namespace client {

class TCatchScreenShowForm;

// The JPEG of a sent capture, in DataDir; each capture replaces the last.
std::filesystem::path CaptureFilePath();

class TCatchScreenForm : public platform::ui::Form {
public:
    TCatchScreenForm(platform::ui::Component* owner, const ClientContext& context,
                     platform::screen::ScreenGrabber& grabber, platform::dialogs::FileDialogs& fileDialogs);
    ~TCatchScreenForm() override;

    // The JPEG written by "发送截图"; empty when none was.
    std::filesystem::path GetImageFile() const { return imageFile_; }

    skin::TskSkinForm* skinForm = nullptr;
    skin::TskSkinPanel* pnTool = nullptr;
    platform::ui::ScrollBox* ScrollBox = nullptr;
    platform::controls::Image* ShowImage = nullptr;
    skin::TskSkinPopupMenu* pmImage = nullptr;
    platform::menus::MenuItem* miStart = nullptr;
    platform::menus::MenuItem* miSave = nullptr;
    platform::menus::MenuItem* miClose = nullptr;
    platform::menus::MenuItem* miFullScreen = nullptr;
    skin::TskSkinSpeedButton* SreenSpeedBtn = nullptr;
    skin::TskSkinSpeedButton* btnSaveImg = nullptr;
    skin::TskSkinSpeedButton* ExitSpeedBtn = nullptr;
    skin::TskSkinSpeedButton* btnSendImg = nullptr;
    TCatchScreenShowForm* Selector = nullptr;

    void SreenSpeedBtnClick();
    void btnSaveImgClick();
    void btnSendImgClick();
    void ExitSpeedBtnClick();

private:
    void PictureSelected(const platform::gfx::Bitmap& picture);
    void ScreenUnreadable();
    void SetPictureActions(bool enabled);

    ClientContext context_;
    platform::dialogs::FileDialogs& fileDialogs_;
    std::filesystem::path imageFile_;
};

} // namespace client
