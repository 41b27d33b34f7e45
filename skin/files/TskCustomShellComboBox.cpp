/*
 * Keeps items_, a flat list of rows standing for part of the folder tree, and mirrors it into the
 * list box and icons_. InitItems builds the fixed rows for the root; SetPathFromID starts from
 * these and adds the rows leading to the current folder. A user's choice arrives in Change, which
 * rebuilds the rows and passes the folder to the linked tree and list. updating_ marks such work
 * in progress, so that calls coming back from the linked views or the box itself do not start
 * another round.
 */
#include "TskCustomShellComboBox.h"

#include "NameMatch.h"
#include "TskCustomShellListView.h"
#include "TskCustomShellTreeView.h"
#include "ViewLinks.h"

#include "platform/fs/ShellIcons.h"

#include <algorithm>

namespace skin {

namespace ui = platform::ui;

TskCustomShellComboBox::TskCustomShellComboBox(ui::Component* owner)
    : TskSkinCustomComboBox(owner),
      icons_(nullptr, platform::fs::ShellIcons::kSmallSize, platform::fs::ShellIcons::kSmallSize) {
    SetImages(&icons_);
    // Levels indent in the open list only; the closed box shows its item flush.
    ListBox().ItemIndent = [this](int index) {
        return index >= 0 && index < static_cast<int>(items_.size())
                   ? TskItemEx::kIndentStep * items_[static_cast<std::size_t>(index)].Indent
                   : 0;
    };
    InitItems();
}

TskCustomShellComboBox::~TskCustomShellComboBox() {
    SetShellListView(nullptr);
    SetShellTreeView(nullptr);
    destroyComponents();
}

void TskCustomShellComboBox::notification(ui::Component* component, ui::Operation operation) {
    TskSkinCustomComboBox::notification(component, operation);
    if (operation == ui::Operation::Remove && component == listView_) listView_ = nullptr;
    if (operation == ui::Operation::Remove && component == treeView_) treeView_ = nullptr;
}

void TskCustomShellComboBox::SetRoot(const TRoot& root) {
    if (FoldAscii(root) == FoldAscii(root_) || NamesFolderWithoutCounterpart(root)) return;
    // Called for its exception alone: a root that cannot be opened throws before root_ or the rows
    // change.
    OpenRootFolder(root);
    root_ = root;
    updating_ = true;
    InitItems();
    if (listView_) listView_->SetRoot(root_);
    if (treeView_) treeView_->SetRoot(root_);
    updating_ = false;
}

void TskCustomShellComboBox::SetShellListView(TskCustomShellListView* list) {
    RelinkView(*this, listView_, list, root_, &TskCustomShellListView::SetShellComboBox);
}

void TskCustomShellComboBox::SetShellTreeView(TskCustomShellTreeView* tree) {
    RelinkView(*this, treeView_, tree, root_, &TskCustomShellTreeView::SetShellComboBox);
}

TskShellFolder* TskCustomShellComboBox::Folders(int index) const {
    if (items_.empty() || index < 0) return nullptr;
    return items_[std::min<std::size_t>(static_cast<std::size_t>(index), items_.size() - 1)].Folder.get();
}

void TskCustomShellComboBox::InsertItem(int at, const TItemIDList& list) {
    auto folder = std::make_unique<TskShellFolder>(list);
    TskItemEx item;
    item.Caption = folder->DisplayName();
    // A folder at depth 4 under a root at depth 2 gets indent 2, drawn 20 pixels in. The first row
    // has to exist already, as it gives the root's depth.
    item.Indent = std::max(0, folder->Depth() - items_.front().Folder->Depth());
    item.ImageIndex = ShellIconIndex(SharedShellIcons(), *folder);
    item.Folder = std::move(folder);
    items_.insert(items_.begin() + at, std::move(item));
}

int TskCustomShellComboBox::InsertChildren(int index) {
    const TItemIDList parent = items_[static_cast<std::size_t>(index)].Folder->AbsoluteID();
    // Hidden folders are not asked for; one that is the current folder still gets its row from
    // SetPathFromID.
    std::vector<ShellChild> children = EnumObjects(parent, otFolders);
    std::sort(children.begin(), children.end(),
              [](const ShellChild& a, const ShellChild& b) { return CompareIDs(a.name, b.name) < 0; });
    int at = index + 1;
    for (const ShellChild& child : children)
        InsertItem(at++, JoinIDLists(parent, {child.name}));
    return static_cast<int>(children.size());
}

void TskCustomShellComboBox::InitItems() {
    items_.clear();
    TskItemEx root;
    root.Folder = std::make_unique<TskShellFolder>(OpenRootFolder(root_));
    root.Caption = root.Folder->DisplayName();
    root.ImageIndex = ShellIconIndex(SharedShellIcons(), *root.Folder);
    items_.push_back(std::move(root));
    InsertChildren(0);
    if (root_ == "rfDesktop") {
        const int computer = IndexOf({kComputerItem});
        if (computer >= 0) InsertChildren(computer);
    }
    RebuildStrings(0);
}

int TskCustomShellComboBox::IndexOf(const TItemIDList& list) const {
    for (int i = static_cast<int>(items_.size()) - 1; i >= 0; --i)
        if (SameIDList(items_[static_cast<std::size_t>(i)].Folder->AbsoluteID(), list)) return i;
    return -1;
}

// item.ImageIndex points into the shared icons, while the box draws row i with icon i, so the
// icons are copied in row order. updating_ is put back to its earlier value instead of false,
// since Change and SetRoot get here while it is set.
void TskCustomShellComboBox::RebuildStrings(int selected) {
    const bool wasUpdating = updating_;
    updating_ = true;
    ListBox().Clear();
    icons_.clear();
    const platform::controls::ImageList& shared = SharedShellIcons().smallImages();
    for (const TskItemEx& item : items_) {
        icons_.add(shared.image(item.ImageIndex), shared.transparentColor(item.ImageIndex));
        AddItem(item.Caption);
    }
    SetItemIndex(selected);
    updating_ = wasUpdating;
}

// Searches from the parent upwards for the closest ancestor with a row, then inserts the missing
// levels below it. For {"Computer", "/", "usr", "share"} under the desktop, the row of
// {"Computer", "/"} is found at i = 2, so deeper = 3: "usr" goes in right after it, then "share",
// which is selected.
void TskCustomShellComboBox::SetPathFromID(const TItemIDList& list) {
    InitItems();
    int found = -1;
    std::vector<TItemIDList> ancestors = AncestorIDLists(list);
    std::size_t deeper = 0;
    for (std::size_t i = ancestors.size(); i-- > 0;) {
        found = IndexOf(ancestors[i]);
        if (found >= 0) {
            deeper = i + 1;
            break;
        }
    }
    // A folder outside the root, or the root itself, ends here with the root's row selected by
    // InitItems.
    if (found < 0) return;
    for (; deeper < ancestors.size(); ++deeper)
        InsertItem(++found, ancestors[deeper]);
    const int existing = IndexOf(list);
    const int at = existing >= 0 ? existing : ++found;
    if (existing < 0) InsertItem(at, list);
    RebuildStrings(at);
}

void TskCustomShellComboBox::SetPathFromIDIfChanged(const TItemIDList& list) {
    if (updating_) return;
    const TskShellFolder* shown = Folders(ItemIndex());
    if (shown && SameIDList(shown->AbsoluteID(), list)) return;
    SetPathFromID(list);
}

void TskCustomShellComboBox::Change() {
    TskSkinCustomComboBox::Change();
    TskShellFolder* folder = ItemIndex() >= 0 ? Folders(ItemIndex()) : nullptr;
    if (!folder || DroppedDown() || updating_) return;
    // Copied because SetPathFromID rebuilds the rows and destroys `folder`.
    const TItemIDList list = folder->AbsoluteID();
    updating_ = true;
    SetPathFromID(list);
    if (treeView_) treeView_->SetPathFromID(list);
    if (listView_) listView_->SetPathFromIDIfChanged(list);
    updating_ = false;
}

} // namespace skin
