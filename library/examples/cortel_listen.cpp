// Logs in to a message server and prints every callback as one line until
// the server closes the connection or logs this user in elsewhere.
//
//   cortel_listen HOST PORT ENTERPRISE USER PASSWORD
//
// The server's texts are GBK; they are printed in the terminal's UTF-8.

#include "Cortel.h"
#include "platform/text/Gbk.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

// Returns its own string, so the result does not depend on how long the library keeps the
// callback's text. Null becomes an empty field.
std::string utf8(const char* gbk) {
    return platform::text::gbkToUtf8(gbk ? gbk : "");
}

// printf's view of an argument: a converted text as its characters, a number as it is.
template <class T> T printable(T value) {
    return value;
}
// For a std::string this overload wins over the template, because a non-template is preferred
// between equal matches. Without it a class object would reach printf's variable arguments. The
// pointer is good only while `text` exists.
const char* printable(const std::string& text) {
    return text.c_str();
}

class Printer final : public cortel::IClientReceive {
public:
    // Lives on main's stack, longer than the API object that refers to it.
    void addRef() override {}
    void release() override {}

    // Until the connection is lost or this user is logged in elsewhere.
    void waitUntilDone() {
        std::unique_lock lock(mutex_);
        // The condition is tested before sleeping and after every wake-up, so a kick or a lost
        // connection that came before this call ends the wait at once, and a spurious wake-up does
        // not.
        changed_.wait(lock, [this] { return done_ || !connected_; });
    }

    void RecvMessage(const char* eprId, const char* srcId, const char* destId, const char* msg,
                     std::int32_t msgType) override {
        // The temporary strings from utf8 live until the end of this whole statement, so the
        // pointers print takes from them stay good through printf. The other callbacks rely on the
        // same rule.
        print("RecvMessage %s|%s|%s|%s|%d", utf8(eprId), utf8(srcId), utf8(destId), utf8(msg), msgType);
    }
    void NewVisitor(const char* visitorId, const char* name, const char* ip, const char* address,
                    const char* fromURL, const char* toURL, const char* pageTitle, const char* remark,
                    const char* loginTime, const char* extra) override {
        print("NewVisitor %s|%s|%s|%s|%s|%s|%s|%s|%s|%s", utf8(visitorId), utf8(name), utf8(ip),
              utf8(address), utf8(fromURL), utf8(toURL), utf8(pageTitle), utf8(remark), utf8(loginTime),
              utf8(extra));
    }
    void KickedOff() override {
        // Printed before finish wakes main, so this line is out before the program starts to shut
        // down.
        print("KickedOff");
        finish();
    }
    void VisitorClosedChat(const char* visitorId) override { print("VisitorClosedChat %s", utf8(visitorId)); }
    void VisitorLeft(const char* visitorId) override { print("VisitorLeft %s", utf8(visitorId)); }
    void ChatRequested(const char* EprUserID, const char* visitorId) override {
        print("ChatRequested %s|%s", utf8(EprUserID), utf8(visitorId));
    }
    void AskForChatReply(const char* visitorId, std::int32_t answer) override {
        print("AskForChatReply %s|%d", utf8(visitorId), answer);
    }
    void VoiceRequest(const char* first, const char* src, const char* dest) override {
        print("VoiceRequest %s|%s|%s", utf8(first), utf8(src), utf8(dest));
    }
    void VoiceAnswer(const char* first, const char* src, const char* dest, std::int32_t answer) override {
        print("VoiceAnswer %s|%s|%s|%d", utf8(first), utf8(src), utf8(dest), answer);
    }
    void VisitorChatting(const char* visitorId, const char* eprUserId) override {
        print("VisitorChatting %s|%s", utf8(visitorId), utf8(eprUserId));
    }
    void VisitorTyping(const char* visitorId, const char* eprUserId) override {
        print("VisitorTyping %s|%s", utf8(visitorId), utf8(eprUserId));
    }
    void LastChat(const char* visitorId, const char* eprUserId, const char* chatDate,
                  const char* chatMsg) override {
        print("LastChat %s|%s|%s|%s", utf8(visitorId), utf8(eprUserId), utf8(chatDate), utf8(chatMsg));
    }
    void UserList(cortel::IEprUserList* users) override {
        // One line with the count, then an indented line for each user. The list is read only
        // during the callback, so no addRef is needed.
        print("UserList %d", users->getCount());
        for (std::int32_t i = 0; i < users->getCount(); ++i)
            print("  %s|%s|%d", utf8(users->getUserID(i)), utf8(users->getUserName(i)), users->getOnline(i));
    }
    void UserOnline(const char* userId, const char* UserName) override {
        print("UserOnline %s|%s", utf8(userId), utf8(UserName));
    }
    void UserOffline(const char* userId, const char* UserName) override {
        print("UserOffline %s|%s", utf8(userId), utf8(UserName));
    }
    // Connecting reports 0 until it is through, so only a wait after the login ends on 0.
    void ConnectState(bool connected) override {
        // Printing happens before the lock is taken, so main is never held up by output while it
        // tests the flags.
        print("ConnectState %d", connected ? 1 : 0);
        std::lock_guard lock(mutex_);
        connected_ = connected;
        changed_.notify_all();
    }

private:
    // The format is not a literal where printf is called, so the placeholders need checking by
    // hand: %s for each utf8 text and %d for each 32-bit number, in argument order. VisitorLeft
    // for a visitor "v1" prints "VisitorLeft v1".
    template <class... Args> void print(const char* format, const Args&... args) {
        std::printf(format, printable(args)...);
        std::putchar('\n');
        // Output to a pipe or file is block buffered; flushing each line lets a reader see a
        // callback when it happens.
        std::fflush(stdout);
    }

    void finish() {
        // Changing the flag under the mutex keeps the change from falling between the waiter's
        // test and its sleep, where the notification would be lost.
        std::lock_guard lock(mutex_);
        done_ = true;
        changed_.notify_all();
    }

    // Guards done_ and connected_, which the library's threads write while main reads them.
    std::mutex mutex_;
    std::condition_variable changed_;
    // Set by finish and not cleared again, so a kick ends the wait even while connected_ is still
    // true.
    bool done_ = false;
    bool connected_ = false;
};

} // namespace

int main(int argc, char** argv) {
    // The program's name and its five arguments make six. Wrong usage exits with 2, a failure
    // later on with 1.
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s HOST PORT ENTERPRISE USER PASSWORD\n", argv[0]);
        return 2;
    }
    Printer printer;
    // Has to start as null: NewVortaApi releases whatever interface it finds in this variable.
    cortel::IVortaApi* api = nullptr;
    NewVortaApi(&api);
    if (!api) {
        std::fprintf(stderr, "cannot create the API object\n");
        return 1;
    }
    // Set before connecting, so that the status reports of the connection attempt are printed too.
    api->setClientReceive(&printer);
    api->setServer(argv[1], std::atoi(argv[2]));
    // Both failure branches leave this at 1 and still reach the release below; only a completed
    // wait changes it to 0.
    int status = 1;
    if (api->connect() != 0) {
        std::fprintf(stderr, "cannot connect to %s:%s\n", argv[1], argv[2]);
    } else if (std::int32_t result = api->login(argv[3], argv[4], argv[5]); result != 1) {
        // `result` is declared in the condition above and is still in scope here. A login without
        // a reply in time prints 100, a refused one 0.
        std::fprintf(stderr, "login refused or failed: %d\n", result);
    } else {
        // Callbacks may already be printing from a library thread, so their lines can come before
        // this one.
        std::printf("logged in: user type %d, %d unread leave messages\n", api->getUserType(),
                    api->getUnreadLeaveMsgCount());
        std::fflush(stdout);
        printer.waitUntilDone();
        status = 0;
    }
    // Gives back the one reference from NewVortaApi while `printer` still exists, as the library
    // may use the receiver until the API object is freed.
    api->release();
    return status;
}
