#pragma once

// The items of one folder in an owner-data skinned list view: folders
// first, files that pass the Mask, with their icons and, in the report
// style, their details. It navigates by double click, Enter and Backspace,
// refreshes on F5 or by itself (AutoRefresh), and keeps a linked tree view
// and path combo box on its folder. Opening a file does nothing: no view
// starts a program or changes the process's current directory.

#include "ShellContextMenu.h"
#include "TskShellChangeNotifier.h"
#include "TskShellFolder.h"

#include "skin/controls/TskSkinListView.h"

#include "platform/dialogs/MessageBoxes.h"

#include <functional>
#include <memory>
#include <vector>

namespace skin {

class TskCustomShellTreeView;
class TskCustomShellComboBox;

class TskCustomShellListView : public TskSkinCustomListView, public IShellVerbHandler {
public:
    // Asked before each item is added; CanAdd starts true.
    using TAddFolderEvent = std::function<void(TskShellFolder& folder, bool& canAdd)>;

    explicit TskCustomShellListView(platform::ui::Component* owner);
    ~TskCustomShellListView() override;

    // Masks separated by ";" or "|", as GBK text; "*" and "*.*" take every file.
    const std::string& Mask() const { return mask_; }
    void SetMask(const std::string& mask);
    TShellObjectTypes ObjectTypes() const { return objectTypes_; }
    void SetObjectTypes(TShellObjectTypes types);
    // std::runtime_error "Error setting path" for a root that cannot be
    // opened; the root stays as it was.
    const TRoot& Root() const { return root_; }
    void SetRoot(const TRoot& root);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    bool AutoRefresh() const { return autoRefresh_; }
    void SetAutoRefresh(bool autoRefresh);
    bool AutoContextMenus = true;
    bool AutoNavigate = true;
    TskCustomShellTreeView* ShellTreeView() const { return treeView_; }
    void SetShellTreeView(TskCustomShellTreeView* tree);
    TskCustomShellComboBox* ShellComboBox() const { return comboBox_; }
    void SetShellComboBox(TskCustomShellComboBox* combo);
    TAddFolderEvent OnAddFolder;
    // After every change of folder.
    std::function<void()> OnFolderChange;
    // Where "properties" shows the details; the desktop's boxes by default.
    void SetMessageBoxes(platform::dialogs::MessageBoxes* boxes) { boxes_ = boxes; }

    // The current folder's path; empty without one or for the desktop.
    std::filesystem::path Path() const;
    // EInvalidPath "Error setting path: \"%s\"" for a path that is no folder.
    void SetPath(const std::filesystem::path& path);
    void SetPathFromID(const TItemIDList& list);
    void SetPathFromIDIfChanged(const TItemIDList& list);
    const TskShellFolder* CurrentFolder() const { return current_.get(); }
    void GoUp();
    void Refresh();
    TskShellFolder* SelectedFolder() const;
    TskShellFolder* Folders(int index) const;
    // The path of the selected file; empty for a folder or no selection.
    std::filesystem::path SelectedFileName() const;
    // The paths of the selected files, in list order.
    std::vector<std::filesystem::path> GetSelectedFiles() const;
    void EditSelected();
    // The list view's own, with the columns built for the report style.
    void setViewStyle(platform::controls::ViewStyle style);
    void Populate();
    bool Updating() const { return updating_; }

    void HandleVerb(const std::string& verb, bool& handled) override;
    void VerbDone(const std::string& verb, bool succeeded) override;

protected:
    void wndProc(platform::ui::Message& message) override;
    void dblClick() override;
    void notification(platform::ui::Component* component, platform::ui::Operation operation) override;

private:
    bool MaskAccepts(const TskShellFolder& folder) const;
    void FillItem(int index, platform::controls::ListItem& item);
    int FindItem(const std::string& text, int start) const;
    void BuildColumns();
    void RefreshAndSync();
    void ItemEdited(int index, std::string& text);
    // Goes into the selected folder; false when a file or nothing is selected.
    bool OpenSelectedFolder();
    void KeyDown(unsigned key, bool alt);

    std::vector<std::unique_ptr<TskShellFolder>> folders_;
    std::unique_ptr<TskShellFolder> current_;
    TRoot root_ = "rfDesktop";
    std::string mask_ = "*.*|*.*";
    TShellObjectTypes objectTypes_ = otFolders | otNonFolders;
    bool sorted_ = true;
    bool autoRefresh_ = false;
    bool updating_ = false;
    bool rootChanged_ = false;
    TskCustomShellTreeView* treeView_ = nullptr;
    TskCustomShellComboBox* comboBox_ = nullptr;
    TskShellChangeNotifier* notifier_ = nullptr;
    platform::dialogs::QtMessageBoxes desktopBoxes_;
    platform::dialogs::MessageBoxes* boxes_ = &desktopBoxes_;
};

// The list view as forms place it.
class TskSkinFileListView : public TskCustomShellListView {
public:
    using TskCustomShellListView::TskCustomShellListView;
};

} // namespace skin
