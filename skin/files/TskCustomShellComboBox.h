#pragma once

// The path from the root to the current folder as a skinned drop-down list:
// the root, its children, the computer's drives under the desktop, and the
// current folder's ancestors, each indented by its depth below the root.
// A linked list view follows the chosen folder.

#include "TskShellFolder.h"

#include "skin/controls/TskSkinCustomComboBox.h"

#include "platform/controls/ImageList.h"

#include <memory>
#include <vector>

namespace skin {

class TskCustomShellListView;
class TskCustomShellTreeView;

struct TskItemEx {
    std::string Caption;
    std::unique_ptr<TskShellFolder> Folder;
    // The folder's depth below the root; each level stands kIndentStep pixels further in.
    int Indent = 0;
    static constexpr int kIndentStep = 10;
    int ImageIndex = -1;
};

class TskCustomShellComboBox : public TskSkinCustomComboBox {
public:
    explicit TskCustomShellComboBox(platform::ui::Component* owner);
    ~TskCustomShellComboBox() override;

    const TRoot& Root() const { return root_; }
    // std::runtime_error "Error setting path" for a root that cannot be opened.
    void SetRoot(const TRoot& root);
    TskCustomShellListView* ShellListView() const { return listView_; }
    void SetShellListView(TskCustomShellListView* list);
    TskCustomShellTreeView* ShellTreeView() const { return treeView_; }
    void SetShellTreeView(TskCustomShellTreeView* tree);
    const std::vector<TskItemEx>& Items() const { return items_; }
    // An index past the end gives the last item's folder.
    TskShellFolder* Folders(int index) const;

    void SetPathFromID(const TItemIDList& list);
    void SetPathFromIDIfChanged(const TItemIDList& list);
    bool Updating() const { return updating_; }

protected:
    void Change() override;
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;

private:
    void InitItems();
    // The children of the item's folder, sorted, right after it; returns how many.
    int InsertChildren(int index);
    void InsertItem(int at, const TItemIDList& list);
    int IndexOf(const TItemIDList& list) const;
    void RebuildStrings(int selected);

    TRoot root_ = "rfDesktop";
    std::vector<TskItemEx> items_;
    TskCustomShellListView* listView_ = nullptr;
    TskCustomShellTreeView* treeView_ = nullptr;
    bool updating_ = false;
    // Item i's icon at index i, so that the list and the closed box draw it.
    platform::controls::ImageList icons_;
};

class TskSkinShellComboBox : public TskCustomShellComboBox {
public:
    using TskCustomShellComboBox::TskCustomShellComboBox;
};

} // namespace skin
