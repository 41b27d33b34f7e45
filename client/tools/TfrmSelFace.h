#pragma once

// The face picker: one cell per face picture; a click on a cell closes it
// with OK.

#include "client/forms/ClientContext.h"

#include "platform/ui/Form.h"

namespace skin {
class TskSkinForm;
class TskSkinListView;
} // namespace skin

namespace client {

class TfrmSelFace : public platform::ui::Form {
public:
    TfrmSelFace(platform::ui::Component* owner, const ClientContext& context);

    // The picture index of the face picked, -1 while none is.
    int SelectedFace() const { return selectedFace_; }
    // Left edge at x, bottom at y: where the callers show it, at the mouse cursor.
    void PlaceAt(int x, int y);

    skin::TskSkinForm* skinForm = nullptr;
    skin::TskSkinListView* lvFaceList = nullptr;

    void lvFaceListClick();

private:
    int selectedFace_ = -1;
};

// The code of face n in chat text, "[:n]".
std::string FaceCode(int n);

} // namespace client
