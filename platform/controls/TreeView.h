#pragma once

// A tree of nodes with text, pictures of an image list, a state picture, a
// piece of data of the caller, expansion and a selection. It scrolls by rows.

#include "ScrollingControl.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::controls {

class ImageList;
class TreeItem;
class TreeModel;
class TreeNode;
class TreeView;
class TreeWidget;

// Below zero when `a` comes before `b`, zero when they are equal.
using TreeCompare = std::function<int(const TreeNode& a, const TreeNode& b)>;

class TreeNode {
public:
    TreeNode(const TreeNode&) = delete;
    TreeNode& operator=(const TreeNode&) = delete;
    ~TreeNode();

    TreeView& treeView() const { return tree_; }
    TreeNode* parent() const { return parent_; }
    int level() const { return parent_ ? parent_->level() + 1 : 0; }
    // Position among its siblings.
    int index() const;
    int count() const { return static_cast<int>(children_.size()); }
    // Null for an index out of range.
    TreeNode* child(int index) const;

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    int imageIndex() const { return imageIndex_; }
    void setImageIndex(int index);
    // The picture while the node is selected.
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    // The picture of the tree's state images before the node's own; -1: none.
    int stateIndex() const { return stateIndex_; }
    void setStateIndex(int index);
    // The picture the node shows (state and own picture together); nodes that
    // show the same pictures share one image and one ID. 0 without a picture.
    std::int64_t imageId() const;
    void* data() const { return data_; }
    void setData(void* data) { data_ = data; }

    bool expanded() const;
    void setExpanded(bool expanded);
    void expand(bool recursive = false);
    void collapse();
    bool selected() const;
    // Shows the expand button before any child is added, so that the children
    // can be filled when the node expands.
    bool hasChildren() const;
    void setHasChildren(bool hasChildren);
    // Opens the label editor when the tree is not read-only.
    void editText();

private:
    friend class TreeModel;
    friend class TreeView;
    TreeNode(TreeView& tree, TreeNode* parent);
    void updateIcon();
    // What the node shows changed.
    void changed();

    TreeView& tree_;
    TreeNode* parent_;
    std::unique_ptr<TreeItem> item_;
    int row_ = 0; // index(), kept as siblings come and go
    // Kept for the tree's view beside row_, where it reads them for every row
    // it shows: open or not, and the node's place among the rows shown.
    bool expanded_ = false;
    int shownRow_ = -1;
    std::vector<std::unique_ptr<TreeNode>> children_;
    std::string text_;
    int imageIndex_ = -1;
    int selectedIndex_ = -1;
    int stateIndex_ = -1;
    void* data_ = nullptr;
};

class TreeView : public ScrollingControl {
public:
    explicit TreeView(ui::Component* owner);
    ~TreeView() override;

    // A node at the end of the parent's children (the top level for null).
    TreeNode* addChild(TreeNode* parent, const std::string& text, void* data = nullptr);
    // A node at `index` among the parent's children (0: first); an index out
    // of range adds at the end.
    TreeNode* insertChild(TreeNode* parent, int index, const std::string& text, void* data = nullptr);
    // Removes the node with its children.
    void deleteNode(TreeNode* node);
    void clear();
    int topCount() const { return static_cast<int>(top_.size()); }
    TreeNode* topNode(int index) const;
    // Every node in display order (parents before their children), expanded or not.
    std::vector<TreeNode*> nodes() const;
    // How many there are, without collecting them.
    int nodeCount() const { return nodeCount_; }

    TreeNode* selected() const { return selected_; }
    // Asks `onChanging` first, as the operator's choice does.
    void setSelected(TreeNode* node);
    // Several nodes selected with Ctrl and Shift.
    bool multiSelect() const { return multiSelect_; }
    void setMultiSelect(bool multiSelect);
    // The selected nodes in display order.
    std::vector<TreeNode*> selections() const;
    int selectionCount() const;

    // The node's whole row, or only its label, in client coordinates; empty
    // for a node hidden in a collapsed parent.
    ui::Rect itemRect(const TreeNode& node, bool textOnly) const;
    // The first row shown; setting it scrolls.
    TreeNode* topItem() const;
    void setTopItem(TreeNode* node);
    // Rows that fit whole into the client area.
    int visibleCount() const;

    // The indentation of each level in pixels.
    int indent() const;
    void setIndent(int indent);
    bool showButtons() const;
    void setShowButtons(bool show);
    bool showLines() const;
    void setShowLines(bool show);
    // Lines and buttons before the top-level nodes.
    bool showRoot() const;
    void setShowRoot(bool show);
    // The node under the pointer is underlined.
    bool hotTrack() const;
    void setHotTrack(bool hotTrack);
    // The selection highlights the whole row, indentation included.
    bool rowSelect() const;
    void setRowSelect(bool rowSelect);
    // The selection is not shown while the tree has no focus.
    bool hideSelection() const { return hideSelection_; }
    void setHideSelection(bool hide);
    // Labels cannot be edited.
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    // Orders the parent's children (the top level for null), and theirs too when recursive.
    void customSort(TreeNode* parent, const TreeCompare& compare, bool recursive = false);
    // The node under a client point, or null.
    TreeNode* nodeAt(int x, int y) const;
    void fullExpand();
    void fullCollapse();
    void beginUpdate();
    void endUpdate();
    void setImages(ImageList* images);
    ImageList* images() const { return images_; }
    void setStateImages(ImageList* images);
    ImageList* stateImages() const { return stateImages_; }

    using NodeEvent = std::function<void(TreeView& sender, TreeNode* node)>;
    using NodeQuery = std::function<void(TreeView& sender, TreeNode* node, bool& allow)>;
    // The selection moved to another node (or to none).
    NodeEvent onChange;
    // Before the selection moves to a node; clearing `allow` keeps it.
    NodeQuery onChanging;
    // Before a node expands, by the operator or by code: the place to fill its
    // children; clearing `allow` keeps it collapsed.
    NodeQuery onExpanding;
    // Before the label editor opens; clearing `allow` opens none.
    NodeQuery onEditing;
    // The operator finished editing a label; the handler may change the text
    // that the node then takes.
    std::function<void(TreeView& sender, TreeNode* node, std::string& text)> onEdited;

protected:
    void wndProc(ui::Message& message) override;

private:
    friend class TreeModel;
    friend class TreeNode;
    TreeModel& model() const;
    TreeNode* selectedItemNode() const;
    // Takes the selection from the widget; reports it when it differs from `before`.
    void selectionMoved(const TreeNode* before);
    void forgetNode(TreeNode* node);
    // Each node's index() follows its place from `from` on.
    static void renumber(const std::vector<std::unique_ptr<TreeNode>>& siblings, std::size_t from);
    void nodeExpanded(TreeNode* node);
    void updateIconSize();
    // The children of `parent`, or the top nodes for null.
    void sortLevel(TreeNode* parent, const TreeCompare& compare, bool recursive);

    TreeWidget* tree_;
    std::vector<std::unique_ptr<TreeNode>> top_;
    TreeNode* selected_ = nullptr;
    ImageList* images_ = nullptr;
    ImageList* stateImages_ = nullptr;
    int updating_ = 0;
    int nodeCount_ = 0;
    bool clearing_ = false;
    bool vetoingExpand_ = false;
    bool multiSelect_ = false;
    bool hideSelection_ = true;
    bool readOnly_ = false;
};

} // namespace platform::controls
