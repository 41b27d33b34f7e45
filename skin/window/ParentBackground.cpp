/*
 * Paints what lies behind a control by moving the canvas's origin to the parent's top-left corner
 * and having the parent draw itself there. Both entry points run paintParentAt and differ only in
 * the offset they pass; a PaintCopyScope holds the parent's mark and the saved canvas state until
 * the painting returns.
 */
#include "ParentBackground.h"

#include "platform/ui/Form.h"
#include "platform/ui/Messages.h"

#include <memory>

namespace skin {

namespace ui = platform::ui;

namespace {

// Marks the parent and keeps the canvas's state for the copy, and undoes
// both however the painting ends (the parent may even be gone by then).
class PaintCopyScope {
public:
    PaintCopyScope(ui::WinControl& parent, ui::Canvas& canvas)
        : parent_(parent), token_(parent.lifeToken()), canvas_(canvas) {
        parent_.setControlState(parent_.controlState() | ui::csPaintCopy);
        canvas_.save();
    }
    ~PaintCopyScope() {
        canvas_.restore();
        if (!parentGone()) parent_.setControlState(parent_.controlState() & ~ui::csPaintCopy);
    }
    PaintCopyScope(const PaintCopyScope&) = delete;
    PaintCopyScope& operator=(const PaintCopyScope&) = delete;

    bool parentGone() const { return token_.expired(); }

private:
    ui::WinControl& parent_;
    std::weak_ptr<ui::Component*> token_;
    ui::Canvas& canvas_;
};

void paintParentAt(ui::Control* control, int dx, int dy, ui::Canvas& canvas) {
    if (!control) return;
    ui::WinControl* parent = control->parent();
    if (!parent || (parent->controlState() & ui::csPaintCopy)) return;
    PaintCopyScope scope(*parent, canvas);
    // The shift brings the parent's coordinates onto the canvas: a control at (10, 20) with offset
    // (3, 4) moves it by (-13, -24). The clip must follow, since its rectangle is in the parent's
    // coordinates.
    canvas.translate(-control->left() - dx, -control->top() - dy);
    canvas.intersectClipRect({0, 0, parent->clientWidth(), parent->clientHeight()});
    if (auto* owner = dynamic_cast<OwnBackgroundParent*>(parent)) {
        owner->PaintBackground(canvas);
        return;
    }
    parent->perform(ui::WM_ERASEBKGND, ui::toLParam(&canvas));
    // The message handlers may destroy the parent, so it is touched again only while its token
    // lives.
    if (scope.parentGone()) return;
    parent->perform(ui::WM_PAINT, ui::toLParam(&canvas));
    if (scope.parentGone()) return;
    if (!dynamic_cast<ui::Form*>(parent)) parent->paintWindow(canvas);
}

} // namespace

void PaintParentBackground(ui::Control* control, ui::Canvas& canvas) {
    paintParentAt(control, 0, 0, canvas);
}

void PaintParentBackgroundAt(ui::Control* control, const platform::gfx::Rect& offset, ui::Canvas& canvas) {
    paintParentAt(control, offset.left, offset.top, canvas);
}

} // namespace skin
