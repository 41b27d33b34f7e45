#pragma once

// Base of every interface of the messaging API: an abstract class whose first
// two operations count references. An object frees itself when its last
// reference is released. RefPtr holds one counted reference.

#include <atomic>
#include <utility>

namespace api {

class IInterface {
public:
    virtual void addRef() = 0;
    virtual void release() = 0;

protected:
    ~IInterface() = default;
};

template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    // Takes a new reference to `p`.
    explicit RefPtr(T* p) : p_(p) {
        if (p_) p_->addRef();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.p_) {}
    RefPtr(RefPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    template <class U> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() {
        if (p_) p_->release();
    }
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(p_, other.p_);
        return *this;
    }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

// The counting half of an implementation: derive from it and from the
// interfaces, and forward addRef/release to it (one count for all of them).
class RefCount {
public:
    RefCount() = default;
    RefCount(const RefCount&) = delete;
    RefCount& operator=(const RefCount&) = delete;

protected:
    virtual ~RefCount() = default;
    // After the last release; an object that must not end on the releasing thread overrides it.
    virtual void destroy() { delete this; }
    void countUp() { count_.fetch_add(1, std::memory_order_relaxed); }
    void countDown() {
        if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) destroy();
    }

private:
    std::atomic<int> count_{0};
};

// Declares addRef/release for a class deriving from RefCount.
#define API_REFCOUNTED                                                                                       \
    void addRef() override {                                                                                 \
        countUp();                                                                                           \
    }                                                                                                        \
    void release() override {                                                                                \
        countDown();                                                                                         \
    }

} // namespace api
