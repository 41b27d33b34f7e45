#pragma once

// The API object behind IVortaApi: requests (TVortaApi.cpp), inbound frames
// and callbacks (TVortaApiInbound.cpp), the connection and the heartbeat.

#include "api/core/IDoReceive.h"
#include "api/core/IVortaApi.h"
#include "api/core/TConnectThread.h"
#include "api/core/TNetwork.h"
#include "api/hash/TMd5Digest.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace api {

class IDataPackage;

class TVortaApi final : public RefCount, public IVortaApi, public IDoReceive {
public:
    explicit TVortaApi(const ApiSettings& settings);
    ~TVortaApi() override;

    API_REFCOUNTED

    // IVortaApi
    void setClientReceive(IClientReceive* receiver) override;
    std::int32_t login(const std::string& eprId, const std::string& userId,
                       const std::string& password) override;
    std::int32_t request2001() override;
    std::int32_t reLogin() override;
    std::int32_t getUserType() override;
    std::int32_t getUnreadLeaveMsgCount() override;
    std::string getLoginString1() override;
    std::string getLoginString2() override;
    std::int32_t getBindStatus() override;
    void disconnect() override;
    std::int32_t connect() override;
    bool sendMsg(const std::string& eprId, const std::string& srcId, const std::string& destId,
                 const std::string& msg, std::int32_t msgType) override;
    void askForChat(const std::string& eprId, const std::string& srcId, const std::string& destId,
                    const std::string& msg, std::int32_t kind) override;
    void askForCall(const std::string& eprId, const std::string& srcId, const std::string& destId) override;
    void askForCallRep(const std::string& eprId, const std::string& srcId, const std::string& destId,
                       std::int32_t answer) override;
    void sendTyping(const std::string& eprId, const std::string& srcId, const std::string& destId) override;
    void changeVisitorInfo(const std::string& eprId, const std::string& visitorId, const std::string& name,
                           const std::string& remark) override;
    void addBlackVisitor(const std::string& eprId, const std::string& visitorId,
                         const std::string& reason) override;
    void closeVisitorSession(const std::string& eprId, const std::string& userId,
                             const std::string& visitorId, std::int32_t value) override;
    void switchChat(const std::string& eprId, const std::string& userId, const std::string& nickname,
                    const std::string& targetUserId, const std::string& targetName,
                    const std::string& visitorId) override;
    void setServer(const std::string& host, std::int32_t port) override;
    void setProxy(std::int32_t proxyType, const std::string& host, std::int32_t port,
                  const std::string& userName, const std::string& password) override;
    std::int32_t changePassword(const std::string& oldPassword, const std::string& newPassword) override;
    std::int32_t activeTest() override;
    bool proxyRefusedSignIn() override;

    // IDoReceive
    void DoReceive(std::int32_t commandId, std::span<const std::uint8_t> body) override;
    std::size_t DoReceiveFrames(std::span<const std::uint8_t> bytes, const ReplyCodes& replies) override;
    void doConnectStatusChange(bool connected) override;

    // An accepted login saved enterprise ID, user ID and password.
    bool hasSavedLogin();
    std::int32_t nextSeqId();
    // Writes one frame; throws when it cannot.
    void SendStream(std::int32_t commandId, IDataPackage& body);
    // Writes one frame and waits for the reply; empty when none came in time.
    RefPtr<IDataPackage> SendStreamSyn(std::int32_t commandId, std::int32_t replyCode,
                                       std::chrono::milliseconds timeout, IDataPackage& body);

private:
    // The last release inside a callback hands the destruction to a thread of its
    // own: neither the receive nor the heartbeat thread can join itself.
    void destroy() override;

    // The receiver with the count of setClientReceive calls it came from.
    struct HeldReceiver {
        RefPtr<IClientReceive> receiver;
        std::uint64_t generation = 0;
    };

    ByteStream buildFrame(std::int32_t commandId, IDataPackage& body);
    template <class... Fields> bool sendFields(std::int32_t commandId, const Fields&... fields) noexcept;
    std::string digest(const std::string& userId, const std::string& password) const;
    RefPtr<IClientReceive> receiver();
    HeldReceiver holdReceiver();

    const ApiSettings settings_;
    std::atomic<std::int32_t> seqId_{0};
    TMd5Digest md5_;

    std::mutex serverMutex_;
    std::string host_;
    std::int32_t port_ = 0;

    // Written by login on the window and heartbeat threads.
    std::mutex loginMutex_;
    std::string eprId_, userId_, password_;
    std::int32_t userType_ = 0;
    std::int32_t unreadLeaveMsgCount_ = 0;
    std::string loginString1_, loginString2_;

    std::mutex receiverMutex_;
    RefPtr<IClientReceive> receiver_;
    std::atomic<std::uint64_t> receiverGeneration_{0}; // counts setClientReceive calls

    TNetwork network_;
    TConnectThread heartbeat_;
};

} // namespace api
