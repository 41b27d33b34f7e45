// libFuzzer target: arbitrary server bytes through the in-place framing and
// the inbound dispatch of both flavours. Built and run by scripts/fuzz-api.

#include "api/core/ReplyCodes.h"
#include "api/core/TVortaApi.h"
#include "api/wire/ServerFrameReader.h"
#include "tests/support/counting_receiver/CountingReceiver.h"

#include <cstring>
#include <span>

namespace {

// The whole input at hand at once, in a buffer small enough that longer
// frames take the path of frames larger than the read buffer.
struct MemorySource {
    const std::uint8_t* data;
    std::size_t left;
    std::span<const std::uint8_t> atHand() const { return {data, left}; }
    void consume(std::size_t n) {
        data += n;
        left -= n;
    }
    [[noreturn]] void fill() { throw std::runtime_error("end of input"); }
    std::size_t capacity() const { return 4096; }
    void readExact(void* out, std::size_t n) {
        if (n > left) throw std::runtime_error("end of input");
        if (n == 0) return;
        std::memcpy(out, data, n);
        data += n;
        left -= n;
    }
};

api::RefPtr<api::TVortaApi> makeApi(api::ApiFlavour flavour) {
    api::ApiSettings settings;
    settings.flavour = flavour;
    settings.timings.heartbeat = std::chrono::hours(24);
    api::RefPtr<api::TVortaApi> vorta(new api::TVortaApi(settings));
    vorta->setClientReceive(new fixture::CountingReceiver);
    return vorta;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto client = makeApi(api::ApiFlavour::Client);
    static auto library = makeApi(api::ApiFlavour::Library);
    if (size == 0) return 0;
    api::TVortaApi& target = (data[0] & 1) ? *library : *client;
    MemorySource source{data + 1, size - 1};
    api::ServerFrame large;
    // As the network hands frames on: those read together in one call, a large one alone.
    struct Sink {
        api::TVortaApi& target;
        api::ReplyCodes replies; // none: every frame is the API's
        std::size_t frames(std::span<const std::uint8_t> bytes) {
            return target.DoReceiveFrames(bytes, replies);
        }
        void frame(std::int32_t commandId, std::span<const std::uint8_t> body) {
            target.DoReceive(commandId, body);
        }
    } sink{target, {}};
    try {
        api::receiveServerFrames(source, large, sink);
    } catch (const std::exception&) {
        // End of input, or bytes that cannot be framed: the connection would close.
    }
    return 0;
}
