/*
 * Builds a file-open dialog in code and turns its input into one chosen path. The Open button,
 * Enter and double clicks lead to Accept, which stores the path and ends the dialog with mrOk. The
 * list view holds the current folder: its changes come back through FolderChanged, which feeds the
 * history that GoBack reads. Typed text can also change the mask or the folder, and then the
 * dialog stays open.
 */
#include "TskOpenDlgForm.h"

#include "DialogFolders.h"
#include "DialogGlyphs.h"
#include "PathText.h"
#include "ShellTexts.h"

#include "platform/ui/Messages.h"

namespace skin {

namespace ui = platform::ui;
using platform::controls::ViewStyle;

namespace {

// Paired by index with kViewKeys and with ViewItems, which Build fills in this order. An entry
// added or moved here needs the same change in kViewKeys, or a menu text will set the wrong style.
constexpr ViewStyle kViewStyles[] = {ViewStyle::Icon, ViewStyle::SmallIcon, ViewStyle::List,
                                     ViewStyle::Report};
constexpr const char* kViewKeys[] = {"MSG_LV_ICON", "MSG_LV_SMALLICON", "MSG_LV_LIST", "MSG_LV_DETAILS"};

// The owner and the parent differ on purpose: the form owns the controls, while the parent is the
// panel they appear in.
template <class C> C* placed(ui::WinControl& parent, ui::Component* owner) {
    auto* control = new C(owner);
    control->setParent(&parent);
    return control;
}

} // namespace

TskOpenDlgForm::TskOpenDlgForm(ui::Component* owner, TskSkinData* ctrlSkinData)
    : Form(owner), ctrlSkinData_(ctrlSkinData) {
    // Build needs ctrlSkinData_ already set, since Text reads the captions and hints through it.
    Build();
}

std::string TskOpenDlgForm::Text(const char* key) const {
    return ShellText(ctrlSkinData_, key);
}

TskSkinSpeedButton* TskOpenDlgForm::ToolButton(TskSkinSpeedButton* button, const char* glyph,
                                               const char* hintKey) {
    button->setAlign(ui::Align::Right);
    // Starts at the form's full width, to the right of the buttons docked before it, so that the
    // buttons stand in the order of their creation.
    button->setLeft(width());
    button->SetDefaultHeight(25);
    button->SetDefaultWidth(27);
    button->SetNumGlyphs(1);
    button->SetGlyph(DialogGlyph(glyph));
    button->setHint(Text(hintKey));
    button->setShowHint(true);
    return button;
}

TskSkinStdLabel* TskOpenDlgForm::Label(ui::WinControl& parent, const char* key) {
    auto* label = placed<TskSkinStdLabel>(parent, this);
    label->setCaption(Text(key));
    label->setAutoSize(true);
    Labels.push_back(label);
    return label;
}

void TskOpenDlgForm::Build() {
    setKeyPreview(true);
    setPosition(ui::FormPosition::ScreenCenter);
    // The controls anchored to the right are placed for the default size.
    setClientSize(450, 290);
    SkinForm = new TskSkinForm(this);

    ToolBar = placed<TskSkinToolBar>(*this, this);
    ToolBar->SetBorderStyle(bvNone);
    ToolBar->setAlign(ui::Align::Top);
    ToolBar->SetDefaultHeight(25);
    ToolBar->SetSkinDataName("toolpanel");
    auto* spacer = placed<TskSkinBevel>(*ToolBar, this);
    spacer->setAlign(ui::Align::Left);
    spacer->setWidth(10);
    spacer->setShape(platform::controls::BevelShape::Spacer);
    TskSkinStdLabel* lookIn = Label(*ToolBar, "FLV_LOOKIN");
    lookIn->setAlign(ui::Align::Left);
    lookIn->setLayout(platform::controls::TextLayout::Center);
    BackButton = ToolButton(placed<TskSkinSpeedButton>(*ToolBar, this), "SK_BACK", "MSG_BTN_BACK_HINT");
    UpButton = ToolButton(placed<TskSkinSpeedButton>(*ToolBar, this), "SK_UP", "MSG_BTN_UP_HINT");
    NewFolderButton =
        ToolButton(placed<TskSkinSpeedButton>(*ToolBar, this), "SK_NEWFOLDER", "MSG_BTN_NEWFOLDER_HINT");
    auto* rightSpacer = placed<TskSkinBevel>(*ToolBar, this);
    rightSpacer->setAlign(ui::Align::Right);
    rightSpacer->setLeft(width());
    rightSpacer->setWidth(10);
    rightSpacer->setShape(platform::controls::BevelShape::Spacer);
    ViewButton = placed<TskSkinMenuSpeedButton>(*ToolBar, this);
    ToolButton(ViewButton, "SK_LVSTYLE", "MSG_BTN_VIEWMENU_HINT");
    // Has to follow ToolButton, which has just set the width to 27.
    ViewButton->SetDefaultWidth(37);
    ViewButton->SetSkinDataName("toolmenubutton");
    FolderComboBox = placed<TskSkinShellComboBox>(*ToolBar, this);
    FolderComboBox->setAlign(ui::Align::Client);
    FolderComboBox->setWidth(190);
    FolderComboBox->SetDropDownCount(10);
    for (TskSkinSpeedButton* button : {BackButton, UpButton, NewFolderButton})
        button->SetSkinDataName("toolbutton");

    ViewMenu = new TskSkinPopupMenu(this);
    for (std::size_t i = 0; i < std::size(kViewStyles); ++i) {
        auto* item = new platform::menus::MenuItem(&ViewMenu->items(), Text(kViewKeys[i]));
        item->setRadioItem(true);
        // A copy for each turn of the loop, so that every menu item's handler keeps its own style.
        const ViewStyle style = kViewStyles[i];
        item->onClick = [this, style](ui::Component&) { SetViewStyle(style); };
        ViewItems.push_back(item);
    }
    ViewButton->SetSkinPopupMenu(ViewMenu);

    BottomPanel = placed<TskSkinPanel>(*this, this);
    BottomPanel->setAlign(ui::Align::Bottom);
    BottomPanel->SetBorderStyle(bvNone);
    // Its children are anchored to its right edge: it starts as wide as the form.
    BottomPanel->setBounds(0, clientHeight() - 80, clientWidth(), 80);
    ClientPanel = placed<TskSkinPanel>(*this, this);
    ClientPanel->setAlign(ui::Align::Client);
    ClientPanel->SetBorderStyle(bvFrame);
    HScrollBar = placed<TskSkinScrollBar>(*ClientPanel, this);
    HScrollBar->SetBothMarkerWidth(19);
    HScrollBar->setAlign(ui::Align::Bottom);
    HScrollBar->SetDefaultHeight(19);
    HScrollBar->setEnabled(false);
    HScrollBar->SetSkinDataName("hscrollbar");
    VScrollBar = placed<TskSkinScrollBar>(*ClientPanel, this);
    VScrollBar->SetKind(sbVertical);
    VScrollBar->setAlign(ui::Align::Right);
    VScrollBar->SetDefaultWidth(19);
    VScrollBar->setEnabled(false);
    VScrollBar->SetSkinDataName("vscrollbar");
    // Comes after both scroll bars, which have to exist to be handed over below; the list takes
    // the space they leave in the panel.
    ListView = placed<TskSkinFileListView>(*ClientPanel, this);
    ListView->setViewStyle(ViewStyle::List);
    ListView->setShowColumnHeaders(true);
    ListView->setAlign(ui::Align::Client);
    ListView->SetHScrollBar(HScrollBar);
    ListView->SetVScrollBar(VScrollBar);
    ListView->AutoContextMenus = false;
    FolderComboBox->SetShellListView(ListView);

    // At a client width of 450 this gives 290: the edits run from 70 to 360 and the buttons from
    // 370 to 440, with a gap of 10 on either side of the buttons.
    const int editWidth = clientWidth() - 160;
    FileNameEdit = placed<TskSkinEdit>(*BottomPanel, this);
    FileNameEdit->setBounds(70, 10, editWidth, 21);
    FileNameEdit->SetDefaultHeight(21);
    FileNameEdit->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    FilterComboBox = placed<TskSkinFilterComboBox>(*BottomPanel, this);
    FilterComboBox->setBounds(70, 45, editWidth, 21);
    FilterComboBox->SetDefaultHeight(21);
    FilterComboBox->setAnchors(ui::akLeft | ui::akTop | ui::akRight);
    OpenButton = placed<TskSkinButton>(*BottomPanel, this);
    CancelButton = placed<TskSkinButton>(*BottomPanel, this);
    // Open lands at 10 and Cancel at 45, level with the file name and filter rows.
    int top = 10;
    for (auto [button, key] :
         {std::pair{OpenButton, "MSG_BTN_OPEN"}, std::pair{CancelButton, "MSG_BTN_CANCEL"}}) {
        button->SetCanFocused(true);
        button->setBounds(clientWidth() - 80, top, 70, 25);
        button->SetDefaultHeight(25);
        button->setAnchors(ui::akTop | ui::akRight);
        button->setCaption(Text(key));
        top += 35;
    }
    // Only Cancel carries a modal result of its own. Open goes through OpenAction, which may
    // refuse and leave the dialog open.
    CancelButton->ModalResult = ui::mrCancel;
    CancelButton->Cancel = true;
    Label(*BottomPanel, "MSG_FILENAME")->setBounds(10, 10, 50, 16);
    Label(*BottomPanel, "MSG_FILETYPE")->setBounds(10, 45, 50, 16);
    setActiveControl(FileNameEdit);

    // The handlers are attached last, when every control they use exists; folder changes during
    // the construction above do not reach FolderChanged.
    BackButton->onClick = [this](ui::Component&) { GoBack(); };
    UpButton->onClick = [this](ui::Component&) { ListView->GoUp(); };
    NewFolderButton->onClick = [this](ui::Component&) { NewFolder(); };
    OpenButton->onClick = [this](ui::Component&) { OpenAction(); };
    ListView->OnFolderChange = [this] { FolderChanged(); };
    ListView->onChange = [this](ui::Component&) { ListChanged(); };
    ListView->onDblClick = [this](ui::Component&) { ListDoubleClicked(); };
    ListView->onKeyPress = [this](ui::Control&, char& key) {
        // With a folder selected nothing is done here, since the list view itself goes into
        // folders on Enter.
        if (key == '\r' && !ListView->SelectedFileName().empty()) OpenAction();
    };
    FileNameEdit->onKeyPress = [this](ui::Control&, char& key) { EditKeyPress(key); };
    FilterComboBox->OnChange = [this](ui::Component&) { ListView->SetMask(FilterComboBox->Mask()); };
}

void TskOpenDlgForm::SetViewStyle(ViewStyle style) {
    for (std::size_t i = 0; i < ViewItems.size(); ++i)
        ViewItems[i]->setChecked(kViewStyles[i] == style);
    ListView->setViewStyle(style);
}

void TskOpenDlgForm::FolderChanged() {
    // Going back is not recorded as a visit, or the folder just left would become the next one to
    // go back to.
    if (!goingBack_ && ListView->CurrentFolder()) history_.Visit(ListView->CurrentFolder()->AbsoluteID());
    if (ListView->count() > 0 && ListView->selectedIndex() < 0) ListView->setSelectedIndex(0);
    if (OnFolderChange) OnFolderChange(*this);
}

// Selecting a folder leaves the text in the edit box alone. OnFolderChange is raised here too, so
// its receiver hears of each change of selection and not just of folders.
void TskOpenDlgForm::ListChanged() {
    const std::filesystem::path file = ListView->SelectedFileName();
    if (!file.empty()) FileNameEdit->setText(ShownText(file.filename()));
    if (OnFolderChange) OnFolderChange(*this);
}

// Double clicks on folders give an empty name and are left to the list view's own navigation.
void TskOpenDlgForm::ListDoubleClicked() {
    const std::filesystem::path file = ListView->SelectedFileName();
    if (!file.empty()) Accept(file);
}

void TskOpenDlgForm::EditKeyPress(char& key) {
    if (key != '\r') return;
    key = 0;
    const std::string text = FileNameEdit->text();
    if (text.find('*') != std::string::npos) {
        ListView->SetMask(text);
        return;
    }
    if (text.find('/') != std::string::npos) {
        std::error_code error;
        // A relative path starts at the list's folder and an absolute one replaces it: in
        // /home/docs, "../img" leads to /home/img and "/tmp" to /tmp. Text that names no directory
        // changes nothing.
        const std::filesystem::path folder = ListView->Path() / PathFromGbk(text);
        if (std::filesystem::is_directory(folder, error)) ListView->SetPath(folder.lexically_normal());
        return;
    }
    OpenAction();
}

// A file selected in the list comes before the typed text. With CheckFileExists the selection is
// required and the text only has to be non-empty. Without it and with no file selected, the text
// is joined to the current folder: "new.txt" in /home/docs gives /home/docs/new.txt.
void TskOpenDlgForm::OpenAction() {
    const std::filesystem::path selected = ListView->SelectedFileName();
    if (CheckFileExists && selected.empty()) return;
    if (FileNameEdit->text().empty()) return;
    if (CheckFileExists) {
        std::error_code error;
        // Asks the disk again, because the file may have disappeared since the list was read.
        if (std::filesystem::is_regular_file(selected, error)) Accept(selected);
        return;
    }
    Accept(!selected.empty() ? selected : ListView->Path() / PathFromGbk(FileNameEdit->text()));
}

void TskOpenDlgForm::Accept(const std::filesystem::path& chosen) {
    // A path GBK cannot hold is never handed out.
    if (!GbkPathText(chosen)) return;
    // Stored before the modal result is set, so the path is there for whoever sees mrOk. A refused
    // path leaves both untouched and the dialog open.
    chosen_ = chosen;
    setModalResult(ui::mrOk);
}

void TskOpenDlgForm::GoBack() {
    const auto previous = history_.Back();
    if (!previous) return;
    // Set around the call because the list view reports the new folder from within it;
    // FolderChanged reads the flag. Without an earlier folder in the history nothing happens.
    goingBack_ = true;
    ListView->SetPathFromID(*previous);
    goingBack_ = false;
}

void TskOpenDlgForm::NewFolder() {
    // The list is read again only if the folder was created. Build leaves the list's AutoRefresh
    // off, so the new folder would not appear by itself.
    if (CreateNewFolder(ListView->Path(), PathFromGbk(Text("MSG_NEWFOLDER")))) ListView->Refresh();
}

} // namespace skin
