#pragma once

// The transport's two callbacks into the API object, both on the receive
// thread (status changes also on the thread that connects or disconnects).

#include "api/wire/ByteStream.h"
#include "api/wire/IInterface.h"

#include <cstdint>

namespace api {

class IDoReceive : public IInterface {
public:
    // One server frame that no request waits for; the body is positioned at 0.
    // Its bytes may be borrowed for the call; they are back when it returns.
    virtual void DoReceive(std::int32_t commandId, ByteStream& body) = 0;
    virtual void doConnectStatusChange(bool connected) = 0;
    // The receive thread has handed over every frame it read and may now wait
    // for the peer: what it keeps from frame to frame can go.
    virtual void receiveIdle() = 0;

protected:
    ~IDoReceive() = default;
};

} // namespace api
