/*
 * Carries the messaging API's callbacks from its receive thread to the main window's handler on
 * the window thread. A callback packs its arguments into a closure that owns its data and gives it
 * to handOver, which runs it at once on the window thread and otherwise posts it to the
 * application's queue. The Gate, shared by the bridge and the posted closures, holds the handler
 * and a generation number. A posted call carries the number that was current when it was queued
 * and is dropped at delivery if the handler has been set or cleared since.
 */
#include "TCallbackBridge.h"

#include "UrlCoding.h"
#include "platform/ui/Application.h"

#include <cstdint>
#include <exception>
#include <iostream>
#include <mutex>

namespace client {

namespace {

// 已经在其他地方登录，被迫下线
constexpr const char* kKickedOffText = "\xD2\xD1\xBE\xAD\xD4\xDA\xC6\xE4\xCB\xFB\xB5\xD8\xB7\xBD\xB5\xC7"
                                       "\xC2\xBC\xA3\xAC\xB1\xBB\xC6\xC8\xCF\xC2\xCF\xDF";

} // namespace

// The handler as the receive and window threads see it. Each SetHandler
// starts a new generation, so a record posted for one handler never reaches
// another.
class TCallbackBridge::Gate {
public:
    void set(IMainWindowHandlers* handler) {
        std::lock_guard lock(mutex_);
        handler_ = handler;
        // Raised on clearing as well, and even when the same handler is set again. A call posted
        // under generation 1 is dropped once the next set makes it 2.
        ++generation_;
    }

    // Runs `post` with the current generation while a handler is set; the
    // handler cannot go meanwhile.
    template <class Post> void whileOpen(Post&& post) {
        // Holding the lock across `post` makes the handler check, the generation and the queueing
        // one step. `post` must not call back into the Gate, because the mutex is not recursive.
        std::lock_guard lock(mutex_);
        if (handler_) post(generation_);
    }

    std::uint64_t generation() {
        std::lock_guard lock(mutex_);
        return generation_;
    }

    // Window thread: the handler of that generation, if it is still there, gets the call.
    void deliver(std::uint64_t generation, const Call& call) {
        IMainWindowHandlers* handler = nullptr;
        {
            // The lock covers only the look-up. The handler then runs unlocked, so it may call
            // SetHandler or cause another callback without deadlock, and the receive thread can go
            // on posting meanwhile. Using the pointer after unlocking relies on SetHandler being
            // called on this same thread.
            std::lock_guard lock(mutex_);
            if (generation != generation_) return;
            handler = handler_;
        }
        // The direct path in handOver passes the current generation without asking whether a
        // handler is set, so null does get this far.
        if (!handler) return;
        try {
            call(*handler);
        } catch (const std::exception& e) {
            // The event loop must go on; the report is lost, the program is not.
            std::cerr << "Vexa_Qorn: a main window handler failed: " << e.what() << '\n';
        } catch (...) {
            std::cerr << "Vexa_Qorn: a main window handler failed\n";
        }
    }

private:
    std::mutex mutex_;
    IMainWindowHandlers* handler_ = nullptr;
    std::uint64_t generation_ = 0;
};

TCallbackBridge::TCallbackBridge(platform::ui::Application& app, api::IVortaApi& api)
    : app_(app), api_(api), windowThread_(std::this_thread::get_id()), gate_(std::make_shared<Gate>()) {}

TCallbackBridge::~TCallbackBridge() {
    // Queued closures hold their own reference to the Gate and may run after the bridge is gone;
    // clearing the handler turns them into no-ops.
    gate_->set(nullptr);
}

void TCallbackBridge::SetHandler(IMainWindowHandlers* handler) {
    gate_->set(handler);
}

void TCallbackBridge::handOver(Call call) {
    // On the window thread the call finishes before handOver returns, ahead of reports still
    // waiting in the queue.
    if (std::this_thread::get_id() == windowThread_) {
        gate_->deliver(gate_->generation(), call);
        return;
    }
    gate_->whileOpen([&](std::uint64_t generation) {
        // Captures the Gate and not `this`, so the closure does not depend on the bridge's
        // lifetime. whileOpen runs this lambda at most once, so `call` can be moved out.
        app_.post([gate = gate_, generation, call = std::move(call)] { gate->deliver(generation, call); });
    });
}

void TCallbackBridge::RecvMessage(std::string_view, std::string_view srcId, std::string_view destId,
                                  std::string_view msg, std::int32_t msgType) {
    // std::function may copy its callable; through the shared pointer such copies share one record
    // instead of duplicating the texts.
    auto record = std::make_shared<const TMsg>(
        TMsg{std::string(srcId), std::string(destId), std::string(msg), msgType});
    // Both calls travel in one closure, so no other posted report can come between them. If
    // WMRecvMessage throws, the tray step is skipped.
    handOver([record](IMainWindowHandlers& h) {
        h.WMRecvMessage(*record);
        h.CycleTrayIconWhenHidden();
    });
}

void TCallbackBridge::NewVisitor(std::string_view visitorId, std::string_view name, std::string_view ip,
                                 std::string_view address, std::string_view fromURL, std::string_view toURL,
                                 std::string_view pageTitle, std::string_view remark,
                                 std::string_view loginTime, std::string_view extra,
                                 std::int32_t visitCount) {
    auto visitor = std::make_unique<TVisitor>();
    visitor->VisitorID = visitorId;
    visitor->Name = name;
    visitor->IP = ip;
    visitor->Address = address;
    // The two URLs are the only fields decoded; the other texts pass on as they came.
    visitor->FromURL = URLDecode(fromURL);
    visitor->ToURL = URLDecode(toURL);
    visitor->PageTitle = pageTitle;
    visitor->Remark = remark;
    visitor->LoginTime = loginTime;
    visitor->Extra = extra;
    visitor->VisitCount = visitCount;
    // std::function copies what it holds; the slot lets the one delivery take the record.
    auto slot = std::make_shared<std::unique_ptr<TVisitor>>(std::move(visitor));
    // The slot is empty after this call, so the closure must not be delivered twice. If it is
    // dropped instead, the visitor is freed with the last copy of the closure.
    handOver([slot](IMainWindowHandlers& h) { h.WMNewVisitor(std::move(*slot)); });
}

void TCallbackBridge::KickedOff() {
    // Done on the calling thread and not through the handler, so it happens even when no handler
    // is set.
    api_.disconnect();
    handOver([](IMainWindowHandlers& h) { h.WMKickedOff(kKickedOffText); });
}

// Shared path of the three visitor status callbacks. Text stays empty, and only vsChatting comes
// with a user id.
void TCallbackBridge::handOverStatus(std::string_view visitorId, std::string_view userId,
                                     VisitorStatus status) {
    auto record =
        std::make_shared<const TStatus>(TStatus{std::string(visitorId), std::string(userId), status, {}});
    handOver([record](IMainWindowHandlers& h) { h.WMVisitorStatus(*record); });
}

void TCallbackBridge::VisitorClosedChat(std::string_view visitorId) {
    handOverStatus(visitorId, {}, vsClosedChat);
}

void TCallbackBridge::VisitorLeft(std::string_view visitorId) {
    handOverStatus(visitorId, {}, vsLeft);
}

void TCallbackBridge::VisitorChatting(std::string_view visitorId, std::string_view eprUserId) {
    handOverStatus(visitorId, eprUserId, vsChatting);
}

void TCallbackBridge::ChatRequested(std::string_view EprUserID, std::string_view visitorId) {
    handOver([EprUserID = std::string(EprUserID), visitorId = std::string(visitorId)](
                 IMainWindowHandlers& h) { h.WMChatRequested(EprUserID, visitorId); });
}

void TCallbackBridge::AskForChatReply(std::string_view, std::int32_t) {}

// Only `src` is passed on; the handler receives it as the visitor's id.
void TCallbackBridge::VoiceRequest(std::string_view, std::string_view src, std::string_view) {
    handOver([src = std::string(src)](IMainWindowHandlers& h) { h.WMVoiceRequest(src); });
}

void TCallbackBridge::VoiceAnswer(std::string_view, std::string_view src, std::string_view,
                                  std::int32_t answer) {
    handOver([src = std::string(src), answer](IMainWindowHandlers& h) { h.WMVoiceAnswer(answer, src); });
}

void TCallbackBridge::VisitorTyping(std::string_view visitorId, std::string_view, std::string_view text) {
    handOver([text = std::string(text), visitorId = std::string(visitorId)](IMainWindowHandlers& h) {
        h.WMVisitorTyping(text, visitorId);
    });
}

void TCallbackBridge::LastChat(std::string_view visitorId, std::string_view eprUserId,
                               std::string_view chatDate, std::string_view chatMsg) {
    auto record = std::make_shared<const TLastChat>(TLastChat{std::string(visitorId), std::string(eprUserId),
                                                              std::string(chatDate), std::string(chatMsg)});
    handOver([record](IMainWindowHandlers& h) { h.WMLastChat(*record); });
}

// The vector is this method's own, so its strings can be moved out. EprID and Password stay empty
// in these entries.
void TCallbackBridge::UserList(std::vector<api::TEprUser> users) {
    TUserList list;
    list.reserve(users.size());
    for (auto& user : users) {
        auto info = std::make_shared<TUserInfo>();
        info->UserID = std::move(user.UserID);
        info->NickName = std::move(user.UserName);
        info->Online = user.Online;
        list.push_back(std::move(info));
    }
    // The captured list is const inside the closure, so the handler gets a copy of the vector
    // whose pointers share the same entries.
    handOver([list = std::move(list)](IMainWindowHandlers& h) { h.WMUserList(list); });
}

void TCallbackBridge::UserOnline(std::string_view userId, std::string_view UserName) {
    handOver([userId = std::string(userId), UserName = std::string(UserName)](IMainWindowHandlers& h) {
        h.WMUserOnline(userId, UserName);
    });
}

void TCallbackBridge::UserOffline(std::string_view userId, std::string_view UserName) {
    handOver([userId = std::string(userId), UserName = std::string(UserName)](IMainWindowHandlers& h) {
        h.WMUserOffline(userId, UserName);
    });
}

void TCallbackBridge::ConnectState(bool connected) {
    handOver([connected](IMainWindowHandlers& h) { h.WMConnectState(connected); });
}

} // namespace client
