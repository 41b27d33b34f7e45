/*
 * Maps string keys to untyped pointers through a tree of 256-slot nodes. On each level the key's
 * hash selects one slot, which is empty or holds either a chain of entries or a deeper node. add()
 * and find() walk down until they meet a slot without a child; a chain that has grown full is
 * split into a new node, and remove() drops nodes that become empty on its way back up. There is
 * no locking, so callers have to serialize access themselves.
 */
#include "api/hash/THashTrie.h"

#include <array>

namespace api {

struct THashTrie::TLinkedItem {
    std::string key;
    void* value;
    std::unique_ptr<TLinkedItem> next;
};

// `depth` is the level given to slotIndex(), 0 at the root. `filled` must match the slots exactly,
// since removeFrom() drops a node when it reaches 0.
struct THashTrie::TTreeItem {
    explicit TTreeItem(int d) : depth(d) {}
    int depth;
    int filled = 0; // non-empty slots
    std::array<Slot, 256> slots;
};

THashTrie::THashTrie() = default;
// Frees nodes and entries but does not call releaseValue(); that happens in clear() and remove().
THashTrie::~THashTrie() = default;

void THashTrie::add(std::string_view key, void* value) {
    std::uint32_t hash = hashOf(key);
    if (!root_) root_ = std::make_unique<TTreeItem>(0);
    TTreeItem* node = root_.get();
    for (;;) {
        Slot& slot = node->slots[slotIndex(hash, node->depth)];
        if (auto* child = std::get_if<std::unique_ptr<TTreeItem>>(&slot)) {
            node = child->get();
            continue;
        }
        if (auto* chain = std::get_if<std::unique_ptr<TLinkedItem>>(&slot)) {
            for (TLinkedItem* item = chain->get(); item; item = item->next.get()) {
                if (sameKey(item->key, key)) {
                    // The entry keeps its place and its stored key; releaseValue() is not called
                    // for the pointer being replaced.
                    item->value = value;
                    return;
                }
            }
        }
        insert(*node, std::make_unique<TLinkedItem>(TLinkedItem{std::string(key), value, nullptr}), hash);
        return;
    }
}

// Puts a new entry into the slot of `node` that its hash selects (never an
// equal key's slot: add() has checked), splitting a full chain while unused
// hash bytes remain. Keys with one full hash end up in one chain at the
// deepest level, however many they are.
void THashTrie::insert(TTreeItem& node, std::unique_ptr<TLinkedItem> entry, std::uint32_t hash) {
    Slot& slot = node.slots[slotIndex(hash, node.depth)];
    if (auto* child = std::get_if<std::unique_ptr<TTreeItem>>(&slot)) {
        insert(**child, std::move(entry), hash);
        return;
    }
    if (std::holds_alternative<std::monostate>(slot)) {
        slot = std::move(entry);
        ++node.filled;
        return;
    }
    auto& chain = std::get<std::unique_ptr<TLinkedItem>>(slot);
    int length = 0;
    for (TLinkedItem* item = chain.get(); item; item = item->next.get())
        ++length;
    // At the deepest level the hash has nothing left to tell keys apart, so the chain may grow
    // past kMaxChain there.
    if (length < kMaxChain || node.depth == kMaxDepth) {
        entry->next = std::move(chain);
        chain = std::move(entry);
        return;
    }
    auto split = std::make_unique<TTreeItem>(node.depth + 1);
    for (std::unique_ptr<TLinkedItem> item = std::move(chain); item;) {
        // Taken before the item moves, because insert() overwrites its `next`.
        std::unique_ptr<TLinkedItem> next = std::move(item->next);
        // Entries do not store their hash, so a split computes it again.
        std::uint32_t itemHash = hashOf(item->key);
        insert(*split, std::move(item), itemHash);
        item = std::move(next);
    }
    // The moved entries fit into one chain even if they all share a slot, so only this last insert
    // can split again, one level further down.
    insert(*split, std::move(entry), hash);
    // `filled` stays the same: the slot was already counted as a chain. `chain` refers into the
    // slot and is invalid from here on.
    slot = std::move(split);
}

// `value` is written only on a hit; after a miss it still holds what the caller put there.
bool THashTrie::find(std::string_view key, void*& value) const {
    if (!root_) return false;
    std::uint32_t hash = hashOf(key);
    const TTreeItem* node = root_.get();
    for (;;) {
        const Slot& slot = node->slots[slotIndex(hash, node->depth)];
        if (auto* child = std::get_if<std::unique_ptr<TTreeItem>>(&slot)) {
            node = child->get();
            continue;
        }
        if (auto* chain = std::get_if<std::unique_ptr<TLinkedItem>>(&slot)) {
            for (const TLinkedItem* item = chain->get(); item; item = item->next.get()) {
                if (sameKey(item->key, key)) {
                    value = item->value;
                    return true;
                }
            }
        }
        return false;
    }
}

void THashTrie::remove(std::string_view key) {
    if (root_ && removeFrom(*root_, key, hashOf(key))) root_.reset();
}

// Returns true when the node has become empty, which tells the caller to destroy it. A removal can
// thus free a whole branch up to the root.
bool THashTrie::removeFrom(TTreeItem& node, std::string_view key, std::uint32_t hash) {
    Slot& slot = node.slots[slotIndex(hash, node.depth)];
    if (auto* child = std::get_if<std::unique_ptr<TTreeItem>>(&slot)) {
        if (removeFrom(**child, key, hash)) {
            slot = std::monostate{};
            --node.filled;
        }
    } else if (auto* chain = std::get_if<std::unique_ptr<TLinkedItem>>(&slot)) {
        // `link` points at the pointer that owns the current entry, so the head and later entries
        // are unlinked in the same way.
        for (std::unique_ptr<TLinkedItem>* link = chain; *link; link = &(*link)->next) {
            if (!sameKey((*link)->key, key)) continue;
            std::unique_ptr<TLinkedItem> gone = std::move(*link);
            *link = std::move(gone->next);
            releaseValue(gone->value);
            // An emptied chain must become monostate, or the slot would still count as filled and
            // the node would never be dropped.
            if (!*chain) {
                slot = std::monostate{};
                --node.filled;
            }
            break;
        }
    }
    return node.filled == 0;
}

void THashTrie::clear() {
    if (root_) releaseNode(*root_);
    root_.reset();
}

// The recursion goes no deeper than the tree, which kMaxDepth limits. `filled` is left alone
// because clear() discards the nodes right afterwards.
void THashTrie::releaseNode(TTreeItem& node) {
    for (Slot& slot : node.slots) {
        if (auto* child = std::get_if<std::unique_ptr<TTreeItem>>(&slot))
            releaseNode(**child);
        else if (auto* chain = std::get_if<std::unique_ptr<TLinkedItem>>(&slot))
            releaseChain(std::move(*chain));
        slot = std::monostate{};
    }
}

// Iterative, so that a very long chain does not recurse through its links.
void THashTrie::releaseChain(std::unique_ptr<TLinkedItem> chain) {
    while (chain) {
        releaseValue(chain->value);
        // The move detaches the rest before the old head is deleted, so each deletion frees a
        // single entry.
        chain = std::move(chain->next);
    }
}

} // namespace api
