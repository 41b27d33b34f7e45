#pragma once

// Visitors by their ID. IDs match without regard to the case of ASCII
// letters, in every index of the client's visitors.

#include "api/hash/TStringHashTrie.h"

#include <string_view>

namespace client {

template <class T> class VisitorIndex {
public:
    T* find(std::string_view visitorID) const {
        void* value = nullptr;
        return trie_.find(visitorID, value) ? static_cast<T*>(value) : nullptr;
    }
    void add(std::string_view visitorID, T* value) { trie_.add(visitorID, value); }
    void remove(std::string_view visitorID) { trie_.remove(visitorID); }

private:
    api::TStringHashTrie trie_{false};
};

} // namespace client
