// Logs in to a message server and prints every callback as one line until
// the server closes the connection or logs this user in elsewhere.
//
//   cortel_listen HOST PORT ENTERPRISE USER PASSWORD
//
// Texts are printed as the server sent them (GBK bytes).

#include "Cortel.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

class Printer final : public cortel::IClientReceive {
public:
    // Lives on main's stack, longer than the API object that refers to it.
    void addRef() override {}
    void release() override {}

    void waitUntilDone() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return done_; });
    }

    void RecvMessage(const char* eprId, const char* srcId, const char* destId, const char* msg,
                     std::int32_t msgType) override {
        print("RecvMessage %s|%s|%s|%s|%d", eprId, srcId, destId, msg, msgType);
    }
    void NewVisitor(const char* visitorId, const char* name, const char* ip, const char* address,
                    const char* fromURL, const char* toURL, const char* pageTitle, const char* remark,
                    const char* loginTime, const char* extra) override {
        print("NewVisitor %s|%s|%s|%s|%s|%s|%s|%s|%s|%s", visitorId, name, ip, address, fromURL, toURL,
              pageTitle, remark, loginTime, extra);
    }
    void KickedOff() override {
        print("KickedOff");
        finish();
    }
    void VisitorClosedChat(const char* visitorId) override { print("VisitorClosedChat %s", visitorId); }
    void VisitorLeft(const char* visitorId) override { print("VisitorLeft %s", visitorId); }
    void ChatRequested(const char* EprUserID, const char* visitorId) override {
        print("ChatRequested %s|%s", EprUserID, visitorId);
    }
    void AskForChatReply(const char* visitorId, std::int32_t answer) override {
        print("AskForChatReply %s|%d", visitorId, answer);
    }
    void VoiceRequest(const char* first, const char* src, const char* dest) override {
        print("VoiceRequest %s|%s|%s", first, src, dest);
    }
    void VoiceAnswer(const char* first, const char* src, const char* dest, std::int32_t answer) override {
        print("VoiceAnswer %s|%s|%s|%d", first, src, dest, answer);
    }
    void VisitorChatting(const char* visitorId, const char* eprUserId) override {
        print("VisitorChatting %s|%s", visitorId, eprUserId);
    }
    void VisitorTyping(const char* visitorId, const char* eprUserId) override {
        print("VisitorTyping %s|%s", visitorId, eprUserId);
    }
    void LastChat(const char* visitorId, const char* eprUserId, const char* chatDate,
                  const char* chatMsg) override {
        print("LastChat %s|%s|%s|%s", visitorId, eprUserId, chatDate, chatMsg);
    }
    void UserList(cortel::IEprUserList* users) override {
        print("UserList %d", users->getCount());
        for (std::int32_t i = 0; i < users->getCount(); ++i)
            print("  %s|%s|%d", users->getUserID(i), users->getUserName(i), users->getOnline(i));
    }
    void UserOnline(const char* userId, const char* UserName) override {
        print("UserOnline %s|%s", userId, UserName);
    }
    void UserOffline(const char* userId, const char* UserName) override {
        print("UserOffline %s|%s", userId, UserName);
    }
    void ConnectState(bool connected) override {
        print("ConnectState %d", connected ? 1 : 0);
        if (!connected) finish();
    }

private:
    template <class... Args> void print(const char* format, Args... args) {
        std::printf(format, args...);
        std::putchar('\n');
        std::fflush(stdout);
    }

    void finish() {
        std::lock_guard lock(mutex_);
        done_ = true;
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool done_ = false;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s HOST PORT ENTERPRISE USER PASSWORD\n", argv[0]);
        return 2;
    }
    Printer printer;
    cortel::IVortaApi* api = nullptr;
    NewVortaApi(&api);
    if (!api) {
        std::fprintf(stderr, "cannot create the API object\n");
        return 1;
    }
    api->setClientReceive(&printer);
    api->setServer(argv[1], std::atoi(argv[2]));
    int status = 1;
    if (api->connect() != 0) {
        std::fprintf(stderr, "cannot connect to %s:%s\n", argv[1], argv[2]);
    } else if (std::int32_t result = api->login(argv[3], argv[4], argv[5]); result != 1) {
        std::fprintf(stderr, "login refused or failed: %d\n", result);
    } else {
        std::printf("logged in: user type %d, %d unread leave messages\n", api->getUserType(),
                    api->getUnreadLeaveMsgCount());
        std::fflush(stdout);
        printer.waitUntilDone();
        status = 0;
    }
    api->release();
    return status;
}
