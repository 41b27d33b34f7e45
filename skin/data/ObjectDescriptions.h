#pragma once

// Form-object descriptions: one object per entry of "SKINOBJECTS" (caption
// buttons, the caption, animations, menu items, menu-bar items and buttons),
// of the class its type word selects, holding one field per key of its
// section, named exactly after the key. A description holds its defaults
// once LoadFromIni has run (MakeDefaultDescription).

#include "SkinKeys.h"

#include <string>

namespace skin {

// The root of the form-object descriptions: hint, looks and morphing.
class TskDataSkinObject {
public:
    explicit TskDataSkinObject(std::string name) : IDName(std::move(name)) {}
    virtual ~TskDataSkinObject() = default;

    // Reads every key of the section named IDName, parent keys first.
    virtual void LoadFromIni(const IniText& ini);
    // Erases that section and writes every key again in the same order.
    virtual void SaveToIni(IniText& ini);
    // Holds every rectangle and point inside the extent of the picture they cut from.
    virtual void HoldInside(Extent extent);
    static const SkinKeyTable<TskDataSkinObject>& ownKeys();

    std::string IDName;
    std::string hint;
    int activepictureindex = -1;
    bool skinrectinapicture{};
    Rect skinrect, activeskinrect, inactiveskinrect;
    bool morphing{};
    TskMorphKind morphkind{};
};

// "userobject": a place in the frame the application paints; it reads and
// writes "skinrect" only.
class TskDataUserObject : public TskDataSkinObject {
public:
    using TskDataSkinObject::TskDataSkinObject;
    void LoadFromIni(const IniText& ini) override;
    void SaveToIni(IniText& ini) override;
};

// "button": a frame button.
class TskDataSkinButton : public SkinDescription<TskDataSkinButton, TskDataSkinObject> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinButton>& ownKeys();

    Rect downrect, disableskinrsect;
};

// "stdbutton": a caption button that runs a standard command.
class TskDataSkinStdButton : public SkinDescription<TskDataSkinStdButton, TskDataSkinButton> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinStdButton>& ownKeys();

    TskStdCommand command{};
    Rect restorerect, restoreactiverect, restoredownrect, restoreinactiverect;
};

// "mainmenubarbutton": a system button of the skinned menu bar.
class TskDataSkinMainMenuBarButton : public TskDataSkinStdButton {
public:
    using TskDataSkinStdButton::TskDataSkinStdButton;
};

// "animate": an animated frame object; it never morphs.
class TskDataSkinAnimate : public SkinDescription<TskDataSkinAnimate, TskDataSkinObject> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinAnimate>& ownKeys();

    int countframes{};
    bool cycle{}, buttonstyle{};
    int timerinterval{};
    TskStdCommand command{};
    Rect downskinrect;

    void LoadFromIni(const IniText& ini) override;
};

// "menuitem": an item of the skinned pop-up menus.
class TskDataSkinMenuItem : public SkinDescription<TskDataSkinMenuItem, TskDataSkinObject> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinMenuItem>& ownKeys();

    int itemleftoffset{}, itemrightoffset{};
    Rect dividerrect;
    int dividerleftoffset{}, dividerrightoffset{};
    Rect textrect;
    std::string fontname;
    int fontheight{};
    TskFontStyles fontstyle{};
    int fontcolor{}, activefontcolor{}, unenabledfontcolor{};
    bool stretcheffect{}, inactivestretcheffect{}, dividerstretcheffect{};
    Rect animateskinrect;
    int framecount{}, animateinterval{};
    bool inactiveanimation{};
};

// Items of the skinned menu bar.
class TskDataSkinMainMenuItem : public SkinDescription<TskDataSkinMainMenuItem, TskDataSkinObject> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinMainMenuItem>& ownKeys();

    int itemleftoffset{}, itemrightoffset{};
    Rect downrect, textrect;
    std::string fontname;
    int fontheight{};
    TskFontStyles fontstyle{};
    int fontcolor{}, activefontcolor{}, downfontcolor{}, unenabledfontcolor{};
    bool stretcheffect{};
    Rect animateskinrect;
    int framecount{}, animateinterval{};
    bool inactiveanimation{};
};

// "mainmenubaritem": a top-level item of the skinned menu bar.
class TskDataSkinMainMenuBarItem : public TskDataSkinMainMenuItem {
public:
    using TskDataSkinMainMenuItem::TskDataSkinMainMenuItem;
};

// "caption": the caption text of the form.
class TskDataSkinCaption : public SkinDescription<TskDataSkinCaption, TskDataSkinObject> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinCaption>& ownKeys();

    Rect textrect;
    std::string fontname;
    int fontheight{};
    TskFontStyles fontstyle{};
    int fontcolor{}, activefontcolor{};
    TAlignment alignment{};
    bool light{};
    int lightcolor{}, activelightcolor{};
    bool shadow{};
    int shadowcolor{}, activeshadowcolor{};
    Rect framerect, activeframerect, frametextrect;
    int frameleftoffset{}, framerightoffset{};
    bool stretcheffect{};
    Rect animateskinrect;
    int framecount{}, animateinterval{};
    bool inactiveanimation{}, fullframe{};
};

} // namespace skin
