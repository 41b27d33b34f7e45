#pragma once

// What every call across the library's boundary goes through: null texts
// read as empty, and no exception gets out.

#include <string>

namespace cortel {

inline std::string textArg(const char* text) {
    return text ? text : "";
}

// The call's result, or `failed` when it throws.
template <class R, class Call> R guarded(R failed, Call&& call) noexcept {
    try {
        return call();
    } catch (...) {
        return failed;
    }
}

template <class Call> void guarded(Call&& call) noexcept {
    try {
        call();
    } catch (...) {
    }
}

} // namespace cortel
