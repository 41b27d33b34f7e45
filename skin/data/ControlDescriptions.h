#pragma once

// Control descriptions: one object per entry of "SKINCONTROLS", of the class
// its type word selects, holding one field per key of its section. A skinned
// control finds its description by name and checks its class with
// dynamic_cast; a descendant answers for its parent (a memo for an edit).
// Fields are named exactly after their keys. A description holds its
// defaults once LoadFromIni has run (MakeDefaultDescription).

#include "SkinKeys.h"

#include <string>

namespace skin {

// The root of the control descriptions: the picture and the normal look.
class TskDataSkinControl {
public:
    explicit TskDataSkinControl(std::string name) : IDName(std::move(name)) {}
    virtual ~TskDataSkinControl() = default;

    // Reads every key of the section named IDName, parent keys first.
    virtual void LoadFromIni(const IniText& ini);
    // Erases that section and writes every key again in the same order.
    virtual void SaveToIni(IniText& ini);
    // Holds every rectangle and point inside the extent of the picture they cut from.
    virtual void HoldInside(Extent extent);
    static const SkinKeyTable<TskDataSkinControl>& ownKeys();

    std::string IDName;
    int pictureindex{}, maskpictureindex{};
    Rect skinrect;
};

// Resizable looks: corner points and client area relative to "skinrect".
class TskDataSkinCustomControl : public SkinDescription<TskDataSkinCustomControl, TskDataSkinControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinCustomControl>& ownKeys();

    Point lefttoppoint, righttoppoint, leftbottompoint, rightbottompoint;
    Rect clientrect;
    bool stretcheffect{};
};

// "panel": panels, tool bars, status bars and group boxes.
class TskDataSkinPanelControl : public SkinDescription<TskDataSkinPanelControl, TskDataSkinCustomControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinPanelControl>& ownKeys();

    int bgpictureindex{};
    Rect captionrect;
    TAlignment alignment{};
    std::string fontname;
    int fontheight{};
    TskFontStyles fontstyle{};
    int fontcolor{};
    Rect checkimagerect, uncheckimagerect, markframerect, framerect, frametextrect;
    int frameleftoffset{}, framerightoffset{};
    Rect gripperrect;
    bool grippertransparent{};
    int grippertransparentcolor{};
};

// "expanel": the expandable panel with its roll and close buttons.
class TskDataSkinExPanelControl
    : public SkinDescription<TskDataSkinExPanelControl, TskDataSkinCustomControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinExPanelControl>& ownKeys();

    Rect rollhskinrect, rollvskinrect;
    int rollleftoffset{}, rollrightoffset{}, rolltopoffset{}, rollbottomoffset{};
    Rect rollvcaptionrect, rollhcaptionrect, closebuttonrect, closebuttonactiverect, closebuttondownrect,
        hrollbuttonrect, hrollbuttonactiverect, hrollbuttondownrect, hrestorebuttonrect,
        hrestorebuttonactiverect, hrestorebuttondownrect, vrollbuttonrect, vrollbuttonactiverect,
        vrollbuttondownrect, vrestorebuttonrect, vrestorebuttonactiverect, vrestorebuttondownrect,
        captionrect;
    std::string fontname;
    int fontheight{};
    TskFontStyles fontstyle{};
    int fontcolor{};
};

// "button": buttons and speed buttons.
class TskDataSkinButtonControl : public SkinDescription<TskDataSkinButtonControl, TskDataSkinCustomControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinButtonControl>& ownKeys();

    std::string fontname;
    int fontheight{};
    TskFontStyles fontstyle{};
    int fontcolor{}, activefontcolor{}, downfontcolor{}, disabledfontcolor{};
    Rect activeskinrect, downskinrect, disabledskinrect;
    bool morphing{};
    TskMorphKind morphkind{};
    Rect animateskinrect;
    int framecount{}, animateinterval{};
    bool showfocus{};
};

// "menubutton": a button with a drop-down part.
class TskDataSkinMenuButtonControl
    : public SkinDescription<TskDataSkinMenuButtonControl, TskDataSkinButtonControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinMenuButtonControl>& ownKeys();

    Rect trackbuttonrect;
};

// "checkradio": check boxes and radio buttons.
class TskDataSkinCheckRadioControl
    : public SkinDescription<TskDataSkinCheckRadioControl, TskDataSkinCustomControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinCheckRadioControl>& ownKeys();

    std::string fontname;
    int fontheight{};
    TskFontStyles fontstyle{};
    int fontcolor{}, activefontcolor{}, unenabledfontcolor{}, framefontcolor{};
    Rect activeskinrect, checkimagearea, textarea, checkimagerect, uncheckimagerect, activecheckimagerect,
        activeuncheckimagerect, unenabledcheckimagerect, unenableduncheckimagerect;
    bool morphing{};
    TskMorphKind morphkind{};
};

// "gauge": progress bars.
class TskDataSkinGaugeControl : public SkinDescription<TskDataSkinGaugeControl, TskDataSkinCustomControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinGaugeControl>& ownKeys();

    Rect progressarea, progressrect;
    int beginoffset{}, endoffset{};
    bool vertical{};
    std::string fontname;
    int fontheight{};
    TskFontStyles fontstyle{};
    int fontcolor{};
    bool progresstransparent{};
    int progresstransparentcolor{};
    bool progressstretch{};
};

// "splitter".
class TskDataSkinSplitterControl
    : public SkinDescription<TskDataSkinSplitterControl, TskDataSkinCustomControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinSplitterControl>& ownKeys();

    Rect gripperrect;
    bool grippertransparent{};
    int grippertransparentcolor{};
};

// "trackbar": kept with the skin; no control draws from it.
class TskDataSkinTrackBarControl
    : public SkinDescription<TskDataSkinTrackBarControl, TskDataSkinCustomControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinTrackBarControl>& ownKeys();

    Rect trackarea, buttonrect, activebuttonrect;
    bool vertical{}, buttontransparent{};
    int buttontransparentcolor{};
};

// "label": framed labels and status panels.
class TskDataSkinLabelControl : public SkinDescription<TskDataSkinLabelControl, TskDataSkinCustomControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinLabelControl>& ownKeys();

    std::string fontname;
    int fontheight{};
    TskFontStyles fontstyle{};
    int fontcolor{};
};

// "stdlabel": plain labels; the hot colour defaults to blue.
class TskDataSkinStdLabelControl : public SkinDescription<TskDataSkinStdLabelControl, TskDataSkinControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinStdLabelControl>& ownKeys();

    std::string fontname;
    int fontheight{};
    TskFontStyles fontstyle{};
    int fontcolor{}, activefontcolor{};
};

// "updown": its corner points and client area are always zero.
class TskDataSkinUpDownControl : public SkinDescription<TskDataSkinUpDownControl, TskDataSkinCustomControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinUpDownControl>& ownKeys();

    Rect upbuttonrect, activeupbuttonrect, downupbuttonrect, downbuttonrect, activedownbuttonrect,
        downdownbuttonrect;

    void LoadFromIni(const IniText& ini) override;
    void SaveToIni(IniText& ini) override;

private:
    void clearFrame();
};

// "grid": kept with the skin; no control draws from it.
class TskDataSkinGridControl : public SkinDescription<TskDataSkinGridControl, TskDataSkinControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinGridControl>& ownKeys();

    Rect fixedcellrect, selectcellrect, focuscellrect;
    int fixedcellleftoffset{}, fixedcellrightoffset{};
    Rect fixedcelltextrect;
    int cellleftoffset{}, cellrightoffset{};
    Rect celltextrect;
    int linescolor{}, bgcolor{};
    std::string fontname;
    int fontheight{};
    TskFontStyles fontstyle{};
    int fontcolor{}, selectfontcolor{}, focusfontcolor{};
    std::string fixedfontname;
    int fixedfontheight{};
    TskFontStyles fixedfontstyle{};
    int fixedfontcolor{};
    bool cellstretcheffect{}, fixedcellstretcheffect{}, showfocus{};
};

// "tab": page controls and the tabs bar.
class TskDataSkinTabControl : public SkinDescription<TskDataSkinTabControl, TskDataSkinControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinTabControl>& ownKeys();

    Rect tabrect, activetabrect, focustabrect, mouseintabrect, clientrect;
    int bgpictureindex{};
    Point lefttoppoint, righttoppoint, leftbottompoint, rightbottompoint;
    int tableftoffset{}, tabrightoffset{};
    Rect tabsbgrect;
    bool tabstretcheffect{};
    std::string fontname;
    int fontheight{};
    TskFontStyles fontstyle{};
    int fontcolor{}, activefontcolor{}, focusfontcolor{}, mouseinfontcolor{};
    std::string updown;
    bool showfocus{};
    int focusoffsetx{}, focusoffsety{};
};

// "mainmenubar": names the object descriptions of its items and buttons.
class TskDataSkinMainMenuBar : public SkinDescription<TskDataSkinMainMenuBar, TskDataSkinControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinMainMenuBar>& ownKeys();

    Rect itemsrect;
    std::string menubaritem, closebutton, minbutton, maxbutton, sysmenubutton;
    int trackmarkcolor{}, trackmarkactivecolor{};
};

// "controlbar": kept with the skin; no control draws from it.
class TskDataSkinControlBar : public SkinDescription<TskDataSkinControlBar, TskDataSkinCustomControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinControlBar>& ownKeys();

    Rect itemrect;
    int bgpictureindex{};
};

// "edit": edits, with an optional button.
class TskDataSkinEditControl : public SkinDescription<TskDataSkinEditControl, TskDataSkinCustomControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinEditControl>& ownKeys();

    Rect activeskinrect;
    std::string fontname;
    int fontheight{};
    TskFontStyles fontstyle{};
    int fontcolor{}, disabledfontcolor{}, activefontcolor{};
    Rect buttonrect, activebuttonrect, downbuttonrect, unenabledbuttonrect;
};

// "memo".
class TskDataSkinMemoControl : public SkinDescription<TskDataSkinMemoControl, TskDataSkinEditControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinMemoControl>& ownKeys();

    int bgcolor{}, activebgcolor{};
};

// "listbox": lists, with the names of their scroll-bar descriptions.
class TskDataSkinListBox : public SkinDescription<TskDataSkinListBox, TskDataSkinCustomControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinListBox>& ownKeys();

    Rect itemrect, activeitemrect, focusitemrect;
    int itemleftoffset{}, itemrightoffset{};
    Rect itemtextrect;
    std::string fontname;
    int fontheight{};
    TskFontStyles fontstyle{};
    int fontcolor{}, activefontcolor{}, focusfontcolor{};
    Rect captionrect;
    std::string captionfontname;
    int captionfontheight{};
    TskFontStyles captionfontstyle{};
    int captionfontcolor{};
    Rect upbuttonrect, activeupbuttonrect, downupbuttonrect, downbuttonrect, activedownbuttonrect,
        downdownbuttonrect, checkbuttonrect, activecheckbuttonrect, downcheckbuttonrect;
    std::string vscrollbarname, hscrollbarname, bothhscrollbarname;
    bool showfocus{};
};

// "checklistbox": kept with the skin; no control draws from it.
class TskDataSkinCheckListBox : public SkinDescription<TskDataSkinCheckListBox, TskDataSkinListBox> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinCheckListBox>& ownKeys();

    Rect itemcheckrect, checkimagerect, uncheckimagerect;
};

// "combobox": names the listbox description of its drop-down list.
class TskDataSkinComboBox : public SkinDescription<TskDataSkinComboBox, TskDataSkinCustomControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinComboBox>& ownKeys();

    Rect activeskinrect, itemrect, activeitemrect, focusitemrect;
    int itemleftoffset{}, itemrightoffset{};
    Rect itemtextrect;
    std::string fontname;
    int fontheight{};
    TskFontStyles fontstyle{};
    int fontcolor{}, focusfontcolor{}, activefontcolor{};
    std::string listboxname;
    Rect buttonrect, activebuttonrect, downbuttonrect, unenabledbuttonrect;
    bool itemstretcheffect{}, focusitemstretcheffect{}, showfocus{};
};

// "scrollbar": scroll bars, also those of lists, memos and views.
class TskDataSkinScrollBarControl
    : public SkinDescription<TskDataSkinScrollBarControl, TskDataSkinCustomControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinScrollBarControl>& ownKeys();

    Rect trackarea, upbuttonrect, activeupbuttonrect, downupbuttonrect, downbuttonrect, activedownbuttonrect,
        downdownbuttonrect, thumbrect, activethumbrect, downthumbrect;
    int thumboffset1{}, thumboffset2{};
    bool thumbtransparent{};
    int thumbtransparentcolor{};
    Rect glyphrect, activeglyphrect, downglyphrect;
};

// "spinedit": kept with the skin; no control draws from it.
class TskDataSkinSpinEditControl
    : public SkinDescription<TskDataSkinSpinEditControl, TskDataSkinCustomControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinSpinEditControl>& ownKeys();

    Rect activeskinrect;
    std::string fontname;
    int fontheight{};
    TskFontStyles fontstyle{};
    int fontcolor{}, activefontcolor{}, disabledfontcolor{};
    Rect upbuttonrect, activeupbuttonrect, downupbuttonrect, downbuttonrect, activedownbuttonrect,
        downdownbuttonrect;
};

// "scrollbox": kept with the skin; no control draws from it.
class TskDataSkinScrollBoxControl
    : public SkinDescription<TskDataSkinScrollBoxControl, TskDataSkinCustomControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinScrollBoxControl>& ownKeys();

    int bgpictureindex{};
};

// "treeview".
class TskDataSkinTreeView : public SkinDescription<TskDataSkinTreeView, TskDataSkinControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinTreeView>& ownKeys();

    std::string fontname;
    int fontheight{};
    TskFontStyles fontstyle{};
    int fontcolor{}, bgcolor{};
};

// "listview".
class TskDataSkinListView : public SkinDescription<TskDataSkinListView, TskDataSkinControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinListView>& ownKeys();

    std::string fontname;
    int fontheight{};
    TskFontStyles fontstyle{};
    int fontcolor{}, bgcolor{};
};

// "richedit".
class TskDataSkinRichEdit : public SkinDescription<TskDataSkinRichEdit, TskDataSkinControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinRichEdit>& ownKeys();

    std::string fontname;
    int fontheight{};
    TskFontStyles fontstyle{};
    int fontcolor{}, bgcolor{};
};

// "bevel".
class TskDataSkinBevel : public SkinDescription<TskDataSkinBevel, TskDataSkinControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinBevel>& ownKeys();

    int lightcolor{}, darkcolor{};
};

// "slider": kept with the skin; no control draws from it.
class TskDataSkinSlider : public SkinDescription<TskDataSkinSlider, TskDataSkinControl> {
public:
    using SkinDescription::SkinDescription;
    static const SkinKeyTable<TskDataSkinSlider>& ownKeys();

    int bgcolor{};
    Rect hrulerrect, hthumbrect, vrulerrect, vthumbrect;
    int edgesize{}, pointscolor{};
};

} // namespace skin
