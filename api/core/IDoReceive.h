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
    // Whole server frames, headers and all, that no request waits for, in
    // the order they came: as DoReceive for each, in one call, so that a
    // stream of small frames costs one call per read rather than per frame.
    virtual void DoReceiveFrames(std::span<const std::uint8_t> frames) = 0;
    virtual void doConnectStatusChange(bool connected) = 0;

protected:
    ~IDoReceive() = default;
};

} // namespace api
