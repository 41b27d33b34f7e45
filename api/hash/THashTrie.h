#pragma once

// A hash trie: 256-way nodes indexed by successive bytes of a 32-bit key hash,
// with short chains at the leaves. The subclass supplies hashing, key equality
// and the release of an entry's value.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace api {

class THashTrie {
public:
    THashTrie();
    THashTrie(const THashTrie&) = delete;
    THashTrie& operator=(const THashTrie&) = delete;

    // Adds the entry, or replaces the value of an equal key (the old value is not released).
    void add(std::string_view key, void* value);
    bool find(std::string_view key, void*& value) const;
    // Removes and releases the entry of an equal key, if any.
    void remove(std::string_view key);

    // A chain splits into a child node when it would grow past this length,
    // as long as unused hash bytes remain.
    static constexpr int kMaxChain = 8;
    // Depth of the deepest node: its slot uses the last of the four hash bytes.
    static constexpr int kMaxDepth = 3;

protected:
    virtual ~THashTrie();
    virtual std::uint32_t hashOf(std::string_view key) const = 0;
    virtual void releaseValue(void* value) = 0;
    virtual bool sameKey(std::string_view a, std::string_view b) const = 0;
    // Releases every entry; the subclass's destructor calls it while its
    // overrides still exist.
    void clear();

private:
    struct TLinkedItem;
    struct TTreeItem;
    using Slot = std::variant<std::monostate, std::unique_ptr<TTreeItem>, std::unique_ptr<TLinkedItem>>;

    static std::size_t slotIndex(std::uint32_t hash, int depth) { return (hash >> (8 * depth)) & 0xFF; }
    void insert(TTreeItem& node, std::unique_ptr<TLinkedItem> entry, std::uint32_t hash);
    // True when `node` has no entries left afterwards.
    bool removeFrom(TTreeItem& node, std::string_view key, std::uint32_t hash);
    void releaseNode(TTreeItem& node);
    void releaseChain(std::unique_ptr<TLinkedItem> chain);

    std::unique_ptr<TTreeItem> root_;
};

} // namespace api
