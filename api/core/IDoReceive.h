#pragma once

// The transport's two callbacks into the API object, both on the receive
// thread (status changes also on the thread that connects or disconnects).

#include "api/wire/IInterface.h"

#include <cstdint>
#include <span>

namespace api {

class IDoReceive : public IInterface {
public:
    // One server frame that no request waits for. Its body's bytes are lent
    // for the call: they stand in the receive buffer, which moves on after it.
    virtual void DoReceive(std::int32_t commandId, std::span<const std::uint8_t> body) = 0;
    virtual void doConnectStatusChange(bool connected) = 0;
    // The receive thread has handed over every frame it read and may now wait
    // for the peer: what it keeps from frame to frame can go.
    virtual void receiveIdle() = 0;

protected:
    ~IDoReceive() = default;
};

} // namespace api
