#pragma once

// Text keys (GBK bytes) to untyped values. Keys hash by CRC-32; without case
// sensitivity only single-byte ASCII letters fold, never bytes of two-byte
// characters.

#include "api/hash/THashTrie.h"

#include <functional>

namespace api {

class TStringHashTrie final : public THashTrie {
public:
    // `freeValue`, when given, releases a value together with its entry.
    explicit TStringHashTrie(bool caseSensitive = false, std::function<void(void*)> freeValue = {});
    ~TStringHashTrie() override;

    // The key hash: CRC-32 (reflected 0xEDB88320, start 0xFFFFFFFF, no final inversion).
    static std::uint32_t crc32(std::string_view bytes);
    // The hash of the key with its single-byte ASCII letters upper-cased.
    static std::uint32_t crc32Upper(std::string_view key);

protected:
    std::uint32_t hashOf(std::string_view key) const override;
    void releaseValue(void* value) override;
    bool sameKey(std::string_view a, std::string_view b) const override;

private:
    bool caseSensitive_;
    std::function<void(void*)> freeValue_;
};

} // namespace api
