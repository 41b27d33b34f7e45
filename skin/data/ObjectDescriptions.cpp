/*
 * Binds ini keys to the fields of the form-object descriptions and moves values both ways. A key
 * table pairs a key word with a member pointer and, where needed, a default; shared helpers walk
 * the table to read, write or bound the fields, using IDName as the section. Classes built on
 * SkinDescription list just the keys they add to their parent's. A new field needs a row in its
 * table, or it is neither loaded nor saved.
 */
#include "ObjectDescriptions.h"

namespace skin {

const SkinKeyTable<TskDataSkinObject>& TskDataSkinObject::ownKeys() {
    using D = TskDataSkinObject;
    // The -1 matches the member's initialiser and stands for no numbered picture: numberedPicture
    // returns null for it, so such an object is measured against the frame picture alone.
    static const SkinKeyTable<D> keys = {
        {"hint", &D::hint},
        {"activepictureindex", &D::activepictureindex, -1},
        {"skinrectinapicture", &D::skinrectinapicture},
        {"skinrect", &D::skinrect},
        {"activeskinrect", &D::activeskinrect},
        {"inactiveskinrect", &D::inactiveskinrect},
        {"morphing", &D::morphing},
        {"morphkind", &D::morphkind},
    };
    return keys;
}

void TskDataSkinObject::LoadFromIni(const IniText& ini) {
    // Uses the root table only, because ownKeys is static and not virtual. A derived class has to
    // read its own table as well.
    readSkinKeys(*this, ownKeys(), ini, IDName);
}

void TskDataSkinObject::SaveToIni(IniText& ini) {
    // Erasing comes first so that stale keys don't survive a save. A derived save must therefore
    // write its own keys after this one has run, or they would be erased again.
    ini.eraseSection(IDName);
    writeSkinKeys(*this, ownKeys(), ini, IDName);
}

void TskDataSkinObject::HoldInside(Extent extent) {
    // Bounds the root's own rectangles, such as skinrect. The caller chooses the extent, which for
    // form objects can span two pictures.
    holdSkinKeysInside(*this, ownKeys(), extent);
}

void TskDataUserObject::LoadFromIni(const IniText& ini) {
    // Skips the root table, so hint, morphing and the other inherited fields keep the values they
    // had before the load, and activepictureindex normally stays at -1.
    skinrect = ReadSkinRect(ini, IDName, "skinrect");
}

void TskDataUserObject::SaveToIni(IniText& ini) {
    // Drops the whole section, including keys this class doesn't read, such as a "hint" line.
    ini.eraseSection(IDName);
    WriteSkinRect(ini, IDName, "skinrect", skinrect);
}

const SkinKeyTable<TskDataSkinButton>& TskDataSkinButton::ownKeys() {
    using D = TskDataSkinButton;
    static const SkinKeyTable<D> keys = {
        {"downrect", &D::downrect},
        {"disableskinrsect", &D::disableskinrsect},
    };
    return keys;
}

// Holds only the command and the restore rectangles; downrect comes from TskDataSkinButton.
// TskDataSkinMainMenuBarButton adds no table and so uses this one.
const SkinKeyTable<TskDataSkinStdButton>& TskDataSkinStdButton::ownKeys() {
    using D = TskDataSkinStdButton;
    static const SkinKeyTable<D> keys = {
        {"command", &D::command},
        {"restorerect", &D::restorerect},
        {"restoreactiverect", &D::restoreactiverect},
        {"restoredownrect", &D::restoredownrect},
        {"restoreinactiverect", &D::restoreinactiverect},
    };
    return keys;
}

const SkinKeyTable<TskDataSkinAnimate>& TskDataSkinAnimate::ownKeys() {
    using D = TskDataSkinAnimate;
    // The 1 and 50 apply when a load finds no such key. Before the first load both fields are 0
    // from their initialisers.
    static const SkinKeyTable<D> keys = {
        {"countframes", &D::countframes, 1},
        {"cycle", &D::cycle},
        {"buttonstyle", &D::buttonstyle},
        {"timerinterval", &D::timerinterval, 50},
        {"command", &D::command},
        {"downskinrect", &D::downskinrect},
    };
    return keys;
}

const SkinKeyTable<TskDataSkinMenuItem>& TskDataSkinMenuItem::ownKeys() {
    using D = TskDataSkinMenuItem;
    // The groups are joined in the order written, which is also the order a save follows. fontKeys
    // and animationKeys are templates over the class, so D has to declare the members they bind,
    // such as fontname and framecount; those have no row of their own here.
    static const SkinKeyTable<D> keys = joinKeys<D>({
        {
            {"itemleftoffset", &D::itemleftoffset},
            {"itemrightoffset", &D::itemrightoffset},
            {"dividerrect", &D::dividerrect},
            {"dividerleftoffset", &D::dividerleftoffset},
            {"dividerrightoffset", &D::dividerrightoffset},
            {"textrect", &D::textrect},
        },
        fontKeys<D>(),
        {
            {"activefontcolor", &D::activefontcolor},
            {"unenabledfontcolor", &D::unenabledfontcolor},
            {"stretcheffect", &D::stretcheffect},
            {"inactivestretcheffect", &D::inactivestretcheffect},
            {"dividerstretcheffect", &D::dividerstretcheffect},
        },
        animationKeys<D>(),
        {
            {"inactiveanimation", &D::inactiveanimation},
        },
    });
    return keys;
}

// Also serves TskDataSkinMainMenuBarItem, which adds no keys. Compared with the pop-up item it has
// a pressed look, downrect and downfontcolor, and no divider.
const SkinKeyTable<TskDataSkinMainMenuItem>& TskDataSkinMainMenuItem::ownKeys() {
    using D = TskDataSkinMainMenuItem;
    static const SkinKeyTable<D> keys = joinKeys<D>({
        {
            {"itemleftoffset", &D::itemleftoffset},
            {"itemrightoffset", &D::itemrightoffset},
            {"downrect", &D::downrect},
            {"textrect", &D::textrect},
        },
        fontKeys<D>(),
        {
            {"activefontcolor", &D::activefontcolor},
            {"downfontcolor", &D::downfontcolor},
            {"unenabledfontColor", &D::unenabledfontcolor},
            {"stretcheffect", &D::stretcheffect},
        },
        animationKeys<D>(),
        {
            {"inactiveanimation", &D::inactiveanimation},
        },
    });
    return keys;
}

const SkinKeyTable<TskDataSkinCaption>& TskDataSkinCaption::ownKeys() {
    using D = TskDataSkinCaption;
    // Normal and active looks are separate rows, such as lightcolor and activelightcolor, and
    // neither row takes its default from the other.
    static const SkinKeyTable<D> keys = joinKeys<D>({
        {
            {"textrect", &D::textrect},
        },
        fontKeys<D>(),
        {
            {"activefontcolor", &D::activefontcolor},
            {"alignment", &D::alignment},
            {"light", &D::light},
            {"lightcolor", &D::lightcolor},
            {"activelightcolor", &D::activelightcolor},
            {"shadow", &D::shadow},
            {"shadowcolor", &D::shadowcolor},
            {"activeshadowcolor", &D::activeshadowcolor},
            {"framerect", &D::framerect},
            {"activeframerect", &D::activeframerect},
            {"frametextrect", &D::frametextrect},
            {"frameleftoffset", &D::frameleftoffset},
            {"framerightoffset", &D::framerightoffset},
            {"stretcheffect", &D::stretcheffect},
        },
        animationKeys<D>(),
        {
            {"inactiveanimation", &D::inactiveanimation},
            {"fullframe", &D::fullframe},
        },
    });
    return keys;
}

void TskDataSkinAnimate::LoadFromIni(const IniText& ini) {
    SkinDescription::LoadFromIni(ini);
    // Has to follow the load, because the root table reads "morphing" and would turn it back on
    // for a section that sets it. A later save then writes it as off.
    morphing = false;
}

} // namespace skin
