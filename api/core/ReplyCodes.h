#pragma once

// The command codes of the frames that requests wait for, so that the
// receive thread can tell a frame nobody waits for without taking a lock.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace api {

class ReplyCodes {
public:
    // True for every code once more than the table holds were added.
    bool contains(std::int32_t code) const {
        const std::size_t n = count_.load();
        for (std::size_t i = 0; i < n; ++i)
            if (codes_[i] == code) return true;
        return overflow_.load();
    }
    // One writer at a time: each entry is written once, before the count that publishes it.
    void add(std::int32_t code) {
        if (const std::size_t n = count_.load(); n < codes_.size()) {
            codes_[n] = code;
            count_.store(n + 1);
        } else {
            overflow_ = true;
        }
    }

private:
    std::array<std::int32_t, 8> codes_{};
    std::atomic<std::size_t> count_{0};
    std::atomic<bool> overflow_{false};
};

} // namespace api
