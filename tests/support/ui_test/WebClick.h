#pragma once

// A mouse click on an element of a page, as the user gives one: a page tells
// such clicks from those its scripts make, and only the user's open windows.

#include "UiTest.h"

#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace platform::ui::testing {

// Clicks the middle of the first element that `selector` picks, scrolled into
// view first; false when the page has none.
inline bool clickElement(QWebEngineView& view, const QString& selector) {
    const QString script =
        "(function () { var e = document.querySelector('" + selector +
        "'); if (!e) return [];"
        " e.scrollIntoView({block: 'center'}); var r = e.getBoundingClientRect();"
        " return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]; })()";
    QVariantList middle;
    bool done = false;
    view.page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
        middle = value.toList();
        done = true;
    });
    if (!waitUntil([&] { return done; }, 10000) || middle.size() != 2) return false;
    QWidget* target = &view;
    while (target->focusProxy())
        target = target->focusProxy();
    click(target, QPoint(middle[0].toInt(), middle[1].toInt()));
    return true;
}

} // namespace platform::ui::testing
