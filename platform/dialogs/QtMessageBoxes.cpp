/*
 * Shows a message box through QMessageBox and translates both ways: icon and button set going in,
 * the clicked button coming out as an answer. The kButtons table serves both the captions and the
 * answers, so a new button needs a row there besides its cases in the switches.
 */
#include "MessageBoxes.h"

#include "platform/boxes/OwnCaption_p.h"
#include "platform/qt/QtText_p.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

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
    // Reached only by a value outside the enumeration.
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

// The fallback when the click matches no row of kButtons. It picks the declining answer where the
// box has one, so an OkCancel box gives Cancel and not Ok.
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

} // namespace

MessageAnswer QtMessageBoxes::show(const MessageBox& box) {
    QMessageBox dialog(qtIcon(box.icon), qt::toWindowTitle(box.title), qt::toQString(box.text),
                       qtButtons(box.buttons), QApplication::activeWindow());
    // By default Qt guesses the format, and a text such as "<b>hi</b>" would be shown as bold
    // markup instead of literally.
    dialog.setTextFormat(Qt::PlainText); // the texts carry names and IDs from the network
    boxes::giveOwnCaption(dialog);
    // The box returns null for a button it does not have, so the loop can run over the whole table
    // and caption only those present.
    for (const auto& button : kButtons) {
        if (QAbstractButton* shown = dialog.button(button.button))
            shown->setText(QString::fromUtf8(button.caption));
    }
    dialog.exec();
    // With no clicked button this is NoButton, which is not in the table, and the loop falls
    // through to closedAnswer().
    const auto clicked = dialog.standardButton(dialog.clickedButton());
    for (const auto& button : kButtons) {
        if (button.button == clicked) return button.answer;
    }
    return closedAnswer(box.buttons);
}

} // namespace platform::dialogs
