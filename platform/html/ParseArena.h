#pragma once

// The memory of one parse, bounded: the parser allocates through it, and an
// allocation past the limit (or one the system refuses) jumps back to
// `exhausted` instead of returning. The parser's frames are C and hold no
// resource but this memory, so the jump leaves nothing behind once the
// arena goes, which frees whatever the parse had not.

#include <csetjmp>
#include <cstddef>

namespace platform::html {

class ParseArena {
public:
    explicit ParseArena(std::size_t limit) : limit_(limit) {}
    ~ParseArena();
    ParseArena(const ParseArena&) = delete;
    ParseArena& operator=(const ParseArena&) = delete;

    // In the parser's allocator signature; `arena` is the ParseArena.
    static void* allocate(void* arena, std::size_t size);
    static void deallocate(void* arena, void* block);

    // Set by the caller just before the parse; nothing with a destructor may
    // live between it and the parser.
    std::jmp_buf exhausted;

private:
    struct alignas(std::max_align_t) Header {
        Header* prev;
        Header* next;
        std::size_t size;
    };

    Header blocks_{&blocks_, &blocks_, 0};
    std::size_t limit_;
    std::size_t live_ = 0;
};

} // namespace platform::html
