#pragma once

// What the layer's Qt item views share: typed keys searched by the
// platform's rule instead of Qt's, and columns that wrap at the bottom as
// the platform's do.

#include <QString>

#include <functional>

namespace platform::controls {

template <class View> class PlatformItemView : public View {
public:
    // Typed keys; without a handler they search nothing.
    std::function<void(const QString& typed)> search;

    void keyboardSearch(const QString& typed) override {
        if (search) search(typed);
    }

    // Qt wraps a column one pixel early (a row that ends exactly at the
    // bottom goes to the next column); a viewport one pixel taller, cut off
    // by the widget, gives the platform's whole rows per column.
    void wrapAtTheBottom(bool wrapping) { this->setViewportMargins(0, 0, 0, wrapping ? -1 : 0); }
};

} // namespace platform::controls
