#pragma once

// The notices of a notice component, and clicks on their labels as the
// pointer makes them.

#include "client/visitors/TMSNPopUp.h"
#include "client/visitors/TfrmMSNPopUp.h"
#include "platform/controls/Label.h"
#include "platform/ui/Application.h"
#include "platform/ui/WinControl_p.h"
#include "tests/support/ui_test/UiTest.h"

#include <vector>

// Oldest first.
inline std::vector<client::TfrmMSNPopUp*> noticesOf(client::TMSNPopUp& popup) {
    std::vector<client::TfrmMSNPopUp*> all;
    for (auto* c : popup.components())
        if (auto* n = dynamic_cast<client::TfrmMSNPopUp*>(c)) all.push_back(n);
    return all;
}

// Clicks the middle of a label of a notice.
inline void clickNoticeLabel(platform::ui::Application& app, platform::controls::Label& label,
                             Qt::MouseButton button = Qt::LeftButton) {
    const QPoint at(label.left() + label.width() / 2, label.top() + label.height() / 2);
    QWidget* panel = platform::ui::widgetOf(*label.parent());
    platform::ui::testing::sendMouse(panel, QEvent::MouseButtonPress, at, button, button);
    platform::ui::testing::sendMouse(panel, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    app.processMessages();
}
