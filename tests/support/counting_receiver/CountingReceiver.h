#pragma once

// An IClientReceive that only counts its callbacks in an atomic, so that a
// benchmark measures the receive path and not its receiver. The fuzzer
// and the benchmarks use it.

#include "api/core/IClientReceive.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace fixture {

class CountingReceiver final : public api::RefCount, public api::IClientReceive {
public:
    API_REFCOUNTED

    long callbacks() const { return callbacks_.load(std::memory_order_acquire); }
    // Waits until at least `count` callbacks have come, looking every 100 µs:
    // being woken would cost every callback.
    bool waitForCallbacks(long count, std::chrono::milliseconds timeout) {
        auto deadline = std::chrono::steady_clock::now() + timeout;
        while (callbacks() < count) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return true;
    }

    void RecvMessage(std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                     std::int32_t) override {
        count();
    }
    void NewVisitor(std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                    std::string_view e, std::string_view f, std::string_view g, std::string_view h,
                    std::string_view i, std::string_view j, std::int32_t) override {
        count();
    }
    void KickedOff() override { count(); }
    void VisitorClosedChat(std::string_view a) override { count(); }
    void VisitorLeft(std::string_view a) override { count(); }
    void ChatRequested(std::string_view a, std::string_view b) override { count(); }
    void AskForChatReply(std::string_view a, std::int32_t) override { count(); }
    void VoiceRequest(std::string_view a, std::string_view b, std::string_view c) override { count(); }
    void VoiceAnswer(std::string_view a, std::string_view b, std::string_view c, std::int32_t) override {
        count();
    }
    void VisitorChatting(std::string_view a, std::string_view b) override { count(); }
    void VisitorTyping(std::string_view a, std::string_view b, std::string_view c) override { count(); }
    void LastChat(std::string_view a, std::string_view b, std::string_view c, std::string_view d) override {
        count();
    }
    void UserList(std::vector<api::TEprUser> users) override { count(); }
    void UserOnline(std::string_view a, std::string_view b) override { count(); }
    void UserOffline(std::string_view a, std::string_view b) override { count(); }
    void ConnectState(bool) override {}

private:
    // Callbacks come one at a time, from one receive thread: a plain store
    // publishes the count, without a locked add.
    void count() {
        callbacks_.store(callbacks_.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    }

    std::atomic<long> callbacks_{0};
};

} // namespace fixture
