#pragma once

// A tree of nodes with text, pictures of an image list, a piece of data of
// the caller, expansion and one selected node.

#include "ScrollingControl.h"

#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace platform::controls {

class ImageList;
class TreeView;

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
    void* data() const { return data_; }
    void setData(void* data) { data_ = data; }

    bool expanded() const;
    void setExpanded(bool expanded);
    void expand(bool recursive = false);
    void collapse();
    bool selected() const;

private:
    friend class TreeView;
    TreeNode(TreeView& tree, TreeNode* parent, QTreeWidgetItem* item);
    void updateIcon();

    TreeView& tree_;
    TreeNode* parent_;
    QTreeWidgetItem* item_;
    std::vector<std::unique_ptr<TreeNode>> children_;
    std::string text_;
    int imageIndex_ = -1;
    int selectedIndex_ = -1;
    void* data_ = nullptr;
};

class TreeView : public ScrollingControl {
public:
    explicit TreeView(ui::Component* owner);
    ~TreeView() override;

    // A node at the end of the parent's children (the top level for null).
    TreeNode* addChild(TreeNode* parent, const std::string& text, void* data = nullptr);
    // Removes the node with its children.
    void deleteNode(TreeNode* node);
    void clear();
    int topCount() const { return static_cast<int>(top_.size()); }
    TreeNode* topNode(int index) const;
    // Every node in display order (parents before their children), expanded or not.
    std::vector<TreeNode*> nodes() const;

    TreeNode* selected() const { return selected_; }
    void setSelected(TreeNode* node);
    // The node under a client point, or null.
    TreeNode* nodeAt(int x, int y) const;
    void fullExpand();
    void fullCollapse();
    void beginUpdate();
    void endUpdate();
    void setImages(ImageList* images);
    ImageList* images() const { return images_; }

    // The selection moved to another node (or to none).
    std::function<void(TreeView& sender, TreeNode* node)> onChange;

protected:
    void wndProc(ui::Message& message) override;

private:
    friend class TreeNode;
    TreeNode* nodeOf(QTreeWidgetItem* item) const;
    TreeNode* selectedItemNode() const;
    // Takes the selection from the widget; reports it when it differs from `before`.
    void selectionMoved(const TreeNode* before);
    void forgetNode(TreeNode* node);

    QTreeWidget* tree_;
    std::vector<std::unique_ptr<TreeNode>> top_;
    TreeNode* selected_ = nullptr;
    ImageList* images_ = nullptr;
    int updating_ = 0;
    bool clearing_ = false;
};

} // namespace platform::controls
