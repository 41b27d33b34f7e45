/*
 * Lets the operator capture part of the screen, then save it as a bitmap or send it as a JPEG. A
 * capture leaves through SreenSpeedBtnClick, which hides this window and starts the selector, and
 * comes back through PictureSelected or ScreenUnreadable, which show it again. The toolbar and the
 * popup menu share the same click methods. ShowImage holds the current picture, and saving and
 * sending stay disabled until it has one. Sending stores the file path in imageFile_ before
 * closing with mrOk.
 */
#include "CatchScreen.h"

#include "CaptureTexts.h"
#include "CatchScreenShow.h"

#include "client/core/Session.h"
#include "client/core/TDMCom.h"
#include "client/forms/EscapeCloses.h"
#include "client/forms/Skinned.h"

#include "platform/controls/Image.h"
#include "platform/controls/Timer.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/MessageBoxes.h"
#include "platform/gfx/Bmp.h"
#include "platform/gfx/Jpeg.h"
#include "platform/menus/MenuItem.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScrollBox.h"
#include "skin/controls/TskSkinPanel.h"
#include "skin/controls/TskSkinSpeedButton.h"
#include "skin/forms/TskSkinForm.h"
#include "skin/popups/TskSkinPopupMenu.h"

#include <exception>

namespace client {

namespace {

constexpr int kWidth = 590, kHeight = 450;
constexpr int kToolHeight = 33, kButtonWidth = 75, kButtonHeight = 25;
constexpr int kJpegQuality = 90;

} // namespace

std::filesystem::path CaptureFilePath() {
    // The caption text is GBK, while the path is built from UTF-8, so the name is converted first.
    // The name is fixed, so a second capture overwrites the first.
    return DataDir / platform::text::gbkToUtf8(texts::capture::kCaptureFileName);
}

TCatchScreenForm::TCatchScreenForm(platform::ui::Component* owner, const ClientContext& context,
                                   platform::screen::ScreenGrabber& grabber,
                                   platform::dialogs::FileDialogs& fileDialogs)
    : Form(owner), context_(context), fileDialogs_(fileDialogs) {
    using namespace platform;
    setName("CatchScreenForm");
    setCaption(texts::capture::kCaptureCaption);
    setPosition(ui::FormPosition::ScreenCenter);
    CloseOnEscape(*this);
    setClientSize(kWidth, kHeight);
    skin::TskSkinData& skin = context.dmCom.SkinData;

    pnTool = PlaceSkinned<skin::TskSkinPanel>(*this, skin, 0, 0, kWidth, kToolHeight);
    pnTool->setAlign(ui::Align::Top);
    // Places a button by its index: each takes 75 pixels plus a gap of 6, so indexes 0 to 3 start
    // at 6, 87, 168 and 249. The member pointer lets one lambda serve every click method.
    const auto button = [&](int index, const char* caption, void (TCatchScreenForm::*click)()) {
        auto* b = PlaceSkinned<skin::TskSkinSpeedButton>(*pnTool, skin, 6 + index * (kButtonWidth + 6), 4,
                                                         kButtonWidth, kButtonHeight, caption);
        b->onClick = [this, click](ui::Component&) { (this->*click)(); };
        return b;
    };
    SreenSpeedBtn = button(0, texts::capture::kStartCapture, &TCatchScreenForm::SreenSpeedBtnClick);
    btnSaveImg = button(1, texts::capture::kSaveCapture, &TCatchScreenForm::btnSaveImgClick);
    ExitSpeedBtn = button(2, texts::capture::kClose, &TCatchScreenForm::ExitSpeedBtnClick);
    btnSendImg = button(3, texts::capture::kSendCapture, &TCatchScreenForm::btnSendImgClick);

    ScrollBox = Place<ui::ScrollBox>(*this, 0, kToolHeight, kWidth, kHeight - kToolHeight);
    ScrollBox->setAlign(ui::Align::Client);
    // Starts with no size; PictureSelected gives it the size of the picture.
    ShowImage = Place<controls::Image>(*ScrollBox, 0, 0, 0, 0);

    pmImage = new skin::TskSkinPopupMenu(this);
    const auto item = [&](const char* caption, void (TCatchScreenForm::*click)()) {
        auto* i = new menus::MenuItem(&pmImage->items(), caption);
        // Items given a null method, such as the "-" entries, get no handler.
        if (click) i->onClick = [this, click](ui::Component&) { (this->*click)(); };
        return i;
    };
    miStart = item(texts::capture::kStartCapture, &TCatchScreenForm::SreenSpeedBtnClick);
    item("-", nullptr);
    miSave = item(texts::capture::kSavePicture, &TCatchScreenForm::btnSaveImgClick);
    item("-", nullptr);
    miClose = item(texts::capture::kClose, &TCatchScreenForm::ExitSpeedBtnClick);
    miFullScreen = item(texts::capture::kFullScreenCapture, nullptr);
    miFullScreen->setVisible(false);
    pmImage->attachTo(*ShowImage);

    // Created without an owner, so no component frees it; the destructor of this form does. Its
    // callbacks capture this form and must not outlive it.
    Selector = new TCatchScreenShowForm(nullptr, grabber);
    Selector->OnSelected = [this](const gfx::Bitmap& picture) { PictureSelected(picture); };
    Selector->OnScreenUnreadable = [this] { ScreenUnreadable(); };

    // Must follow the creation of both buttons and miSave, which it dereferences.
    SetPictureActions(false);
    skinForm = SkinTheForm(*this, skin, kWidth, kHeight, {skin::biSystemMenu});
}

TCatchScreenForm::~TCatchScreenForm() {
    delete Selector;
}

void TCatchScreenForm::SetPictureActions(bool enabled) {
    btnSaveImg->setEnabled(enabled);
    btnSendImg->setEnabled(enabled);
    miSave->setEnabled(enabled);
}

void TCatchScreenForm::SreenSpeedBtnClick() {
    try {
        // The window hides first so that it does not appear in its own capture; the selector then
        // waits before it reads the screen.
        hide();
        Selector->StartAfterDelay();
    } catch (const std::exception&) {
        context_.boxes.show(
            {context_.app.title(), texts::capture::kInternalError, platform::dialogs::MessageIcon::Error});
    }
}

void TCatchScreenForm::PictureSelected(const platform::gfx::Bitmap& picture) {
    ShowImage->setPicture(picture);
    // Drops the scroll position left from an earlier picture, so the new one is seen from its top
    // left corner.
    ScrollBox->scrollTo({0, 0});
    // The image takes the picture's full size, so the scroll box can reach the parts that do not
    // fit in the window.
    ShowImage->setBounds(0, 0, picture.width(), picture.height());
    SetPictureActions(true);
    show();
}

void TCatchScreenForm::ScreenUnreadable() {
    // Brings back the window hidden by SreenSpeedBtnClick before the message appears. An earlier
    // picture stays in place and can still be saved or sent.
    show();
    context_.boxes.tip(texts::capture::kScreenUnreadable, platform::dialogs::MessageIcon::Error);
}

void TCatchScreenForm::btnSaveImgClick() {
    if (ShowImage->picture().isEmpty()) return;
    const auto file =
        fileDialogs_.saveFile({.filter = "BMP Image File (*.bmp)|*.bmp", .defaultExtension = "bmp"});
    // No file means the dialog was cancelled, which is not reported as an error.
    if (!file) return;
    try {
        platform::gfx::saveBmpFile(ShowImage->picture(), *file);
    } catch (const std::exception& e) {
        // Exception text is converted to GBK because the message it is appended to is GBK.
        context_.boxes.tip(texts::capture::kCaptureNotWritten + platform::text::utf8ToGbk(e.what()),
                           platform::dialogs::MessageIcon::Error);
    }
}

void TCatchScreenForm::btnSendImgClick() {
    if (ShowImage->picture().isEmpty()) return;
    // No dialog here: the JPEG goes to the fixed path in DataDir.
    const std::filesystem::path file = CaptureFilePath();
    try {
        platform::gfx::writeJpeg(ShowImage->picture(), file, kJpegQuality);
    } catch (const std::exception& e) {
        // Nothing is sent: the window stays open with its picture.
        imageFile_.clear();
        context_.boxes.tip(texts::capture::kCaptureNotWritten + platform::text::utf8ToGbk(e.what()),
                           platform::dialogs::MessageIcon::Error);
        return;
    }
    // Set only after the write succeeded, so mrOk goes together with a path to a complete file.
    // The failure branch clears it so that GetImageFile cannot return the path of an earlier send.
    imageFile_ = file;
    setModalResult(platform::ui::mrOk);
}

void TCatchScreenForm::ExitSpeedBtnClick() {
    setModalResult(platform::ui::mrCancel);
}

} // namespace client
