#include "WinControl.h"
#include "WindowBridge_p.h"
#include "platform/gfx/QtBitmap_p.h"

#include <QPixmap>

namespace platform::ui {

gfx::Bitmap WinControl::grabImage() {
    // The widget renders itself and its children, shown or not.
    return gfx::bitmapFromQtImage(bridge_->host()->grab().toImage());
}

} // namespace platform::ui
