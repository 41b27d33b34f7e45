#include "GalleryMdiForm.h"

#include "platform/ui/Application.h"

namespace skingallery {

namespace ui = platform::ui;

namespace {
constexpr int kChildWidth = 220, kChildHeight = 150;
// About a caption's height, as the window system cascades its windows.
constexpr int kCascadeStep = 24;
} // namespace

GalleryMdiForm::GalleryMdiForm(const std::string& caption, skin::TskSkinData& skin)
    : Form(&ui::Application::instance()), skin_(skin) {
    setFormStyle(ui::FormStyle::MDIForm);
    setCaption(caption);
    skinner_ = new skin::TskSkinForm(this);
    skinner_->SetSkinData(&skin_);
}

skin::TskSkinForm& GalleryMdiForm::addChild(const std::string& caption) {
    // An MDI child goes into the application's main form: this one, while it is made.
    ui::Application& app = ui::Application::instance();
    ui::Form* main = app.mainForm();
    app.setMainForm(this);
    auto* child = new ui::Form(this);
    child->setFormStyle(ui::FormStyle::MDIChild);
    app.setMainForm(main);
    child->setCaption(caption);
    const int offset = kCascadeStep * children_++;
    child->setBounds(offset, offset, kChildWidth, kChildHeight);
    auto* skinner = new skin::TskSkinForm(child);
    skinner->SetSkinData(&skin_);
    return *skinner;
}

} // namespace skingallery
