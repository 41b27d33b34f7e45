/*
 * Binds the keys of the skin's control sections to the fields of the description classes, and
 * reads, writes and clamps the fields through these bindings. Each ownKeys() lists just the keys
 * its class adds; the SkinDescription base works through them class by class, from the root
 * TskDataSkinControl down. Row order is therefore the order in which a section is written, and
 * moving a row changes saved skins. The tables are local statics, built on the first call and
 * shared by all objects of a class. The up-down description alone overrides loading and saving, to
 * keep its inherited frame fields at zero.
 */
#include "ControlDescriptions.h"

namespace skin {

namespace {

// Tree views, list views and rich edits read the same keys.
// The buttons of scroll bars, up-downs and lists.
template <class D> SkinKeyTable<D> upDownButtonKeys() {
    // The member pointers are taken from D itself, so a class using this block must declare all
    // six rectangles under exactly these names; a missing one fails to compile. The rows come back
    // by value because callers pass them to joinKeys and keep the joined table in their own
    // static.
    return {{"upbuttonrect", &D::upbuttonrect},
            {"activeupbuttonrect", &D::activeupbuttonrect},
            {"downupbuttonrect", &D::downupbuttonrect},
            {"downbuttonrect", &D::downbuttonrect},
            {"activedownbuttonrect", &D::activedownbuttonrect},
            {"downdownbuttonrect", &D::downdownbuttonrect}};
}

// The three view classes share no parent that holds these fields, so the template builds a
// separate table for each D, with pointers into that class. A key added here needs a field of the
// same name in all three.
template <class D> const SkinKeyTable<D>& textViewKeys() {
    // The third value is what a missing key yields. A new object has fontheight 0 from its
    // initializer; once a section without "fontheight" has been loaded it has 14. Code that reads
    // the fields before LoadFromIni sees the zero, not the default.
    static const SkinKeyTable<D> keys = {
        {"fontname", &D::fontname, "Arial"}, {"fontheight", &D::fontheight, 14}, {"fontstyle", &D::fontstyle},
        {"fontcolor", &D::fontcolor},        {"bgcolor", &D::bgcolor},
    };
    return keys;
}

} // namespace

// Both picture indexes default to -1, so a section that leaves them out can be told from one that
// names picture 0. The object itself starts with 0 in both, and -1 appears only through loading.
const SkinKeyTable<TskDataSkinControl>& TskDataSkinControl::ownKeys() {
    using D = TskDataSkinControl;
    static const SkinKeyTable<D> keys = {
        {"pictureindex", &D::pictureindex, -1},
        {"maskpictureindex", &D::maskpictureindex, -1},
        {"skinrect", &D::skinrect},
    };
    return keys;
}

// Reads just the three root keys. Descendants get theirs from SkinDescription, parent first: a
// memo takes these keys, then those of the custom control, the edit and finally the memo.
void TskDataSkinControl::LoadFromIni(const IniText& ini) {
    readSkinKeys(*this, ownKeys(), ini, IDName);
}

// Has to run before any descendant writes its keys, because the erase covers the whole section and
// not just the root's three keys. In the other order a descendant's freshly written keys would be
// lost.
void TskDataSkinControl::SaveToIni(IniText& ini) {
    // Writing alone would leave keys in the section that no table lists; erasing first makes the
    // saved section hold exactly what the tables describe. Such unlisted keys do not survive a
    // save.
    ini.eraseSection(IDName);
    writeSkinKeys(*this, ownKeys(), ini, IDName);
}

// Among the root's keys only skinrect is a rectangle, so it is the one field changed here; the two
// picture indexes are not coordinates and stay as loaded.
void TskDataSkinControl::HoldInside(Extent extent) {
    holdSkinKeysInside(*this, ownKeys(), extent);
}

// These six keys reach every class derived from this one, so descendants must not list them again.
// Classes that derive straight from the root, such as the tab description, have to bind their own
// corner points when they need them.
const SkinKeyTable<TskDataSkinCustomControl>& TskDataSkinCustomControl::ownKeys() {
    using D = TskDataSkinCustomControl;
    static const SkinKeyTable<D> keys = {
        {"lefttoppoint", &D::lefttoppoint},       {"righttoppoint", &D::righttoppoint},
        {"leftbottompoint", &D::leftbottompoint}, {"rightbottompoint", &D::rightbottompoint},
        {"clientrect", &D::clientrect},           {"stretcheffect", &D::stretcheffect},
    };
    return keys;
}

// joinKeys puts the parts together in the order given, so the font keys sit between "alignment"
// and "checkimagerect". fontKeys<D>() expects D to declare fontname, fontheight, fontstyle and
// fontcolor.
const SkinKeyTable<TskDataSkinPanelControl>& TskDataSkinPanelControl::ownKeys() {
    using D = TskDataSkinPanelControl;
    static const SkinKeyTable<D> keys = joinKeys<D>({
        {
            {"bgpictureindex", &D::bgpictureindex, -1},
            {"captionrect", &D::captionrect},
            {"alignment", &D::alignment},
        },
        fontKeys<D>(),
        {
            {"checkimagerect", &D::checkimagerect},
            {"uncheckimagerect", &D::uncheckimagerect},
            {"markframerect", &D::markframerect},
            {"framerect", &D::framerect},
            {"frametextrect", &D::frametextrect},
            {"frameleftoffset", &D::frameleftoffset},
            {"framerightoffset", &D::framerightoffset},
            {"gripperrect", &D::gripperrect},
            {"grippertransparent", &D::grippertransparent},
            {"grippertransparentcolor", &D::grippertransparentcolor},
        },
    });
    return keys;
}

// Five buttons (close, and roll and restore in an h and a v form) take three rectangles each, for
// the normal, active and down looks: 15 rows in all. A new button needs the full triple, both here
// and among the fields.
const SkinKeyTable<TskDataSkinExPanelControl>& TskDataSkinExPanelControl::ownKeys() {
    using D = TskDataSkinExPanelControl;
    static const SkinKeyTable<D> keys = joinKeys<D>({
        {
            {"rollhskinrect", &D::rollhskinrect},
            {"rollvskinrect", &D::rollvskinrect},
            {"rollleftoffset", &D::rollleftoffset},
            {"rollrightoffset", &D::rollrightoffset},
            {"rolltopoffset", &D::rolltopoffset},
            {"rollbottomoffset", &D::rollbottomoffset},
            {"rollvcaptionrect", &D::rollvcaptionrect},
            {"rollhcaptionrect", &D::rollhcaptionrect},
            {"closebuttonrect", &D::closebuttonrect},
            {"closebuttonactiverect", &D::closebuttonactiverect},
            {"closebuttondownrect", &D::closebuttondownrect},
            {"hrollbuttonrect", &D::hrollbuttonrect},
            {"hrollbuttonactiverect", &D::hrollbuttonactiverect},
            {"hrollbuttondownrect", &D::hrollbuttondownrect},
            {"hrestorebuttonrect", &D::hrestorebuttonrect},
            {"hrestorebuttonactiverect", &D::hrestorebuttonactiverect},
            {"hrestorebuttondownrect", &D::hrestorebuttondownrect},
            {"vrollbuttonrect", &D::vrollbuttonrect},
            {"vrollbuttonactiverect", &D::vrollbuttonactiverect},
            {"vrollbuttondownrect", &D::vrollbuttondownrect},
            {"vrestorebuttonrect", &D::vrestorebuttonrect},
            {"vrestorebuttonactiverect", &D::vrestorebuttonactiverect},
            {"vrestorebuttondownrect", &D::vrestorebuttondownrect},
            {"captionrect", &D::captionrect},
        },
        fontKeys<D>(),
    });
    return keys;
}

// animationKeys<D>() binds the fields that have no row of their own here: animateskinrect,
// framecount and animateinterval. "showfocus" forms a part by itself so that it keeps its place
// after them.
const SkinKeyTable<TskDataSkinButtonControl>& TskDataSkinButtonControl::ownKeys() {
    using D = TskDataSkinButtonControl;
    static const SkinKeyTable<D> keys = joinKeys<D>({
        fontKeys<D>(),
        {
            {"activefontcolor", &D::activefontcolor},
            {"downfontcolor", &D::downfontcolor},
            {"disabledfontcolor", &D::disabledfontcolor},
            {"activeskinrect", &D::activeskinrect},
            {"downskinrect", &D::downskinrect},
            {"disabledskinrect", &D::disabledskinrect},
            {"morphing", &D::morphing},
            {"morphkind", &D::morphkind},
        },
        animationKeys<D>(),
        {
            {"showfocus", &D::showfocus},
        },
    });
    return keys;
}

// One key is enough, because fonts, state rectangles, morphing and animation all come from the
// button's table. Since the class derives from the button description, a control that asks for a
// button description also accepts this one.
const SkinKeyTable<TskDataSkinMenuButtonControl>& TskDataSkinMenuButtonControl::ownKeys() {
    using D = TskDataSkinMenuButtonControl;
    static const SkinKeyTable<D> keys = {
        {"trackbuttonrect", &D::trackbuttonrect},
    };
    return keys;
}

// The disabled state is spelled "unenabled" in these keys, while the button's table says
// "disabled". The text must match the skin's section, so neither spelling can be swapped for the
// other without losing the value on load. Box images come in checked and unchecked pairs for the
// normal, active and unenabled states.
const SkinKeyTable<TskDataSkinCheckRadioControl>& TskDataSkinCheckRadioControl::ownKeys() {
    using D = TskDataSkinCheckRadioControl;
    static const SkinKeyTable<D> keys = joinKeys<D>({
        fontKeys<D>(),
        {
            {"activefontcolor", &D::activefontcolor},
            {"unenabledfontcolor", &D::unenabledfontcolor},
            {"framefontcolor", &D::framefontcolor},
            {"activeskinrect", &D::activeskinrect},
            {"checkimagearea", &D::checkimagearea},
            {"textarea", &D::textarea},
            {"checkimagerect", &D::checkimagerect},
            {"uncheckimagerect", &D::uncheckimagerect},
            {"activecheckimagerect", &D::activecheckimagerect},
            {"activeuncheckimagerect", &D::activeuncheckimagerect},
            {"unenabledcheckimagerect", &D::unenabledcheckimagerect},
            {"unenableduncheckimagerect", &D::unenableduncheckimagerect},
            {"morphing", &D::morphing},
            {"morphkind", &D::morphkind},
        },
    });
    return keys;
}

// A single table mixes rectangles, integers, flags and text; each row's field type decides how its
// value is converted. Changing a field's type in the class therefore also changes how its key is
// read and written.
const SkinKeyTable<TskDataSkinGaugeControl>& TskDataSkinGaugeControl::ownKeys() {
    using D = TskDataSkinGaugeControl;
    static const SkinKeyTable<D> keys = joinKeys<D>({
        {
            {"progressarea", &D::progressarea},
            {"progressrect", &D::progressrect},
            {"beginoffset", &D::beginoffset},
            {"endoffset", &D::endoffset},
            {"vertical", &D::vertical},
        },
        fontKeys<D>(),
        {
            {"progresstransparent", &D::progresstransparent},
            {"progresstransparentcolor", &D::progresstransparentcolor},
            {"progressstretch", &D::progressstretch},
        },
    });
    return keys;
}

// These are the same three gripper keys as in the panel's table, but the two classes are siblings
// under the custom control. A panel description does not pass for a splitter's in a dynamic_cast.
const SkinKeyTable<TskDataSkinSplitterControl>& TskDataSkinSplitterControl::ownKeys() {
    using D = TskDataSkinSplitterControl;
    static const SkinKeyTable<D> keys = {
        {"gripperrect", &D::gripperrect},
        {"grippertransparent", &D::grippertransparent},
        {"grippertransparentcolor", &D::grippertransparentcolor},
    };
    return keys;
}

const SkinKeyTable<TskDataSkinTrackBarControl>& TskDataSkinTrackBarControl::ownKeys() {
    using D = TskDataSkinTrackBarControl;
    static const SkinKeyTable<D> keys = {
        {"trackarea", &D::trackarea},
        {"buttonrect", &D::buttonrect},
        {"activebuttonrect", &D::activebuttonrect},
        {"vertical", &D::vertical},
        {"buttontransparent", &D::buttontransparent},
        {"buttontransparentcolor", &D::buttontransparentcolor},
    };
    return keys;
}

// The label adds nothing but the font block. With the root's three keys, the custom control's six
// and these four, its section has 13 keys.
const SkinKeyTable<TskDataSkinLabelControl>& TskDataSkinLabelControl::ownKeys() {
    using D = TskDataSkinLabelControl;
    static const SkinKeyTable<D> keys = joinKeys<D>({
        fontKeys<D>(),
    });
    return keys;
}

// Derives from the root, so it has no corner points, client area or stretch flag.
const SkinKeyTable<TskDataSkinStdLabelControl>& TskDataSkinStdLabelControl::ownKeys() {
    using D = TskDataSkinStdLabelControl;
    // 16711680 is 255 * 65536, or FF0000 in hexadecimal. Colours here keep blue in the highest of
    // the three bytes, which makes this pure blue and not red.
    static const SkinKeyTable<D> keys = joinKeys<D>({
        fontKeys<D>(),
        {
            {"activefontcolor", &D::activefontcolor, 16711680},
        },
    });
    return keys;
}

// The parent's corner and client keys are still part of the section although the class keeps those
// fields at zero, so a saved up-down section contains them with zero values.
const SkinKeyTable<TskDataSkinUpDownControl>& TskDataSkinUpDownControl::ownKeys() {
    using D = TskDataSkinUpDownControl;
    static const SkinKeyTable<D> keys = joinKeys<D>({
        upDownButtonKeys<D>(),
        {

        },
    });
    return keys;
}

// There are two fonts. fontKeys covers the ordinary cells, while the fixed cells' font has
// prefixed names and so is bound row by row, with its defaults "Arial" and 14 stated here.
const SkinKeyTable<TskDataSkinGridControl>& TskDataSkinGridControl::ownKeys() {
    using D = TskDataSkinGridControl;
    static const SkinKeyTable<D> keys = joinKeys<D>({
        {
            {"fixedcellrect", &D::fixedcellrect},
            {"selectcellrect", &D::selectcellrect},
            {"focuscellrect", &D::focuscellrect},
            {"fixedcellleftoffset", &D::fixedcellleftoffset},
            {"fixedcellrightoffset", &D::fixedcellrightoffset},
            {"fixedcelltextrect", &D::fixedcelltextrect},
            {"cellleftoffset", &D::cellleftoffset},
            {"cellrightoffset", &D::cellrightoffset},
            {"celltextrect", &D::celltextrect},
            {"linescolor", &D::linescolor},
            {"bgcolor", &D::bgcolor},
        },
        fontKeys<D>(),
        {
            {"selectfontcolor", &D::selectfontcolor},
            {"focusfontcolor", &D::focusfontcolor},
            {"fixedfontname", &D::fixedfontname, "Arial"},
            {"fixedfontheight", &D::fixedfontheight, 14},
            {"fixedfontstyle", &D::fixedfontstyle},
            {"fixedfontcolor", &D::fixedfontcolor},
            {"cellstretcheffect", &D::cellstretcheffect},
            {"fixedcellstretcheffect", &D::fixedcellstretcheffect},
            {"showfocus", &D::showfocus},
        },
    });
    return keys;
}

// The corner points and client rectangle are bound here because this class derives from the root
// and inherits none. A cast to the custom control description fails for a tab, even though the
// field names agree.
const SkinKeyTable<TskDataSkinTabControl>& TskDataSkinTabControl::ownKeys() {
    using D = TskDataSkinTabControl;
    static const SkinKeyTable<D> keys = joinKeys<D>({
        {
            {"tabrect", &D::tabrect},
            {"activetabrect", &D::activetabrect},
            {"focustabrect", &D::focustabrect},
            {"mouseintabrect", &D::mouseintabrect},
            {"clientrect", &D::clientrect},
            {"bgpictureindex", &D::bgpictureindex, -1},
            {"lefttoppoint", &D::lefttoppoint},
            {"righttoppoint", &D::righttoppoint},
            {"leftbottompoint", &D::leftbottompoint},
            {"rightbottompoint", &D::rightbottompoint},
            {"tableftoffset", &D::tableftoffset},
            {"tabrightoffset", &D::tabrightoffset},
            {"tabsbgrect", &D::tabsbgrect},
            {"tabstretcheffect", &D::tabstretcheffect},
        },
        fontKeys<D>(),
        {
            {"activefontcolor", &D::activefontcolor},
            {"focusfontcolor", &D::focusfontcolor},
            {"mouseinfontcolor", &D::mouseinfontcolor},
            {"updown", &D::updown},
            {"showfocus", &D::showfocus},
            {"focusoffsetx", &D::focusoffsetx},
            {"focusoffsety", &D::focusoffsety},
        },
    });
    return keys;
}

// The five text fields hold names of other descriptions, not pictures or rectangles. They have no
// default name in their rows, unlike the scroll bar names of the list box.
const SkinKeyTable<TskDataSkinMainMenuBar>& TskDataSkinMainMenuBar::ownKeys() {
    using D = TskDataSkinMainMenuBar;
    static const SkinKeyTable<D> keys = {
        {"itemsrect", &D::itemsrect},           {"menubaritem", &D::menubaritem},
        {"closebutton", &D::closebutton},       {"minbutton", &D::minbutton},
        {"maxbutton", &D::maxbutton},           {"sysmenubutton", &D::sysmenubutton},
        {"trackmarkcolor", &D::trackmarkcolor}, {"trackmarkactivecolor", &D::trackmarkactivecolor},
    };
    return keys;
}

const SkinKeyTable<TskDataSkinControlBar>& TskDataSkinControlBar::ownKeys() {
    using D = TskDataSkinControlBar;
    static const SkinKeyTable<D> keys = {
        {"itemrect", &D::itemrect},
        {"bgpictureindex", &D::bgpictureindex, -1},
    };
    return keys;
}

// The memo inherits these rows, so a change here alters memo sections too. The disabled state has
// a font colour but no skin rectangle of its own; only the button has an unenabled rectangle.
const SkinKeyTable<TskDataSkinEditControl>& TskDataSkinEditControl::ownKeys() {
    using D = TskDataSkinEditControl;
    static const SkinKeyTable<D> keys = joinKeys<D>({
        {
            {"activeskinrect", &D::activeskinrect},
        },
        fontKeys<D>(),
        {
            {"disabledfontcolor", &D::disabledfontcolor},
            {"activefontcolor", &D::activefontcolor},
            {"buttonrect", &D::buttonrect},
            {"activebuttonrect", &D::activebuttonrect},
            {"downbuttonrect", &D::downbuttonrect},
            {"unenabledbuttonrect", &D::unenabledbuttonrect},
        },
    });
    return keys;
}

const SkinKeyTable<TskDataSkinMemoControl>& TskDataSkinMemoControl::ownKeys() {
    using D = TskDataSkinMemoControl;
    static const SkinKeyTable<D> keys = {
        {"bgcolor", &D::bgcolor},
        {"activebgcolor", &D::activebgcolor},
    };
    return keys;
}

// The caption has its own font beside the items' font, bound by hand for the same reason as the
// grid's fixed font. The six up and down button rows come from the shared block, and the check
// button's three follow them.
const SkinKeyTable<TskDataSkinListBox>& TskDataSkinListBox::ownKeys() {
    using D = TskDataSkinListBox;
    // The scroll bar names have defaults: a list section without "vscrollbarname" refers to the
    // description called "vscrollbar". Renaming a default would break the link for skins that rely
    // on leaving the key out.
    static const SkinKeyTable<D> keys = joinKeys<D>({
        {
            {"itemrect", &D::itemrect},
            {"activeitemrect", &D::activeitemrect},
            {"focusitemrect", &D::focusitemrect},
            {"itemleftoffset", &D::itemleftoffset},
            {"itemrightoffset", &D::itemrightoffset},
            {"itemtextrect", &D::itemtextrect},
        },
        fontKeys<D>(),
        {
            {"activefontcolor", &D::activefontcolor},
            {"focusfontcolor", &D::focusfontcolor},
            {"captionrect", &D::captionrect},
            {"captionfontname", &D::captionfontname, "Arial"},
            {"captionfontheight", &D::captionfontheight, 14},
            {"captionfontstyle", &D::captionfontstyle},
            {"captionfontcolor", &D::captionfontcolor},
        },
        upDownButtonKeys<D>(),
        {
            {"checkbuttonrect", &D::checkbuttonrect},
            {"activecheckbuttonrect", &D::activecheckbuttonrect},
            {"downcheckbuttonrect", &D::downcheckbuttonrect},
            {"vscrollbarname", &D::vscrollbarname, "vscrollbar"},
            {"hscrollbarname", &D::hscrollbarname, "hscrollbar"},
            {"bothhscrollbarname", &D::bothhscrollbarname, "bothhscrollbar"},
            {"showfocus", &D::showfocus},
        },
    });
    return keys;
}

// A check list also answers for a plain list box in a dynamic_cast, and its section starts with
// all the list box keys.
const SkinKeyTable<TskDataSkinCheckListBox>& TskDataSkinCheckListBox::ownKeys() {
    using D = TskDataSkinCheckListBox;
    static const SkinKeyTable<D> keys = {
        {"itemcheckrect", &D::itemcheckrect},
        {"checkimagerect", &D::checkimagerect},
        {"uncheckimagerect", &D::uncheckimagerect},
    };
    return keys;
}

// "focusfontcolor" comes before "activefontcolor" here, the reverse of the list box; copying rows
// between the two tables would change the saved order. "listboxname" has no default name.
const SkinKeyTable<TskDataSkinComboBox>& TskDataSkinComboBox::ownKeys() {
    using D = TskDataSkinComboBox;
    static const SkinKeyTable<D> keys = joinKeys<D>({
        {
            {"activeskinrect", &D::activeskinrect},
            {"itemrect", &D::itemrect},
            {"activeitemrect", &D::activeitemrect},
            {"focusitemrect", &D::focusitemrect},
            {"itemleftoffset", &D::itemleftoffset},
            {"itemrightoffset", &D::itemrightoffset},
            {"itemtextrect", &D::itemtextrect},
        },
        fontKeys<D>(),
        {
            {"focusfontcolor", &D::focusfontcolor},
            {"activefontcolor", &D::activefontcolor},
            {"listboxname", &D::listboxname},
            {"buttonrect", &D::buttonrect},
            {"activebuttonrect", &D::activebuttonrect},
            {"downbuttonrect", &D::downbuttonrect},
            {"unenabledbuttonrect", &D::unenabledbuttonrect},
            {"itemstretcheffect", &D::itemstretcheffect},
            {"focusitemstretcheffect", &D::focusitemstretcheffect},
            {"showfocus", &D::showfocus},
        },
    });
    return keys;
}

// The shared button rows stand between the track area and the thumb. Thumb and glyph each have
// normal, active and down rectangles.
const SkinKeyTable<TskDataSkinScrollBarControl>& TskDataSkinScrollBarControl::ownKeys() {
    using D = TskDataSkinScrollBarControl;
    static const SkinKeyTable<D> keys = joinKeys<D>({
        {
            {"trackarea", &D::trackarea},
        },
        upDownButtonKeys<D>(),
        {
            {"thumbrect", &D::thumbrect},
            {"activethumbrect", &D::activethumbrect},
            {"downthumbrect", &D::downthumbrect},
            {"thumboffset1", &D::thumboffset1},
            {"thumboffset2", &D::thumboffset2},
            {"thumbtransparent", &D::thumbtransparent},
            {"thumbtransparentcolor", &D::thumbtransparentcolor},
            {"glyphrect", &D::glyphrect},
            {"activeglyphrect", &D::activeglyphrect},
            {"downglyphrect", &D::downglyphrect},

        },
    });
    return keys;
}

// Its keys resemble the edit's, but the class derives from the custom control, so it does not
// answer for an edit description.
const SkinKeyTable<TskDataSkinSpinEditControl>& TskDataSkinSpinEditControl::ownKeys() {
    using D = TskDataSkinSpinEditControl;
    static const SkinKeyTable<D> keys = joinKeys<D>({
        {
            {"activeskinrect", &D::activeskinrect},
        },
        fontKeys<D>(),
        {
            {"activefontcolor", &D::activefontcolor},
            {"disabledfontcolor", &D::disabledfontcolor},
        },
        upDownButtonKeys<D>(),
    });
    return keys;
}

// This index is separate from the root's pictureindex, and it too becomes -1 when the key is
// missing.
const SkinKeyTable<TskDataSkinScrollBoxControl>& TskDataSkinScrollBoxControl::ownKeys() {
    using D = TskDataSkinScrollBoxControl;
    static const SkinKeyTable<D> keys = {
        {"bgpictureindex", &D::bgpictureindex, -1},
    };
    return keys;
}

// The explicit class argument selects this view's own table; the list view and rich edit below get
// tables with equal keys but pointers into their classes.
const SkinKeyTable<TskDataSkinTreeView>& TskDataSkinTreeView::ownKeys() {
    return textViewKeys<TskDataSkinTreeView>();
}

const SkinKeyTable<TskDataSkinListView>& TskDataSkinListView::ownKeys() {
    return textViewKeys<TskDataSkinListView>();
}

const SkinKeyTable<TskDataSkinRichEdit>& TskDataSkinRichEdit::ownKeys() {
    return textViewKeys<TskDataSkinRichEdit>();
}

const SkinKeyTable<TskDataSkinBevel>& TskDataSkinBevel::ownKeys() {
    using D = TskDataSkinBevel;
    static const SkinKeyTable<D> keys = {
        {"lightcolor", &D::lightcolor},
        {"darkcolor", &D::darkcolor},
    };
    return keys;
}

// The h and v forms each have one ruler and one thumb rectangle, with no active or down variants.
const SkinKeyTable<TskDataSkinSlider>& TskDataSkinSlider::ownKeys() {
    using D = TskDataSkinSlider;
    static const SkinKeyTable<D> keys = {
        {"bgcolor", &D::bgcolor},         {"hrulerrect", &D::hrulerrect}, {"hthumbrect", &D::hthumbrect},
        {"vrulerrect", &D::vrulerrect},   {"vthumbrect", &D::vthumbrect}, {"edgesize", &D::edgesize},
        {"pointscolor", &D::pointscolor},
    };
    return keys;
}

// Clears the four corners and the client area inherited from the custom control. stretcheffect is
// left alone, so that flag keeps the value it was loaded with.
void TskDataSkinUpDownControl::clearFrame() {
    lefttoppoint = righttoppoint = leftbottompoint = rightbottompoint = Point{};
    clientrect = Rect{};
}

// The order matters: the base call reads the inherited corner and client keys too, so clearing
// first would be undone. If a section gives a client area of 2,2,10,10, it is read and then
// replaced by 0,0,0,0.
void TskDataSkinUpDownControl::LoadFromIni(const IniText& ini) {
    SkinDescription::LoadFromIni(ini);
    clearFrame();
}

// Here the clearing comes first, because the base call writes whatever the fields hold. They are
// public and may have been set since loading; this way such values never reach the section, though
// the object loses them as well.
void TskDataSkinUpDownControl::SaveToIni(IniText& ini) {
    clearFrame();
    SkinDescription::SaveToIni(ini);
}

} // namespace skin
