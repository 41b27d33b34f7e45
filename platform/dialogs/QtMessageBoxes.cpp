#include "MessageBoxes.h"

#include "platform/qt/QtText_p.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>

namespace platform::dialogs {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

struct Button {
    QMessageBox::StandardButton button;
    MessageAnswer answer;
    const char* caption; // UTF-8
};

const Button kButtons[] = {
    {QMessageBox::Ok, MessageAnswer::Ok, "确定"},
    {QMessageBox::Cancel, MessageAnswer::Cancel, "取消"},
    {QMessageBox::Yes, MessageAnswer::Yes, "是"},
    {QMessageBox::No, MessageAnswer::No, "否"},
};

QMessageBox::StandardButtons qtButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return QMessageBox::Ok;
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    }
    return QMessageBox::Ok;
}

MessageAnswer closedAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::OkCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    }
    return MessageAnswer::Cancel;
}

// The window manager draws the caption in a larger bold font beside the
// frame's icon and up to three buttons, each about as wide as the caption
// band is high, with room between them; Qt sizes a box for its text and
// buttons alone, and a short text got a box whose caption was cut to "Q..."
// or to nothing.
void widenForCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QFont captionFont = box.font();
    captionFont.setBold(true);
    captionFont.setPointSizeF(captionFont.pointSizeF() * 1.25);
    const int band = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const QMargins margins = grid->contentsMargins();
    const int width = QFontMetrics(captionFont).horizontalAdvance(box.windowTitle()) + 5 * band -
                      margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

MessageAnswer QtMessageBoxes::show(const MessageBox& box) {
    QMessageBox dialog(qtIcon(box.icon), qt::toWindowTitle(box.title), qt::toQString(box.text),
                       qtButtons(box.buttons), QApplication::activeWindow());
    dialog.setTextFormat(Qt::PlainText); // the texts carry names and IDs from the network
    widenForCaption(dialog);
    for (const auto& button : kButtons) {
        if (QAbstractButton* shown = dialog.button(button.button))
            shown->setText(QString::fromUtf8(button.caption));
    }
    dialog.exec();
    const auto clicked = dialog.standardButton(dialog.clickedButton());
    for (const auto& button : kButtons) {
        if (button.button == clicked) return button.answer;
    }
    return closedAnswer(box.buttons);
}

} // namespace platform::dialogs
