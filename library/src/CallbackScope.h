#pragma once

// Marks a thread while it runs one of the host's callbacks, so that a host
// releasing its API object from there does not make that object join the
// very thread it is running on.

namespace cortel {

class CallbackScope {
public:
    CallbackScope();
    ~CallbackScope();
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

    static bool active();
};

} // namespace cortel
