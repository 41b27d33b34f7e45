#pragma once

// The loaded skin: reads a skin from a folder or from a stored package,
// keeps its pictures and descriptions, answers look-ups by name, and tells
// every form of the application when the skin changes (no form at all where
// there is no application, as in the build tools).
//
// A load either completes or changes nothing: the new skin is read into a
// fresh SkinContent first, and only a complete one replaces the skin in force
// (between SKIN_MSG_CHANGING and SKIN_MSG_CHANGE). A failed load raises
// SkinError and sends no message. A file that is no skin description, a
// missing file, and a package of an unknown version give an empty skin with
// all three messages.

#include "SkinContent.h"
#include "SkinMessages.h"
#include "TskCompressedStoredSkin.h"
#include "TskResourceStrData.h"

#include "platform/ui/Component.h"

#include <filesystem>
#include <string_view>

namespace skin {

class TskSkinData : public platform::ui::Component, public SkinContent {
public:
    explicit TskSkinData(platform::ui::Component* owner = nullptr);
    ~TskSkinData() override;

    bool EnableSkinEffects = true;
    bool Empty = true;

    void LoadFromFile(const std::filesystem::path& skinIni);
    // Nothing at all for an empty package.
    void LoadCompressedStoredSkin(const TskCompressedStoredSkin& package);

    TskCompressedStoredSkin* CompressedStoredSkin() const { return storedSkin_; }
    // Loads the package at once when it is not null.
    void SetCompressedStoredSkin(TskCompressedStoredSkin* package);
    TskResourceStrData* ResourceStrData() const { return resourceStrData_; }
    // Sends SKIN_MSG_RESSTRINGS, also for null.
    void SetResourceStrData(TskResourceStrData* strings);

    // To the owner first when it is a form, then to every other form in
    // creation order.
    void SendSkinDataMessage(unsigned msg);

    // Index of the first description named exactly `name`; -1 when none.
    int GetControlIndex(std::string_view name) const;
    int GetObjectIndex(std::string_view name) const;
    // Numbered picture `index`; null for any index outside the list.
    const Bitmap* ActivePicture(int index) const;

    void ClearAll();

protected:
    // A removed stored skin or string list is forgotten, silently.
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;

private:
    // Moves the removal notice from the component referred to before to the new one.
    void watch(platform::ui::Component* oldOne, platform::ui::Component* newOne);
    // Replaces the skin in force with `fresh`, with the three messages.
    void install(SkinContent fresh);
    // The outcome for a text that is no skin: an empty skin, three messages.
    void installEmpty();

    TskCompressedStoredSkin* storedSkin_ = nullptr;
    TskResourceStrData* resourceStrData_ = nullptr;
};

// Effects (morphs, fades, animation) run only for a loaded skin that enables them.
inline bool SkinEffectsOn(const TskSkinData* skin) {
    return skin && !skin->Empty && skin->EnableSkinEffects;
}

} // namespace skin
