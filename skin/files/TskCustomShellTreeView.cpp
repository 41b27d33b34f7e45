/*
 * Shows shell folders as a tree that reads a folder's children only when its node expands. Nodes
 * carry raw TskShellFolder pointers as their data while folders_ owns the objects, so nodes have
 * to go before their folders do. A new selection runs through SelectionChanged to the linked combo
 * box and list view, and paths they send back enter through SetPathFromIDIfChanged. The updating_
 * flag marks changes the tree makes itself, so that these neither echo nor trigger further
 * updates.
 */
#include "TskCustomShellTreeView.h"

#include "NameMatch.h"
#include "PathText.h"
#include "TskCustomShellComboBox.h"
#include "TskCustomShellListView.h"
#include "ViewLinks.h"

#include "platform/fs/ShellIcons.h"
#include "platform/ui/Messages.h"

#include <algorithm>

namespace skin {

namespace ui = platform::ui;

TskCustomShellTreeView::TskCustomShellTreeView(ui::Component* owner)
    : TskSkinCustomTreeView(owner), notifier_(new TskShellChangeNotifier(this)) {
    setImages(&SharedShellIcons().smallImages());
    setShowRoot(false);
    onExpanding = [this](platform::controls::TreeView&, TreeNode* node, bool& allow) {
        if (allow && node && node->count() == 0) FillNode(node);
    };
    onChange = [this](platform::controls::TreeView&, TreeNode* node) { SelectionChanged(node); };
    onEdited = [this](platform::controls::TreeView&, TreeNode* node, std::string& text) {
        ItemEdited(node, text);
    };
    // The handlers above have to be in place first: CreateRoot expands the root, and onExpanding
    // is what fills it.
    CreateRoot();
}

// The links go first, while this object can still take part in undoing them. onChange is cut
// before clear() because SelectionChanged ends in WatchFolder, which uses notifier_, a component
// of this view that is destroyed by then. Clearing the nodes here also means that none is left
// when folders_ is destroyed after the body.
TskCustomShellTreeView::~TskCustomShellTreeView() {
    SetShellListView(nullptr);
    SetShellComboBox(nullptr);
    destroyComponents();
    onChange = nullptr;
    clear();
}

void TskCustomShellTreeView::notification(ui::Component* component, ui::Operation operation) {
    TskSkinCustomTreeView::notification(component, operation);
    if (operation == ui::Operation::Remove && component == listView_) listView_ = nullptr;
    if (operation == ui::Operation::Remove && component == comboBox_) comboBox_ = nullptr;
}

void TskCustomShellTreeView::SetRoot(const TRoot& root) {
    if (FoldAscii(root) == FoldAscii(root_) || NamesFolderWithoutCounterpart(root)) return;
    const TRoot old = root_;
    root_ = root;
    try {
        // Only a trial: the result is dropped, and a root that cannot be opened throws here,
        // before any node is deleted. CreateRoot opens it again for use.
        OpenRootFolder(root);
    } catch (const std::runtime_error&) {
        root_ = old;
        throw;
    }
    CreateRoot();
    if (listView_) listView_->SetRoot(root_);
    if (comboBox_) comboBox_->SetRoot(root_);
}

// Rebuilds everything, because nodes already filled were listed with the old types. Expansion
// below the root is lost and the selection returns to the root.
void TskCustomShellTreeView::SetObjectTypes(TShellObjectTypes types) {
    objectTypes_ = types;
    CreateRoot();
    if (listView_) listView_->SetRoot(root_);
}

void TskCustomShellTreeView::SetAutoRefresh(bool autoRefresh) {
    autoRefresh_ = autoRefresh;
    WatchFolder(autoRefresh ? SelectedFolder() : nullptr);
}

// Without a folder or with autoRefresh_ off, only the callback is removed. Callers therefore set
// autoRefresh_ before they call this.
void TskCustomShellTreeView::WatchFolder(const TskShellFolder* folder) {
    if (!autoRefresh_ || !folder) {
        notifier_->SetOnChange(nullptr);
        return;
    }
    notifier_->SetWatchSubTree(false);
    notifier_->SetRoot(folder->FileSystemPath().native());
    notifier_->SetOnChange([this] { Refresh(); });
}

void TskCustomShellTreeView::SetShellListView(TskCustomShellListView* list) {
    RelinkView(*this, listView_, list, root_, &TskCustomShellListView::SetShellTreeView);
}

void TskCustomShellTreeView::SetShellComboBox(TskCustomShellComboBox* combo) {
    RelinkView(*this, comboBox_, combo, root_, &TskCustomShellComboBox::SetShellTreeView);
}

// ---- Nodes

TskShellFolder* TskCustomShellTreeView::FolderOf(const TreeNode* node) const {
    return node ? static_cast<TskShellFolder*>(node->data()) : nullptr;
}

TskShellFolder* TskCustomShellTreeView::SelectedFolder() const {
    return FolderOf(selected());
}

// The raw pointer serves both as the node's data and as the key in folders_, which is how
// DeleteFolderNode later finds the object to free.
TskCustomShellTreeView::TreeNode*
TskCustomShellTreeView::AddFolderNode(TreeNode* parent, int index, std::unique_ptr<TskShellFolder> folder) {
    TskShellFolder* raw = folder.get();
    TreeNode* node = insertChild(parent, index, raw->DisplayName(), raw);
    folders_.emplace(raw, std::move(folder));
    platform::fs::ShellIcons& icons = SharedShellIcons();
    node->setImageIndex(ShellIconIndex(icons, *raw));
    node->setSelectedIndex(ShellIconIndex(icons, *raw, raw->IsFolder()));
    // Decides whether the node can be expanded before its children are read. A folder that holds
    // only files can be expanded when objectTypes_ includes otNonFolders, but not with the default
    // otFolders. FillNode corrects the answer later.
    node->setHasChildren(raw->HasSubFolders() || ((objectTypes_ & otNonFolders) && raw->IsFolder() &&
                                                  HasAnyObject(raw->AbsoluteID(), objectTypes_)));
    return node;
}

// Opens the root before touching the tree, so a failure leaves the old nodes standing. The error
// is kept as text and thrown at the end, after buildingRoot_ is reset; otherwise every later call
// would return at once.
void TskCustomShellTreeView::CreateRoot() {
    if (buildingRoot_) return;
    buildingRoot_ = true;
    std::string error;
    TItemIDList list;
    try {
        list = OpenRootFolder(root_);
    } catch (const std::runtime_error& e) {
        error = e.what();
    }
    if (error.empty()) {
        onChange = nullptr;
        clear();
        folders_.clear();
        onChange = [this](platform::controls::TreeView&, TreeNode* node) { SelectionChanged(node); };
        TreeNode* root = AddFolderNode(nullptr, 0, std::make_unique<TskShellFolder>(std::move(list)));
        root->expand();
        // onChange is connected again by now, so this selection also takes the linked views to the
        // root.
        setSelected(root);
    }
    buildingRoot_ = false;
    if (!error.empty()) throw std::runtime_error(error);
}

// Appends children without looking for duplicates, so the node must be empty: onExpanding checks
// the count and RefreshNode passes a new node. An item refused by OnAddFolder is freed at the end
// of its turn.
void TskCustomShellTreeView::FillNode(TreeNode* node) {
    TskShellFolder* folder = FolderOf(node);
    if (!folder || !folder->IsFolder()) return;
    std::vector<ShellChild> children;
    try {
        children = EnumObjects(folder->AbsoluteID(), objectTypes_);
    } catch (const std::system_error&) {
        // An unreadable folder stays empty.
    }
    std::sort(children.begin(), children.end(),
              [](const ShellChild& a, const ShellChild& b) { return CompareIDs(a.name, b.name) < 0; });
    beginUpdate();
    for (ShellChild& child : children) {
        auto item = std::make_unique<TskShellFolder>(JoinIDLists(folder->AbsoluteID(), {child.name}),
                                                     std::move(child.entry));
        bool canAdd = true;
        if (OnAddFolder) OnAddFolder(*item, canAdd);
        if (canAdd) AddFolderNode(node, node->count(), std::move(item));
    }
    endUpdate();
    node->setHasChildren(node->count() > 0);
}

// Collects the node and everything below it by walking up each node's parents. The folder pointers
// are read before deleteNode, while the nodes still exist, and freed after it, so no node points
// to a freed folder.
void TskCustomShellTreeView::DeleteFolderNode(TreeNode* node) {
    std::vector<TreeNode*> gone{node};
    for (TreeNode* n : nodes())
        for (TreeNode* p = n->parent(); p; p = p->parent())
            if (p == node) {
                gone.push_back(n);
                break;
            }
    std::vector<TskShellFolder*> folders;
    for (TreeNode* n : gone)
        folders.push_back(FolderOf(n));
    deleteNode(node);
    for (TskShellFolder* f : folders)
        folders_.erase(f);
}

TskCustomShellTreeView::TreeNode* TskCustomShellTreeView::FindNode(TreeNode* start,
                                                                   const TItemIDList& list) const {
    const std::vector<TreeNode*> all = nodes();
    auto it = all.begin();
    if (start) {
        it = std::find(all.begin(), all.end(), start);
        if (it == all.end()) return nullptr;
        ++it;
    }
    for (; it != all.end(); ++it) {
        // In tree order the descendants of start follow it directly, all at deeper levels. For a
        // start at level 1 followed by levels 2, 3, 2, 1, three nodes are compared and the second
        // level 1 ends the search.
        if (start && (*it)->level() <= start->level()) break;
        if (SameIDList(FolderOf(*it)->AbsoluteID(), list)) return *it;
    }
    return nullptr;
}

// ---- Navigation

std::filesystem::path TskCustomShellTreeView::Path() const {
    const TskShellFolder* folder = SelectedFolder();
    return folder ? folder->FileSystemPath() : std::filesystem::path();
}

void TskCustomShellTreeView::SetPath(const std::filesystem::path& path) {
    SetPathFromID(FolderIDListOfPath(path));
}

// Walks down from the ancestors, expanding each one found so that its children exist when the next
// step is searched. Steps without a node, such as those above the tree's root, are skipped. If the
// target is not reached, the selection stays, though ancestors may remain expanded. The linked
// views are told only after updating_ is cleared; an echo of the same list then ends at the first
// test.
void TskCustomShellTreeView::SetPathFromID(const TItemIDList& list) {
    if (isLoading() || (SelectedFolder() && SameIDList(SelectedFolder()->AbsoluteID(), list))) return;
    updating_ = true;
    TreeNode* found = nullptr;
    std::vector<TItemIDList> path = AncestorIDLists(list);
    path.push_back(list);
    for (const TItemIDList& step : path) {
        TreeNode* node = FindNode(found, step);
        if (!node) continue;
        found = node;
        if (!SameIDList(step, list)) found->expand();
    }
    const bool reached = found && SameIDList(FolderOf(found)->AbsoluteID(), list);
    if (reached) setSelected(found);
    updating_ = false;
    if (reached && listView_) listView_->SetPathFromIDIfChanged(list);
    if (reached && comboBox_) comboBox_->SetPathFromIDIfChanged(list);
}

void TskCustomShellTreeView::SetPathFromIDIfChanged(const TItemIDList& list) {
    if (!updating_) SetPathFromID(list);
}

// For a file the linked views get the folder that holds it. While updating_ is set, that folder
// coming back through SetPathFromIDIfChanged is ignored; it would otherwise move the selection
// from the file to its folder.
void TskCustomShellTreeView::SelectionChanged(TreeNode* node) {
    TskShellFolder* folder = FolderOf(node);
    if (updating_ || !folder) return;
    TItemIDList list = folder->AbsoluteID();
    if (!folder->IsFolder()) DropLastItemID(list);
    updating_ = true;
    if (comboBox_) comboBox_->SetPathFromIDIfChanged(list);
    if (listView_) listView_->SetPathFromIDIfChanged(list);
    updating_ = false;
    WatchFolder(folder);
}

void TskCustomShellTreeView::Refresh() {
    RefreshNode(selected());
}

// Builds a second node in the same place, restores its state and then deletes the old one.
// Selection, top item and expanded nodes are remembered as ID lists, because the nodes themselves
// do not survive.
void TskCustomShellTreeView::RefreshNode(TreeNode* node) {
    TskShellFolder* folder = FolderOf(node);
    if (!folder || !folder->IsFolder()) return;
    const TItemIDList selectedList = SelectedFolder() ? SelectedFolder()->AbsoluteID() : TItemIDList{};
    const TItemIDList topList = FolderOf(topItem()) ? FolderOf(topItem())->AbsoluteID() : TItemIDList{};
    std::vector<TItemIDList> expandedBelow;
    for (TreeNode* n : nodes())
        if (n->expanded() && FindNode(node, FolderOf(n)->AbsoluteID()) == n)
            expandedBelow.push_back(FolderOf(n)->AbsoluteID());

    updating_ = true;
    TreeNode* fresh =
        AddFolderNode(node->parent(), node->index(), std::make_unique<TskShellFolder>(folder->AbsoluteID()));
    FillNode(fresh);
    if (node->expanded()) fresh->expand();
    // The lists are in tree order, parents first, so expanding one loads the children among which
    // the next is searched.
    for (const TItemIDList& list : expandedBelow)
        if (TreeNode* again = FindNode(fresh, list)) again->expand();
    DeleteFolderNode(node);
    if (TreeNode* top = FindNode(nullptr, topList)) setTopItem(top);
    // Searched only after the old node is gone, or a folder that has vanished from disk could
    // still be found below it. In that case the refreshed node is selected instead.
    TreeNode* again = FindNode(nullptr, selectedList);
    setSelected(again ? again : fresh);
    updating_ = false;
}

// ---- Input

void TskCustomShellTreeView::wndProc(ui::Message& m) {
    if (m.msg == ui::WM_CONTEXTMENU && AutoContextMenus && SelectedFolder()) {
        const ui::Point client = screenToClient({ui::xOfLParam(m.lParam), ui::yOfLParam(m.lParam)});
        ShowShellContextMenu(*this, SelectedFolder(), client.x, client.y, this, *boxes_);
        m.result = 1;
        return;
    }
    TskSkinCustomTreeView::wndProc(m);
}

// When the rename is refused, the node's present text is written back into text, so the edit
// leaves the label as it was.
void TskCustomShellTreeView::ItemEdited(TreeNode* node, std::string& text) {
    TskShellFolder* folder = FolderOf(node);
    if (!folder || text.empty() || !folder->RenameTo(text)) text = node ? node->text() : text;
}

void TskCustomShellTreeView::HandleVerb(const std::string& verb, bool& handled) {
    TreeNode* node = selected();
    if (!node) return;
    if (verb == "rename") {
        node->editText();
        handled = true;
    } else if (verb == "open" && FolderOf(node)->IsFolder()) {
        node->expand();
        handled = true;
    }
}

void TskCustomShellTreeView::VerbDone(const std::string& verb, bool succeeded) {
    TreeNode* node = selected();
    if (!succeeded || !node || verb != "delete") return;
    std::error_code error;
    // The disk decides: if the path still exists after a delete reported as done, the node stays.
    if (!std::filesystem::exists(FolderOf(node)->FileSystemPath(), error)) DeleteFolderNode(node);
}

} // namespace skin
