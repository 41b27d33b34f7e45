/*
 * Shows the children of the folder in current_, one row for each entry of folders_. Navigation
 * replaces current_ and runs RefreshAndSync, which brings the linked tree and combo box to the
 * same folder, refills folders_ through Populate and moves the change notifier along. The control
 * asks for its rows by index through FillItem and FindItem, so its item count has to match
 * folders_. updating_ blocks navigation coming back from the linked views, and rootChanged_ tells
 * RefreshAndSync to hand the tree the root instead of a path.
 */
#include "TskCustomShellListView.h"

#include "NameMatch.h"
#include "PathText.h"
#include "ShellTexts.h"
#include "TskCustomShellComboBox.h"
#include "TskCustomShellTreeView.h"
#include "ViewLinks.h"

#include "skin/draw/SkinText.h"

#include "platform/fs/ShellIcons.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Messages.h"

#include <algorithm>

namespace skin {

namespace ui = platform::ui;
namespace controls = platform::controls;

TskCustomShellListView::TskCustomShellListView(ui::Component* owner) : TskSkinCustomListView(owner) {
    setViewStyle(controls::ViewStyle::List);
    setOwnerData(true);
    platform::fs::ShellIcons& icons = SharedShellIcons();
    setSmallImages(&icons.smallImages());
    setLargeImages(&icons.largeImages());
    onData = [this](controls::ListView&, int index, controls::ListItem& item) { FillItem(index, item); };
    onDataFind = [this](controls::ListView&, const std::string& text, int start, int& found) {
        found = FindItem(text, start);
    };
    onEdited = [this](controls::ListView&, int index, std::string& text) { ItemEdited(index, text); };
    // Set before the first RefreshAndSync, since Populate does nothing without a current folder.
    current_ = std::make_unique<TskShellFolder>(OpenRootFolder(root_));
    RefreshAndSync();
}

TskCustomShellListView::~TskCustomShellListView() {
    SetShellTreeView(nullptr);
    SetShellComboBox(nullptr);
    destroyComponents();
}

void TskCustomShellListView::notification(ui::Component* component, ui::Operation operation) {
    TskSkinCustomListView::notification(component, operation);
    if (operation != ui::Operation::Remove) return;
    if (component == treeView_) treeView_ = nullptr;
    if (component == comboBox_) comboBox_ = nullptr;
    if (component == notifier_) notifier_ = nullptr;
}

// ---- Properties

void TskCustomShellListView::SetMask(const std::string& mask) {
    if (mask == mask_) return;
    mask_ = mask;
    RefreshAndSync();
}

void TskCustomShellListView::SetObjectTypes(TShellObjectTypes types) {
    objectTypes_ = types;
    if (!isLoading()) RefreshAndSync();
}

void TskCustomShellListView::SetRoot(const TRoot& root) {
    if (FoldAscii(root) == FoldAscii(root_) || NamesFolderWithoutCounterpart(root)) return;
    // Opened first, so that a root that throws leaves root_ and the shown folder as they were.
    TItemIDList list = OpenRootFolder(root);
    root_ = root;
    current_ = std::make_unique<TskShellFolder>(std::move(list));
    rootChanged_ = true;
    RefreshAndSync();
    if (OnFolderChange) OnFolderChange();
}

void TskCustomShellListView::SetSorted(bool sorted) {
    if (sorted == sorted_) return;
    sorted_ = sorted;
    Populate();
}

// While loading, the setting is merely stored. Otherwise the old notifier goes first, and a new
// one watches the current folder without its subfolders, as the view shows direct children.
void TskCustomShellListView::SetAutoRefresh(bool autoRefresh) {
    autoRefresh_ = autoRefresh;
    if (isLoading()) return;
    delete notifier_;
    notifier_ = nullptr;
    if (!autoRefresh || !current_) return;
    notifier_ = new TskShellChangeNotifier(this);
    notifier_->SetWatchSubTree(false);
    notifier_->SetRoot(current_->FileSystemPath().native());
    notifier_->SetOnChange([this] { Refresh(); });
}

void TskCustomShellListView::SetShellTreeView(TskCustomShellTreeView* tree) {
    RelinkView(*this, treeView_, tree, root_, &TskCustomShellTreeView::SetShellListView);
}

void TskCustomShellListView::SetShellComboBox(TskCustomShellComboBox* combo) {
    RelinkView(*this, comboBox_, combo, root_, &TskCustomShellComboBox::SetShellListView);
}

// ---- Navigation

std::filesystem::path TskCustomShellListView::Path() const {
    return current_ ? current_->FileSystemPath() : std::filesystem::path();
}

void TskCustomShellListView::SetPath(const std::filesystem::path& path) {
    SetPathFromID(FolderIDListOfPath(path));
}

void TskCustomShellListView::SetPathFromID(const TItemIDList& list) {
    // The updating_ test ends the round trip when a linked view answers with its own call. `list`
    // is read before RefreshAndSync, as it may come from an item that Populate destroys.
    if (updating_ || (current_ && SameIDList(current_->AbsoluteID(), list))) return;
    current_ = std::make_unique<TskShellFolder>(list);
    rootChanged_ = false;
    RefreshAndSync();
    if (OnFolderChange) OnFolderChange();
}

void TskCustomShellListView::SetPathFromIDIfChanged(const TItemIDList& list) {
    SetPathFromID(list);
}

void TskCustomShellListView::GoUp() {
    if (!current_ || current_->AbsoluteID().empty()) return;
    TItemIDList parent = current_->AbsoluteID();
    DropLastItemID(parent);
    SetPathFromID(parent);
}

void TskCustomShellListView::Refresh() {
    const int selected = selectedIndex();
    setSelectedIndex(-1);
    const TItemIDList list = current_ ? current_->AbsoluteID() : TItemIDList{};
    // Without a current folder SetPathFromID cannot find the same list and return early, so the
    // folder is read again; OnFolderChange is called as well.
    current_.reset();
    SetPathFromID(list);
    // The row number is kept, not the item. In a sorted view of 5 rows with row 2 selected,
    // deleting that item selects the one that followed it; deleting row 4 leaves 4 rows, so
    // nothing is selected.
    if (selected >= 0 && selected < count()) setSelectedIndex(selected);
}

TskShellFolder* TskCustomShellListView::Folders(int index) const {
    if (index < 0 || index >= static_cast<int>(folders_.size())) return nullptr;
    return folders_[static_cast<std::size_t>(index)].get();
}

TskShellFolder* TskCustomShellListView::SelectedFolder() const {
    return Folders(selectedIndex());
}

std::filesystem::path TskCustomShellListView::SelectedFileName() const {
    const TskShellFolder* folder = SelectedFolder();
    if (!folder || folder->IsFolder()) return {};
    return folder->FileSystemPath();
}

std::vector<std::filesystem::path> TskCustomShellListView::GetSelectedFiles() const {
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < static_cast<int>(folders_.size()); ++i)
        if (selected(i) && !folders_[static_cast<std::size_t>(i)]->IsFolder())
            files.push_back(folders_[static_cast<std::size_t>(i)]->FileSystemPath());
    return files;
}

void TskCustomShellListView::setViewStyle(controls::ViewStyle style) {
    TskSkinCustomListView::setViewStyle(style);
    if (style == controls::ViewStyle::Report) BuildColumns();
}

void TskCustomShellListView::EditSelected() {
    if (selectedIndex() >= 0) editCaption(selectedIndex());
}

bool TskCustomShellListView::OpenSelectedFolder() {
    TskShellFolder* folder = SelectedFolder();
    if (!folder || !folder->IsFolder()) return false;
    SetPathFromID(folder->AbsoluteID());
    return true;
}

// ---- Filling

bool TskCustomShellListView::MaskAccepts(const TskShellFolder& folder) const {
    const std::filesystem::path path = folder.FileSystemPath();
    if (path.empty()) return false;
    const std::string name = path.filename().native();
    // mask_ is GBK text and the names are the file system's bytes, so the mask is converted before
    // comparing. "*.txt;*.log" or "*.txt|*.log" accepts a name that fits either part; an empty
    // mask has no parts and accepts no file.
    for (const std::string& mask : SplitMasks(platform::text::gbkToUtf8(mask_), ";|"))
        if (MatchesMask(name, mask)) return true;
    return false;
}

void TskCustomShellListView::Populate() {
    if (!current_) return;
    const bool wasUpdating = updating_;
    updating_ = true;
    folders_.clear();
    setItemCount(0);
    std::vector<ShellChild> children;
    try {
        children = EnumObjects(current_->AbsoluteID(), objectTypes_);
    } catch (const std::system_error&) {
        // An unreadable folder shows empty.
    }
    for (ShellChild& child : children) {
        auto folder = std::make_unique<TskShellFolder>(JoinIDLists(current_->AbsoluteID(), {child.name}),
                                                       std::move(child.entry));
        // The mask is for files; folders pass without it. OnAddFolder has the last word and can
        // turn the answer either way.
        bool canAdd = folder->IsFolder() || MaskAccepts(*folder);
        if (OnAddFolder) OnAddFolder(*folder, canAdd);
        if (canAdd) folders_.push_back(std::move(folder));
    }
    if (sorted_)
        std::sort(folders_.begin(), folders_.end(), [](const auto& a, const auto& b) {
            const bool aFolder = a->IsFolder(), bFolder = b->IsFolder();
            // Folders stand before files; within each kind the names decide. back() is valid
            // because each list holds at least the child's name.
            if (aFolder != bFolder) return aFolder;
            return CompareIDs(a->AbsoluteID().back(), b->AbsoluteID().back()) < 0;
        });
    setItemCount(static_cast<int>(folders_.size()));
    updating_ = wasUpdating;
}

void TskCustomShellListView::FillItem(int index, controls::ListItem& item) {
    TskShellFolder* folder = Folders(index);
    if (!folder) return;
    item.caption = folder->DisplayName();
    item.imageIndex = ShellIconIndex(SharedShellIcons(), *folder);
    // Details are loaded for the report style alone, the one that shows them; subItems starts at
    // column 1, as the caption is column 0.
    if (viewStyle() != controls::ViewStyle::Report) return;
    folder->LoadColumnDetails(columnCount());
    for (int column = 1; column < columnCount(); ++column)
        item.subItems.push_back(folder->DetailText(column));
}

int TskCustomShellListView::FindItem(const std::string& text, int start) const {
    const int n = static_cast<int>(folders_.size());
    if (n == 0) return -1;
    start = std::clamp(start, 0, n - 1);
    // Goes round once from start: with 5 rows and start 3 it looks at 3, 4, 0, 1, 2. A start out
    // of range is clamped to the first or last row.
    for (int k = 0; k < n; ++k) {
        const int i = (start + k) % n;
        const std::string name = folders_[static_cast<std::size_t>(i)]->DisplayName();
        if (name.size() >= text.size() &&
            platform::text::equalsNoCase(std::string_view(name).substr(0, text.size()), text))
            return i;
    }
    return -1;
}

// The order of columns has to match DetailText, as FillItem passes the column number on. Widths
// are multiples of one "X": at 7 pixels the name gets 175. A place without a path, such as the
// desktop, has the name column alone.
void TskCustomShellListView::BuildColumns() {
    clearColumns();
    const bool fileSystem = current_ && !current_->FileSystemPath().empty();
    const int x = std::max(1, TextWidth(font(), "X"));
    addColumn(ShellText(SkinData(), "FLV_NAME"), 25 * x);
    if (!fileSystem) return;
    addColumn(ShellText(SkinData(), "FLV_SIZE"), 10 * x);
    setColumnAlignment(1, controls::ColumnAlignment::Right);
    addColumn(ShellText(SkinData(), "FLV_TYPE"), 10 * x);
    addColumn(ShellText(SkinData(), "FLV_MODIFIED"), 14 * x);
}

// The order counts. The notifier is removed first and its setting kept in a local, since
// SetAutoRefresh(false) clears autoRefresh_. The linked views follow while updating_ turns their
// replies away. The columns are rebuilt because the new folder may have a path where the old one
// had none, or the reverse. The notifier comes back last and watches the new folder.
void TskCustomShellListView::RefreshAndSync() {
    if (updating_) return;
    updating_ = true;
    const bool autoRefresh = autoRefresh_;
    SetAutoRefresh(false);
    if (treeView_) {
        if (rootChanged_)
            treeView_->SetRoot(root_);
        else if (current_)
            treeView_->SetPathFromID(current_->AbsoluteID());
    }
    if (comboBox_ && current_) comboBox_->SetPathFromIDIfChanged(current_->AbsoluteID());
    rootChanged_ = false;
    Populate();
    if (viewStyle() == controls::ViewStyle::Report) BuildColumns();
    SetAutoRefresh(autoRefresh);
    updating_ = false;
}

// ---- Input

void TskCustomShellListView::dblClick() {
    if (AutoNavigate) OpenSelectedFolder();
    TskSkinCustomListView::dblClick();
}

// Alt with Enter is tested before Enter alone, which would otherwise take it and open the folder.
// Without a selection both do nothing.
void TskCustomShellListView::KeyDown(unsigned key, bool alt) {
    if (!AutoNavigate) return;
    if (key == ui::VK_BACK)
        GoUp();
    else if (key == ui::VK_RETURN && alt)
        InvokeShellVerb(SelectedFolder(), "properties", *boxes_);
    else if (key == ui::VK_RETURN)
        OpenSelectedFolder();
    else if (key == ui::VK_F5)
        Refresh();
}

void TskCustomShellListView::wndProc(ui::Message& m) {
    switch (m.msg) {
    case ui::WM_KEYDOWN:
    case ui::WM_SYSKEYDOWN:
        // The inherited handling comes first, as KeyDown may replace the rows.
        TskSkinCustomListView::wndProc(m);
        KeyDown(static_cast<unsigned>(m.wParam), m.msg == ui::WM_SYSKEYDOWN);
        return;
    case ui::WM_CONTEXTMENU:
        if (AutoContextMenus && SelectedFolder()) {
            const ui::Point screen{ui::xOfLParam(m.lParam), ui::yOfLParam(m.lParam)};
            const ui::Point client = screenToClient(screen);
            ShowShellContextMenu(*this, SelectedFolder(), client.x, client.y, this, *boxes_);
            m.result = 1;
            return;
        }
        break;
    default:
        break;
    }
    TskSkinCustomListView::wndProc(m);
}

void TskCustomShellListView::ItemEdited(int index, std::string& text) {
    TskShellFolder* folder = Folders(index);
    // An emptied caption is no name, so no rename is tried.
    if (!folder || text.empty()) return;
    folder->RenameTo(text);
    if (treeView_) treeView_->Refresh();
}

// "delete" and "properties" stay unhandled and fall to InvokeShellVerb. "open" on a file also
// stays unhandled, and as the model has no action for it, it ends as failed.
void TskCustomShellListView::HandleVerb(const std::string& verb, bool& handled) {
    if (verb == "rename") {
        EditSelected();
        handled = true;
    } else if (verb == "open") {
        handled = OpenSelectedFolder();
    }
}

void TskCustomShellListView::VerbDone(const std::string& verb, bool succeeded) {
    // A deletion removes an entry without any navigation, so the rows still hold it until they are
    // read again.
    if (succeeded && verb == "delete") Refresh();
}

} // namespace skin
