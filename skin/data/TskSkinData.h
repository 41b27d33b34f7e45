#pragma once

// The loaded skin: reads a skin from a folder or from a stored package,
// keeps its pictures and descriptions, answers look-ups by name, and tells
// every form when the skin changes.
//
// A load either completes or changes nothing: the new skin is read into a
// fresh SkinContent first, and only a complete one replaces the skin in force
// (between SKIN_MSG_CHANGING and SKIN_MSG_CHANGE). A failed load raises
// SkinError and sends no message. A file that is no skin description, a
// missing file, and a package of an unknown version give an empty skin with
// all three messages.

#include "SkinComponent.h"
#include "SkinContent.h"
#include "SkinMessages.h"
#include "TskCompressedStoredSkin.h"
#include "TskResourceStrData.h"

#include <filesystem>
#include <string_view>

namespace skin {

class TskSkinData : public SkinContent, private FreeNotificationTarget {
public:
    // `ownerForm`, when the owner is a form, hears each message first.
    explicit TskSkinData(SkinFormList& forms = SkinFormList::application(),
                         SkinMessageTarget* ownerForm = nullptr);
    ~TskSkinData();
    TskSkinData(const TskSkinData&) = delete;
    TskSkinData& operator=(const TskSkinData&) = delete;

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

    void SendSkinDataMessage(int msg);

    // Index of the first description named exactly `name`; -1 when none.
    int GetControlIndex(std::string_view name) const;
    int GetObjectIndex(std::string_view name) const;
    // Numbered picture `index`; null for any index outside the list.
    const Bitmap* ActivePicture(int index) const;

    void ClearAll();

private:
    void componentRemoved(SkinComponent* component) override;
    // Moves the removal notice from the component referred to before to the new one.
    void watch(SkinComponent* oldOne, SkinComponent* newOne);
    // Replaces the skin in force with `fresh`, with the three messages.
    void install(SkinContent fresh);
    // The outcome for a text that is no skin: an empty skin, three messages.
    void installEmpty();

    SkinFormList& forms_;
    SkinMessageTarget* ownerForm_;
    TskCompressedStoredSkin* storedSkin_ = nullptr;
    TskResourceStrData* resourceStrData_ = nullptr;
};

} // namespace skin
