#pragma once

// Acts on the next modal dialog once it is shown, from inside its event loop.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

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
