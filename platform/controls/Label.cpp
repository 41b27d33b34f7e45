#include "Label.h"

namespace platform::ui {

Label::Label(Component* owner) : Control(owner) {
    setBounds(0, 0, 65, 13);
}

void Label::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    adjustSize();
}

void Label::setAlignment(TextAlign alignment) {
    alignment_ = alignment;
    invalidate();
}

void Label::adjustSize() {
    if (!autoSize_ || isLoading()) return;
    const Size extent = captionSize(caption().empty() ? std::string_view(" ") : caption(), font());
    if (extent.width != width() || extent.height != height())
        setBounds(left(), top(), extent.width, extent.height);
}

void Label::wndProc(Message& message) {
    Control::wndProc(message);
    if (message.msg == CM_TEXTCHANGED || message.msg == CM_FONTCHANGED) {
        adjustSize();
        invalidate();
    }
}

void Label::paint(Canvas& canvas) {
    if (clientRect().isEmpty()) return;
    gfx::Bitmap picture(width(), height());
    picture.fill(color());
    drawCaption(picture, picture.rect(), caption(), font(), alignment_, enabled());
    canvas.draw(0, 0, picture);
}

} // namespace platform::ui
