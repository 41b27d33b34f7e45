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

    void RecvMessage(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                     std::int32_t) override {
        count();
    }
    void NewVisitor(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                    const std::string& e, const std::string& f, const std::string& g, const std::string& h,
                    const std::string& i, const std::string& j, std::int32_t) override {
        count();
    }
    void KickedOff() override { count(); }
    void VisitorClosedChat(const std::string& a) override { count(); }
    void VisitorLeft(const std::string& a) override { count(); }
    void ChatRequested(const std::string& a, const std::string& b) override { count(); }
    void AskForChatReply(const std::string& a, std::int32_t) override { count(); }
    void VoiceRequest(const std::string& a, const std::string& b, const std::string& c) override { count(); }
    void VoiceAnswer(const std::string& a, const std::string& b, const std::string& c,
                     std::int32_t) override {
        count();
    }
    void VisitorChatting(const std::string& a, const std::string& b) override { count(); }
    void VisitorTyping(const std::string& a, const std::string& b, const std::string& c) override { count(); }
    void LastChat(const std::string& a, const std::string& b, const std::string& c,
                  const std::string& d) override {
        count();
    }
    void UserList(std::vector<api::TEprUser> users) override { count(); }
    void UserOnline(const std::string& a, const std::string& b) override { count(); }
    void UserOffline(const std::string& a, const std::string& b) override { count(); }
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
