/*
 * Plays a scripted chat to one client connection from a thread of its own, which alternates
 * between reacting to the client's frames and running the due entries of a time-ordered agenda.
 * Rounds and reactions put closures on the agenda, and the closures push frames when their time
 * comes. A successful login resets the session, the agenda and the visitor maps together, and
 * frames from other connections are passed over. The maps, agenda and flags are guarded by mutex_,
 * which is not recursive, so at, push and the agenda's closures must be called without it.
 */
#include "tests/support/fake_message_server/DemoScene.h"

#include <array>
#include <exception>
#include <vector>

namespace fixture {

namespace {

// Commands as the scene writes and reads them.
constexpr std::int32_t kLogin = 0x0001, kBeginChat = 0x0002, kAskForChat = 0x0003, kMsg = 0x0005,
                       kVisitorLogin = 0x0009, kVisitorOffChat = 0x0011, kVisitorOffLine = 0x0012,
                       kTyping = 0x0013, kVisitorLastChat = 0x0014, kLoadUser = 0x0015, kUserLogin = 0x0016,
                       kUserLogout = 0x0017, kAddBlackVisitor = 0x0019, kCloseVisitorSession = 0x0020,
                       kAskForCall = 0x0021;
// Values of the integer that ends a message body; react answers the first two and ignores the
// third.
constexpr std::int32_t kVisitorChat = 1, kToOne = 1001, kToAll = 2001;
constexpr const char* kEnterprise = "demo";
constexpr const char* kWang = "wangfang";
constexpr const char* kLi = "liqiang";

// 王芳
constexpr const char* kColleagueWang = "\xCD\xF5\xB7\xBC";
// 李强
constexpr const char* kColleagueLi = "\xC0\xEE\xC7\xBF";
// 广东省深圳市 电信
constexpr const char* kAddressA = "\xB9\xE3\xB6\xAB\xCA\xA1\xC9\xEE\xDB\xDA\xCA\xD0 \xB5\xE7\xD0\xC5";
// 产品介绍 - 演示公司网站
constexpr const char* kTitleA =
    "\xB2\xFA\xC6\xB7\xBD\xE9\xC9\xDC - \xD1\xDD\xCA\xBE\xB9\xAB\xCB\xBE\xCD\xF8\xD5\xBE";
// 张先生
constexpr const char* kNameB = "\xD5\xC5\xCF\xC8\xC9\xFA";
// 北京市 联通
constexpr const char* kAddressB = "\xB1\xB1\xBE\xA9\xCA\xD0 \xC1\xAA\xCD\xA8";
// 首页 - 演示公司网站
constexpr const char* kTitleB = "\xCA\xD7\xD2\xB3 - \xD1\xDD\xCA\xBE\xB9\xAB\xCB\xBE\xCD\xF8\xD5\xBE";
// 你好，请问
constexpr const char* kTypingA = "\xC4\xE3\xBA\xC3\xA3\xAC\xC7\xEB\xCE\xCA";
// 你好，我想了解一下你们的产品价格。
constexpr const char* kMessageA1 = "\xC4\xE3\xBA\xC3\xA3\xAC\xCE\xD2\xCF\xEB\xC1\xCB\xBD\xE2\xD2\xBB\xCF\xC2"
                                   "\xC4\xE3\xC3\xC7\xB5\xC4\xB2\xFA\xC6\xB7\xBC\xDB\xB8\xF1\xA1\xA3";
// 这个页面上的型号还有货吗？, then a link to the page
constexpr const char* kMessageA2 = "\xD5\xE2\xB8\xF6\xD2\xB3\xC3\xE6\xC9\xCF\xB5\xC4\xD0\xCD\xBA\xC5\xBB\xB9"
                                   "\xD3\xD0\xBB\xF5\xC2\xF0\xA3\xBF ";
constexpr const char* kItemPage = "http://demo.example.com/item/42";
// 好的，谢谢！, then the face of code [:3]
constexpr const char* kMessageA3 = "\xBA\xC3\xB5\xC4\xA3\xAC\xD0\xBB\xD0\xBB\xA3\xA1";
constexpr int kFaceA3 = 3;
// 下午三点开会，别忘了。
constexpr const char* kColleagueToMe =
    "\xCF\xC2\xCE\xE7\xC8\xFD\xB5\xE3\xBF\xAA\xBB\xE1\xA3\xAC\xB1\xF0\xCD\xFC\xC1\xCB\xA1\xA3";
// 大家好，新版本今天上线。
constexpr const char* kColleagueToAll =
    "\xB4\xF3\xBC\xD2\xBA\xC3\xA3\xAC\xD0\xC2\xB0\xE6\xB1\xBE\xBD\xF1\xCC\xEC\xC9\xCF\xCF\xDF\xA1\xA3";
// 收到。
constexpr const char* kColleagueReply = "\xCA\xD5\xB5\xBD\xA1\xA3";
// 好的，明白了。
constexpr const char* kCanned1 = "\xBA\xC3\xB5\xC4\xA3\xAC\xC3\xF7\xB0\xD7\xC1\xCB\xA1\xA3";
// 价格可以再优惠一些吗？
constexpr const char* kCanned2 =
    "\xBC\xDB\xB8\xF1\xBF\xC9\xD2\xD4\xD4\xD9\xD3\xC5\xBB\xDD\xD2\xBB\xD0\xA9\xC2\xF0\xA3\xBF";
// 我稍后再联系你们，谢谢！
constexpr const char* kCanned3 =
    "\xCE\xD2\xC9\xD4\xBA\xF3\xD4\xD9\xC1\xAA\xCF\xB5\xC4\xE3\xC3\xC7\xA3\xAC\xD0\xBB\xD0\xBB\xA3\xA1";

// The count kept in visitors_ is the index of the next line here, so the size of this array also
// limits how often a visitor answers.
constexpr std::array<const char*, 3> kCanned = {kCanned1, kCanned2, kCanned3};

struct Visitor {
    std::string id, name, ip, address, fromURL, toURL, loginTime, pageTitle;
    std::int32_t visitCount;
};

// The order of the calls is the layout of the body. The two empty strings hold the seventh and
// ninth places, so that loginTime stays the eighth string and pageTitle the tenth.
Bytes visitorLogin(const Visitor& v) {
    BodyBuilder body;
    body.str(v.id).str(v.name).str(v.ip).str(v.address).str(v.fromURL).str(v.toURL).str("").str(v.loginTime);
    body.str("").str(v.pageTitle).i32(v.visitCount);
    return body.bytes();
}

// The client's own messages have the same layout, which is how react finds the recipient as the
// third string and the type after the fourth.
Bytes message(const std::string& src, const std::string& dest, const std::string& text, std::int32_t type) {
    return BodyBuilder().str(kEnterprise).str(src).str(dest).str(text).i32(type).bytes();
}

// A visitor's chat page sends addresses as links that open a window of their own.
std::string link(const std::string& url) {
    return "<a href=\"" + url + "\" target=\"_blank\">" + url + "</a>";
}

// Visitor IDs end in four digits of their own, as the client shows them.
std::string visitorId(int round, int which) {
    // Round 1 gives 100002 and 100003, round 2 gives 100004 and 100005, so neighbouring rounds do
    // not share an ID.
    return std::to_string(100000 + 2 * round + which);
}

} // namespace

// The thread is the last member declared, so everything run uses is constructed before it starts.
DemoScene::DemoScene(FakeMessageServer& server, std::string userId, std::string chatHost,
                     std::chrono::milliseconds step, std::chrono::milliseconds round)
    : server_(server), userId_(std::move(userId)), chatHost_(std::move(chatHost)), step_(step), round_(round),
      thread_([this] { run(); }) {}

// The server must still exist at this point, because the thread goes on using it until the join
// returns.
DemoScene::~DemoScene() {
    {
        // With the flag set under the mutex, run either sees it before it waits or is already
        // waiting and gets the notification.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

// Entries with the same time run in the order they were added, as a multimap keeps equal keys in
// insertion order. Nothing is notified, since the callers run on the scene's own thread, which
// looks at the agenda again before it waits.
void DemoScene::at(Clock::duration after, std::function<void()> what) {
    std::lock_guard lock(mutex_);
    agenda_.emplace(Clock::now() + after, std::move(what));
}

void DemoScene::push(std::int32_t command, const Bytes& body) {
    int session = 0;
    {
        std::lock_guard lock(mutex_);
        // Only the number is taken under the lock. The write to the socket may block, and quietFor
        // should not have to wait for it.
        session = session_;
    }
    try {
        server_.pushTo(session, command, body);
    } catch (const std::exception&) {
        // The session has ended: this line of the scene is missed.
    }
}

// Code 3, for example, gives an address ending in /chat/face/4.gif.
std::string DemoScene::face(int code) const {
    // As the client turns face codes into pictures: code n is picture n + 1.
    return "<img src=\"http://" + chatHost_ + "/chat/face/" + std::to_string(code + 1) + ".gif\">";
}

// Puts itself back on the agenda as long as the operator's last message is less than a round old.
// With a round of 60 s and a message 20 s ago it looks again in 40 s, and once more after that if
// a newer message has moved the limit.
void DemoScene::leaveWhenQuiet(const std::string& visitorId) {
    // This default stays in place for a visitor the operator has not written to, who then leaves
    // at once.
    Clock::time_point stayUntil{};
    {
        std::lock_guard lock(mutex_);
        if (const auto written = lastWritten_.find(visitorId); written != lastWritten_.end())
            stayUntil = written->second + round_;
    }
    if (const auto now = Clock::now(); stayUntil > now) {
        at(stayUntil - now, [this, visitorId] { leaveWhenQuiet(visitorId); });
        return;
    }
    push(kVisitorOffLine, BodyBuilder().str(visitorId).bytes());
    std::lock_guard lock(mutex_);
    visitors_.erase(visitorId);
    lastWritten_.erase(visitorId);
}

// Lines still queued for the previous connection are dropped, otherwise they would be pushed to
// the new one. The first round is put on the agenda directly, because at would lock the mutex held
// here a second time.
void DemoScene::startFor(int connection) {
    std::lock_guard lock(mutex_);
    session_ = connection;
    agenda_.clear();
    visitors_.clear();
    lastWritten_.clear();
    agenda_.emplace(Clock::now() + step_, [this] { playRound(1); });
}

void DemoScene::run() {
    // An index into the server's list of frames, so that list must not be cleared while the scene
    // runs.
    std::size_t seen = 0;
    for (;;) {
        const std::vector<ClientFrame> frames = server_.framesSince(seen);
        seen += frames.size();
        for (const ClientFrame& frame : frames) {
            // Logins are handled before the session check below, since a new login comes from a
            // connection that is not the session yet. A refused one leaves the running scene
            // alone.
            if (frame.command == kLogin) {
                if (frame.signedIn) startFor(frame.connection);
                continue;
            }
            {
                std::lock_guard lock(mutex_);
                if (frame.connection != session_) continue;
            }
            try {
                react(frame);
            } catch (const std::exception&) {
                // A body the scene cannot read gets no answer.
            }
        }
        std::function<void()> due;
        {
            std::unique_lock lock(mutex_);
            if (stopping_) return;
            // Set only after react has queued its answers, so quietFor cannot count a frame as
            // handled while its answer is still missing from the agenda.
            answered_ = seen;
            if (!agenda_.empty() && agenda_.begin()->first <= Clock::now()) {
                // The entry is taken out and run after the lock is released, because it locks the
                // mutex itself through at and push. Setting saying_ under the same lock as the
                // removal means quietFor sees either the entry or the flag. One entry is run per
                // pass, so client frames are read between two lines of the scene.
                due = std::move(agenda_.begin()->second);
                agenda_.erase(agenda_.begin());
                saying_ = true;
            } else {
                // New client frames do not signal wake_, so the wait is kept short to poll for
                // them. A line may therefore go out up to about 100 ms late.
                wake_.wait_for(lock, std::chrono::milliseconds(100));
            }
        }
        if (!due) continue;
        due();
        std::lock_guard lock(mutex_);
        saying_ = false;
    }
}

// With a horizon of 500 ms, a line due in 300 ms makes this false. An empty agenda, as before the
// first login, does not count against quiet.
bool DemoScene::quietFor(std::chrono::milliseconds horizon) {
    std::size_t answered = 0;
    {
        std::lock_guard lock(mutex_);
        if (saying_ || (!agenda_.empty() && agenda_.begin()->first <= Clock::now() + horizon)) return false;
        answered = answered_;
    }
    // Only the frames not yet reacted to are copied.
    return server_.framesSince(answered).empty();
}

// Queues the whole round at once, each line at a multiple of step_ from now: with a step of 2 s,
// the line at step(4) goes out after 8 s. The last entry queues the next round, so clearing the
// agenda in startFor also ends this chain.
void DemoScene::playRound(int round) {
    // Filled by position, so the values must follow the order in which Visitor declares its
    // fields.
    const Visitor a{visitorId(round, 0),
                    "",
                    "202.96.134.133",
                    kAddressA,
                    "http://www.example.com/search?q=live+chat",
                    "http://demo.example.com/products.html",
                    "2026-12-13 10:00:00",
                    kTitleA,
                    3};
    const Visitor b{visitorId(round, 1),
                    kNameB,
                    "123.125.114.144",
                    kAddressB,
                    "",
                    "http://demo.example.com/",
                    "2026-12-13 10:00:05",
                    kTitleB,
                    1};
    // The last round's first visitor goes before the new ones come, unless
    // the operator is writing to him.
    if (round > 1) leaveWhenQuiet(visitorId(round - 1, 0));
    {
        // Both visitors are entered before their login lines go out, with no canned answers given
        // yet. react ignores invitations to visitors not listed here.
        std::lock_guard lock(mutex_);
        visitors_[a.id] = 0;
        visitors_[b.id] = 0;
    }
    const auto step = [this](int n) { return step_ * n; };
    // The leading 2 is the number of entries that follow, each an ID, a name and a state. The
    // state is 0 for the colleague who logs in only at step 9.
    at(step(0), [this] {
        push(kLoadUser, BodyBuilder()
                            .i32(2)
                            .str(kWang)
                            .str(kColleagueWang)
                            .i32(1)
                            .str(kLi)
                            .str(kColleagueLi)
                            .i32(0)
                            .bytes());
    });
    // Must be queued before the last-chat note of the same step, which refers to this visitor. The
    // later call to at gets an equal or later time, so the login goes first.
    at(step(1), [this, a] { push(kVisitorLogin, visitorLogin(a)); });
    // The visitor of three visits chatted with a colleague before.
    at(step(1), [this, a] {
        push(kVisitorLastChat,
             BodyBuilder().str(a.id).str(kWang).str("2026-12-10 15:20:00").str(kMessageA1).bytes());
    });
    at(step(2), [this, b] { push(kVisitorLogin, visitorLogin(b)); });
    at(step(3),
       [this, a] { push(kTyping, BodyBuilder().str("").str(a.id).str(userId_).str(kTypingA).bytes()); });
    at(step(4), [this, a] { push(kMsg, message(a.id, userId_, kMessageA1, kVisitorChat)); });
    at(step(6),
       [this, a] { push(kMsg, message(a.id, userId_, kMessageA2 + link(kItemPage), kVisitorChat)); });
    at(step(7), [this, a] { push(kMsg, message(a.id, userId_, kMessageA3 + face(kFaceA3), kVisitorChat)); });
    at(step(8), [this, a] { push(kAskForCall, BodyBuilder().str("").str(a.id).str(userId_).bytes()); });
    at(step(9), [this] { push(kUserLogin, BodyBuilder().str(kLi).str(kColleagueLi).bytes()); });
    at(step(10), [this] { push(kMsg, message(kLi, userId_, kColleagueToMe, kToOne)); });
    at(step(12), [this] { push(kMsg, message(kWang, "", kColleagueToAll, kToAll)); });
    // The second visitor leaves within his own round, while the first stays until the next round
    // begins.
    at(step(14), [this, b] { leaveWhenQuiet(b.id); });
    at(step(17), [this] { push(kUserLogout, BodyBuilder().str(kLi).str(kColleagueLi).bytes()); });
    at(round_, [this, round] { playRound(round + 1); });
}

// Each stringAt moves the offset, so results that are not kept simply skip a field. The cases read
// what they need before changing any state, so a body that is too short leaves nothing half done.
void DemoScene::react(const ClientFrame& frame) {
    std::size_t offset = 0;
    switch (frame.command) {
    case kAskForChat: {
        stringAt(frame.body, offset);
        stringAt(frame.body, offset);
        const std::string visitor = stringAt(frame.body, offset);
        {
            std::lock_guard lock(mutex_);
            if (!visitors_.count(visitor)) return;
        }
        // Queued ahead of the typing notice that answerVisitor sets for the same delay, so the
        // chat is opened before the visitor types in it.
        at(step_, [this, visitor] { push(kBeginChat, BodyBuilder().str(visitor).str(userId_).bytes()); });
        answerVisitor(visitor);
        return;
    }
    case kMsg: {
        stringAt(frame.body, offset);
        stringAt(frame.body, offset);
        const std::string dest = stringAt(frame.body, offset);
        stringAt(frame.body, offset);
        const std::int32_t type = int32At(frame.body, offset);
        if (type == kVisitorChat) {
            {
                std::lock_guard lock(mutex_);
                // Moves the visitor's departure in leaveWhenQuiet to at least a round from now.
                lastWritten_[dest] = Clock::now();
            }
            answerVisitor(dest);
        }
        if (type == kToOne && (dest == kWang || dest == kLi))
            at(step_ * 2, [this, dest] { push(kMsg, message(dest, userId_, kColleagueReply, kToOne)); });
        return;
    }
    case kCloseVisitorSession: {
        for (int skip = 0; skip < 2; ++skip)
            stringAt(frame.body, offset);
        const std::string visitor = stringAt(frame.body, offset);
        {
            std::lock_guard lock(mutex_);
            // Erased at once although the client is told half a step later, so a message sent in
            // between gets no canned answer.
            visitors_.erase(visitor);
        }
        at(step_ / 2, [this, visitor] { push(kVisitorOffChat, BodyBuilder().str(visitor).bytes()); });
        return;
    }
    case kAddBlackVisitor: {
        stringAt(frame.body, offset);
        const std::string visitor = stringAt(frame.body, offset);
        {
            std::lock_guard lock(mutex_);
            // As when closing a session, but the ID is the second string here and the visitor goes
            // off line rather than just out of the chat.
            visitors_.erase(visitor);
        }
        at(step_ / 2, [this, visitor] { push(kVisitorOffLine, BodyBuilder().str(visitor).bytes()); });
        return;
    }
    default:
        return;
    }
}

void DemoScene::answerVisitor(const std::string& visitorId) {
    std::size_t line = 0;
    {
        std::lock_guard lock(mutex_);
        const auto visitor = visitors_.find(visitorId);
        // A visitor answers a few times, so that an automatic reply cannot start an endless talk.
        if (visitor == visitors_.end() || visitor->second >= kCanned.size()) return;
        line = visitor->second++;
    }
    // The index is captured by value, since another message may raise the count before this runs.
    // The typing notice shows the same text that is sent a step later.
    at(step_, [this, visitorId, line] {
        push(kTyping, BodyBuilder().str("").str(visitorId).str(userId_).str(kCanned[line]).bytes());
    });
    at(step_ * 2,
       [this, visitorId, line] { push(kMsg, message(visitorId, userId_, kCanned[line], kVisitorChat)); });
}

} // namespace fixture
