#pragma once

// The folder tree of the shell namespace in a skinned tree view. Nodes are
// filled when they first expand; RefreshNode reads a node again and keeps
// what was expanded below it. A linked list view follows the selected
// folder. Expanding a file does nothing: no view starts a program or
// changes the process's current directory.

#include "ShellContextMenu.h"
#include "TskShellChangeNotifier.h"
#include "TskShellFolder.h"

#include "skin/controls/TskSkinTreeView.h"

#include "platform/dialogs/MessageBoxes.h"

#include <functional>
#include <memory>
#include <unordered_map>

namespace skin {

class TskCustomShellListView;
class TskCustomShellComboBox;

class TskCustomShellTreeView : public TskSkinCustomTreeView, public IShellVerbHandler {
public:
    using TAddFolderEvent = std::function<void(TskShellFolder& folder, bool& canAdd)>;
    using TreeNode = platform::controls::TreeNode;

    explicit TskCustomShellTreeView(platform::ui::Component* owner);
    ~TskCustomShellTreeView() override;

    // std::runtime_error "Error setting path" for a root that cannot be
    // opened, after the tree was built again with the old one.
    const TRoot& Root() const { return root_; }
    void SetRoot(const TRoot& root);
    TShellObjectTypes ObjectTypes() const { return objectTypes_; }
    void SetObjectTypes(TShellObjectTypes types);
    bool AutoRefresh() const { return autoRefresh_; }
    void SetAutoRefresh(bool autoRefresh);
    bool AutoContextMenus = true;
    TskCustomShellListView* ShellListView() const { return listView_; }
    void SetShellListView(TskCustomShellListView* list);
    TskCustomShellComboBox* ShellComboBox() const { return comboBox_; }
    void SetShellComboBox(TskCustomShellComboBox* combo);
    TAddFolderEvent OnAddFolder;
    void SetMessageBoxes(platform::dialogs::MessageBoxes* boxes) { boxes_ = boxes; }

    std::filesystem::path Path() const;
    // EInvalidPath "Error setting path: \"%s\"" for a path that is no folder.
    void SetPath(const std::filesystem::path& path);
    void SetPathFromID(const TItemIDList& list);
    void SetPathFromIDIfChanged(const TItemIDList& list);
    void Refresh();
    void RefreshNode(TreeNode* node);
    TskShellFolder* SelectedFolder() const;
    TskShellFolder* FolderOf(const TreeNode* node) const;
    bool Updating() const { return updating_; }

    void HandleVerb(const std::string& verb, bool& handled) override;
    void VerbDone(const std::string& verb, bool succeeded) override;

protected:
    void wndProc(platform::ui::Message& message) override;
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;

private:
    void CreateRoot();
    TreeNode* AddFolderNode(TreeNode* parent, int index, std::unique_ptr<TskShellFolder> folder);
    void FillNode(TreeNode* node);
    void SelectionChanged(TreeNode* node);
    // In tree order below `start` (the whole tree for null), the node of the list.
    TreeNode* FindNode(TreeNode* start, const TItemIDList& list) const;
    void DeleteFolderNode(TreeNode* node);
    void ItemEdited(TreeNode* node, std::string& text);
    void WatchFolder(const TskShellFolder* folder);

    TRoot root_ = "rfDesktop";
    TShellObjectTypes objectTypes_ = otFolders;
    bool autoRefresh_ = false;
    bool updating_ = false;
    bool buildingRoot_ = false;
    TskCustomShellListView* listView_ = nullptr;
    TskCustomShellComboBox* comboBox_ = nullptr;
    TskShellChangeNotifier* notifier_;
    std::unordered_map<const TskShellFolder*, std::unique_ptr<TskShellFolder>> folders_;
    platform::dialogs::QtMessageBoxes desktopBoxes_;
    platform::dialogs::MessageBoxes* boxes_ = &desktopBoxes_;
};

class TskSkinShellTreeView : public TskCustomShellTreeView {
public:
    using TskCustomShellTreeView::TskCustomShellTreeView;
};

} // namespace skin
