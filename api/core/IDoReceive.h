#pragma once

// The transport's two callbacks into the API object, both on the receive
// thread (status changes also on the thread that connects or disconnects).

#include "api/wire/IInterface.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace api {

class ReplyCodes;

class IDoReceive : public IInterface {
public:
    // One server frame that no request waits for. Its body's bytes are lent
    // for the call: they stand in the receive buffer, which moves on after it.
    virtual void DoReceive(std::int32_t commandId, std::span<const std::uint8_t> body) = 0;
    // The whole server frames at the front of `bytes`, headers and all, up to
    // the first with a code in `replies`: as DoReceive for each, in one call,
    // so that a stream of small frames costs a call per read, not per frame.
    // Returns the size of the frames it took.
    virtual std::size_t DoReceiveFrames(std::span<const std::uint8_t> bytes, const ReplyCodes& replies) = 0;
    virtual void doConnectStatusChange(bool connected) = 0;

protected:
    ~IDoReceive() = default;
};

} // namespace api
