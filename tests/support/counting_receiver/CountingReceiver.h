#pragma once

// An IClientReceive that only counts its callbacks. The fuzzer and the
// benchmarks use it.

#include "api/core/IClientReceive.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace fixture {

class CountingReceiver final : public api::RefCount, public api::IClientReceive {
public:
    API_REFCOUNTED

    long callbacks() const { return callbacks_.load(); }
    // Waits until at least `count` callbacks have come.
    bool waitForCallbacks(long count, std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        return reached_.wait_for(lock, timeout, [&] { return callbacks_.load() >= count; });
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
    void count() {
        callbacks_.fetch_add(1);
        std::lock_guard lock(mutex_);
        reached_.notify_all();
    }

    std::atomic<long> callbacks_{0};
    std::mutex mutex_;
    std::condition_variable reached_;
};

} // namespace fixture
