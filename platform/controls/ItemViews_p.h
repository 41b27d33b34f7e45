#pragma once

// What the layer's Qt item views share: typed keys searched by the
// platform's rule instead of Qt's, and columns that wrap at the bottom as
// the platform's do.

#include "platform/ui/Application.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QString>
#include <QTimerEvent>

#include <functional>

namespace platform::controls {

template <class View> class PlatformItemView : public View {
public:
    // Typed keys; without a handler they search nothing.
    std::function<void(const QString& typed)> search;

    void keyboardSearch(const QString& typed) override {
        if (search) ui::Application::instance().guarded([&] { search(typed); });
    }

    // Qt wraps a column one pixel early (a row that ends exactly at the
    // bottom goes to the next column); a viewport one pixel taller, cut off
    // by the widget, gives the platform's whole rows per column.
    void wrapAtTheBottom(bool wrapping) { this->setViewportMargins(0, 0, 0, wrapping ? -1 : 0); }

protected:
    // A click on a selected item edits its caption once the time for a
    // double click is over; a double click opens the item instead, even when
    // it left a new selected item under the pointer (a folder entered).
    void mousePressEvent(QMouseEvent* event) override {
        doubleClicked_ = false;
        View::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        View::mouseDoubleClickEvent(event);
        doubleClicked_ = true;
    }
    void timerEvent(QTimerEvent* event) override {
        inTimer_ = true;
        View::timerEvent(event);
        inTimer_ = false;
    }
    bool edit(const QModelIndex& index, QAbstractItemView::EditTrigger trigger, QEvent* event) override {
        const bool clickEdit = trigger == QAbstractItemView::SelectedClicked || inTimer_;
        if (clickEdit && doubleClicked_) return false;
        return View::edit(index, trigger, event);
    }

private:
    bool doubleClicked_ = false;
    bool inTimer_ = false;
};

} // namespace platform::controls
