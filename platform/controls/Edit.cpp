#include "Edit.h"

#include "platform/gfx/QtFont_p.h"
#include "platform/qt/QtText_p.h"
#include "platform/ui/QtConvert_p.h"
#include "platform/ui/WinControl_p.h"

#include <QLineEdit>

using namespace platform::ui;

namespace platform::controls {

Edit::Edit(Component* owner) : WinControl(owner), line_(new QLineEdit) {
    line_->setFrame(false);
    setInnerWidget(*this, line_);
    setTabStop(true);
    QObject::connect(line_, &QLineEdit::textChanged, line_, [this](const QString& qtText) {
        const std::string gbk = qt::fromQString(qtText);
        if (gbk != caption()) storeCaption(gbk.c_str());
        if (onChange) onChange(*this);
    });
}

bool Edit::readOnly() const {
    return line_->isReadOnly();
}

void Edit::setReadOnly(bool readOnly) {
    line_->setReadOnly(readOnly);
}

void Edit::setMaxLength(int maxLength) {
    maxLength_ = maxLength;
    line_->setMaxLength(maxLength > 0 ? maxLength : 32767);
}

void Edit::setPasswordChar(char passwordChar) {
    passwordChar_ = passwordChar;
    line_->setEchoMode(passwordChar ? QLineEdit::Password : QLineEdit::Normal);
}

void Edit::selectAll() {
    line_->selectAll();
}

void Edit::wndProc(Message& message) {
    WinControl::wndProc(message);
    switch (message.msg) {
    case WM_SETTEXT:
        if (const QString qtText = qt::toQString(caption()); qtText != line_->text()) line_->setText(qtText);
        break;
    case CM_FONTCHANGED:
        line_->setFont(gfx::qtFontOf(font()));
        break;
    case WM_GETDLGCODE:
        message.result = DLGC_WANTARROWS | DLGC_WANTCHARS;
        break;
    }
}

} // namespace platform::controls
