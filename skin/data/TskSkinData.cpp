/*
 * Loads a skin, swaps it in for the one in force and tells the forms about it. Both loaders gather
 * everything in a local SkinContent and hand it to install only when it is complete; text that is
 * no skin goes to installEmpty instead. Those two wrap the change in the same messages, with Empty
 * true while the content is being replaced. The setters link the skin to a stored package and a
 * string list, and the removal notice clears these links before they can dangle.
 */
#include "TskSkinData.h"

#include "SkinFiles.h"
#include "SkinPackage.h"

#include "platform/gfx/Bmp.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <new>

namespace skin {

namespace {

Bitmap loadPicture(const std::filesystem::path& folder, const std::string& name) {
    return name.empty() ? Bitmap() : platform::gfx::loadBmpFile(FindSkinFile(folder, name));
}

// A linear search with exact, case-sensitive comparison; of two entries with the same name the one
// with the lower index wins.
template <class List> int indexByName(const List& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i]->IDName == name) return static_cast<int>(i);
    return -1;
}

// Runs a load step; every error it raises becomes a SkinError with the same text.
template <class Step> auto asSkinError(Step step) {
    try {
        return step();
    } catch (const SkinError&) {
        throw;
    } catch (const platform::gfx::BitmapError& e) {
        throw SkinError(e.what());
    } catch (const platform::ini::IniError& e) {
        throw SkinError(e.what());
    } catch (const std::bad_alloc&) {
        throw SkinError("Not enough memory to load the skin");
    }
}

} // namespace

TskSkinData::TskSkinData(platform::ui::Component* owner) : Component(owner) {}

TskSkinData::~TskSkinData() {
    // From here on SkinEffectsOn answers false to those who ask during the notices.
    Empty = true;
    // Those who refer to the skin hear of it while it is still whole.
    destroying();
}

void TskSkinData::SendSkinDataMessage(unsigned msg) {
    auto* application = platform::ui::Application::current();
    if (!application) return;
    // The owner is passed only when it is a form; otherwise the cast yields null.
    application->broadcast(msg, reinterpret_cast<platform::ui::WPARAM>(this), kSkinMessageLParam,
                           dynamic_cast<platform::ui::Form*>(owner()));
}

void TskSkinData::ClearAll() {
    ObjectList.clear();
    CtrlList.clear();
    ActivePictures.clear();
    ActivePicturesNames.clear();
    PopupWindow.windowpictureindex = -1;
    HintWindow.windowpictureindex = -1;
    SkinColors.SetDefaults();
    Picture.clear();
    InActivePicture.clear();
    MaskPicture.clear();
    PictureName.clear();
    MaskPictureName.clear();
    Empty = true;
}

// Takes the content by value, so the caller moves it in and nothing is read from disk or parsed
// between the messages. CHANGING goes out while the old content is still there but already marked
// empty; CHANGE and CHANGED follow once the new content is in place and Empty is false.
void TskSkinData::install(SkinContent fresh) {
    Empty = true;
    SendSkinDataMessage(SKIN_MSG_CHANGING);
    ClearAll();
    // The cast limits the assignment to the content: the component part, EnableSkinEffects and the
    // links to the package and strings keep their values.
    static_cast<SkinContent&>(*this) = std::move(fresh);
    Empty = false;
    SendSkinDataMessage(SKIN_MSG_CHANGE);
    SendSkinDataMessage(SKIN_MSG_CHANGED);
}

void TskSkinData::installEmpty() {
    Empty = true;
    SendSkinDataMessage(SKIN_MSG_CHANGING);
    ClearAll();
    SendSkinDataMessage(SKIN_MSG_CHANGE);
    SendSkinDataMessage(SKIN_MSG_CHANGED);
}

void TskSkinData::LoadFromFile(const std::filesystem::path& skinIni) {
    IniText ini = asSkinError([&] { return IniText::fromFile(skinIni); });
    if (!IsValidSkinIni(ini)) {
        installEmpty();
        return;
    }
    const auto folder = skinIni.parent_path();
    SkinContent fresh;
    // Everything that fills the fresh content runs inside this step. An error leaves the function
    // before install, so the old skin stays and no form hears of the attempt.
    asSkinError([&] {
        ReadSkinNames(ini, fresh);
        fresh.Picture = loadPicture(folder, fresh.PictureName);
        fresh.InActivePicture = loadPicture(folder, fresh.InActivePictureName);
        fresh.MaskPicture = loadPicture(folder, fresh.MaskPictureName);
        for (const auto& name : fresh.ActivePicturesNames)
            fresh.ActivePictures.push_back(platform::gfx::loadBmpFile(FindSkinFile(folder, name)));
        // The layout is read after the pictures are in place, an order the package loader keeps
        // too.
        ReadSkinLayout(ini, fresh);
    });
    install(std::move(fresh));
}

void TskSkinData::LoadCompressedStoredSkin(const TskCompressedStoredSkin& package) {
    if (package.IsEmpty()) return;
    std::optional<SkinPackage> parsed = ParseSkinPackage(package.DecompressTo());
    if (!parsed) {
        installEmpty();
        return;
    }
    SkinContent fresh;
    fresh.Picture = std::move(parsed->Picture);
    fresh.InActivePicture = std::move(parsed->InActivePicture);
    fresh.MaskPicture = std::move(parsed->MaskPicture);
    fresh.ActivePictures = std::move(parsed->ActivePictures);
    // The pictures have come from the package itself, so the names read from its text open no
    // files here.
    IniText ini(parsed->Text);
    ReadSkinNames(ini, fresh);
    ReadSkinLayout(ini, fresh);
    install(std::move(fresh));
}

// The setters store the new pointer before calling this. Setting the same component again skips
// the removal, so its notice stays registered.
void TskSkinData::watch(platform::ui::Component* oldOne, platform::ui::Component* newOne) {
    if (oldOne && oldOne != newOne) removeFreeNotification(oldOne);
    if (newOne) newOne->freeNotification(this);
}

void TskSkinData::SetCompressedStoredSkin(TskCompressedStoredSkin* package) {
    TskCompressedStoredSkin* old = storedSkin_;
    storedSkin_ = package;
    watch(old, package);
    // The link is already set, so a load that throws leaves the skin referring to this package
    // while the old content stays in force. A null package changes the link alone.
    if (package) LoadCompressedStoredSkin(*package);
}

void TskSkinData::SetResourceStrData(TskResourceStrData* strings) {
    TskResourceStrData* old = resourceStrData_;
    resourceStrData_ = strings;
    watch(old, strings);
    SendSkinDataMessage(SKIN_MSG_RESSTRINGS);
}

void TskSkinData::notification(platform::ui::Component* component, platform::ui::Operation operation) {
    Component::notification(component, operation);
    if (operation != platform::ui::Operation::Remove) return;
    // Only the pointer is dropped; content already loaded from the package is the skin's own and
    // stays.
    if (component == storedSkin_) storedSkin_ = nullptr;
    if (component == resourceStrData_) resourceStrData_ = nullptr;
}

int TskSkinData::GetControlIndex(std::string_view name) const {
    return indexByName(CtrlList, name);
}

int TskSkinData::GetObjectIndex(std::string_view name) const {
    return indexByName(ObjectList, name);
}

const Bitmap* TskSkinData::ActivePicture(int index) const {
    // The negative test comes first because a negative index cast to an unsigned type would turn
    // into a huge one. An index of -1, the mark for no picture, therefore gives null.
    if (index < 0 || static_cast<std::size_t>(index) >= ActivePictures.size()) return nullptr;
    return &ActivePictures[static_cast<std::size_t>(index)];
}

} // namespace skin
