#pragma once

// Acts on the next modal dialog once it is shown, from inside its event loop.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

inline void whenModalShows(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start(5);
}

// The text of the next message box and its format, and the title its own
// caption shows (none when the window manager's frame would carry it), read
// once it shows; the box is then closed.
struct ShownBoxText {
    Qt::TextFormat format = Qt::RichText;
    QString text;
    std::optional<QString> caption;
};

inline void readBoxWhenShown(ShownBoxText& seen) {
    whenModalShows([&seen](QWidget* modal) {
        if (auto* label = modal->findChild<QLabel*>("qt_msgbox_label")) {
            seen.format = label->textFormat();
            seen.text = label->text();
        }
        if (auto* caption = modal->findChild<QLabel*>("own_caption_title")) seen.caption = caption->text();
        static_cast<QDialog*>(modal)->reject();
    });
}
