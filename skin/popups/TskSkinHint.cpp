/*
 * Routes the application's hints to a skinned window and shows texts on demand through a second
 * window that the component owns. The constructor installs the display and the hint event.
 * On-demand hints run on a single timer, which first waits to show the text and then waits to hide
 * it. The window itself asks FindActiveSkinHint for the look, so the component that shows a text
 * need not be the one that styles it.
 */
#include "TskSkinHint.h"

#include "TskSkinHintWindow.h"

#include "platform/ui/Form.h"
#include "platform/ui/HintDisplay.h"
#include "skin/data/TskSkinData.h"

#include <memory>

namespace skin {

using platform::ui::Application;
using platform::ui::Component;
using platform::ui::Point;

namespace {

constexpr int kShortHintPauseMs = 100;

// The application's hints through a skinned hint window, below the cursor.
class SkinHintDisplay : public platform::ui::HintDisplay {
public:
    // Without an owner the window belongs to the display alone and does not depend on the life of
    // the TskSkinHint that installed it.
    SkinHintDisplay() : window_(std::make_unique<TskSkinHintWindow>(nullptr)) {}
    void show(const std::string& text, Point cursor) override {
        int y = cursor.y + CursorHeightMargin(Application::instance().screen().cursorShape());
        // An empty rectangle will do, as the hint window reads only its left and top and finds its
        // own size.
        window_->ShowHintText({cursor.x, y, cursor.x, y}, text);
    }
    void hide() override { window_->HideHint(); }

private:
    std::unique_ptr<TskSkinHintWindow> window_;
};

} // namespace

TskSkinHint::TskSkinHint(Component* owner) : Component(owner) {
    ownHintWindow_ = new TskSkinHintWindow(this);
    Application& app = Application::instance();
    app.hints().setDisplay(std::make_unique<SkinHintDisplay>());
    installShowHint();
    app.setHintShortPause(kShortHintPauseMs);
}

// The timer stops before the owned components go, because its callback uses this object and the
// hint window.
TskSkinHint::~TskSkinHint() {
    destroying();
    stopDelay();
    destroyComponents();
}

// The application has one such event, so each call replaces the handler of the component that
// installed it before.
void TskSkinHint::installShowHint() {
    // The event outlives the component harmlessly: it asks whether the component still lives.
    Application::instance().onShowHint = [this, life = lifeToken()](std::string& hint, bool& canShow,
                                                                    platform::ui::Control& control) {
        if (!life.expired() && OnShowHint) OnShowHint(hint, canShow, control);
    };
}

void TskSkinHint::SetSkinData(TskSkinData* skinData) {
    // The old skin's notification is withdrawn before the new one is requested; it is what lets
    // notification() clear the pointer when the skin is destroyed.
    if (skinData_) skinData_->removeFreeNotification(this);
    skinData_ = skinData;
    if (skinData_) skinData_->freeNotification(this);
}

void TskSkinHint::notification(Component* component, platform::ui::Operation operation) {
    Component::notification(component, operation);
    if (operation == platform::ui::Operation::Remove && component == skinData_) skinData_ = nullptr;
}

// The nested calls pass false and so skip the loop, which keeps the recursion one level deep.
// Without a main form the others stay as they are. Switching on also takes the hint event back
// from whichever component had it.
void TskSkinHint::SetActive(bool active) {
    active_ = active;
    platform::ui::Form* main = Application::instance().mainForm();
    if (active && main)
        for (Component* c : main->components())
            if (auto* other = dynamic_cast<TskSkinHint*>(c); other && other != this && other->active_)
                other->SetActive(false);
    if (active_) installShowHint();
}

// A timer id of 0 means that none is running, so calling this twice does no harm.
void TskSkinHint::stopDelay() {
    if (delayTimer_) Application::instance().clock().stopTimer(delayTimer_);
    delayTimer_ = 0;
}

// A new request restarts the pause and replaces the text, so of several quick calls only the last
// one shows.
void TskSkinHint::ShowHintDelayed(const std::string& text) {
    stopDelay();
    pendingHintText_ = text;
    Application& app = Application::instance();
    delayTimer_ = app.clock().startTimer(app.hintPause(), [this] { showHintAtCursor(); });
}

void TskSkinHint::showHintAtCursor() {
    Application& app = Application::instance();
    // The cursor is read when the pause ends, so the hint appears where the mouse is then, not
    // where it was at the request.
    Point at = app.desktop().cursorPos();
    at.y += CursorHeightMargin(app.desktop().cursorShape());
    // delayTimer_ is free for the hide pause only once the show timer has been stopped; otherwise
    // its id would be lost.
    stopDelay();
    ownHintWindow_->ShowHintText({at.x, at.y, at.x, at.y}, pendingHintText_);
    delayTimer_ = app.clock().startTimer(app.hintHidePause(), [this] { HideHint(); });
}

void TskSkinHint::HideHint() {
    // This also cancels a hint that is still waiting to show.
    stopDelay();
    ownHintWindow_->HideHint();
}

TskSkinHint* FindActiveSkinHint() {
    platform::ui::Form* main = Application::instance().mainForm();
    if (!main) return nullptr;
    for (Component* c : main->components())
        if (auto* hint = dynamic_cast<TskSkinHint*>(c); hint && hint->Active()) return hint;
    return nullptr;
}

int CursorHeightMargin(const platform::ui::CursorShape& cursor) {
    const platform::gfx::Bitmap& mask = cursor.mask;
    if (mask.isEmpty()) return cursor.size.height;
    // The lowest line with a covered (black) pixel, counted from the top; 0 when none.
    int lowest = 0;
    // Searches upwards from the bottom. Row 0 can be left out, as it would give the same 0 as a
    // mask without black. With the lowest black pixel in row 18 and the hot spot at 2 the margin
    // is 16.
    for (int y = mask.height() - 1; y > 0 && lowest == 0; --y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.pixel(x, y) == platform::gfx::clBlack) {
                lowest = y;
                break;
            }
    return lowest - cursor.hotSpot.y;
}

} // namespace skin
