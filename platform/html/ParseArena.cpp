/*
 * Gives the parser memory up to a limit and, when that runs out, jumps to the caller's setjmp on
 * `exhausted`. Live blocks form a ring through blocks_, so the destructor can free what an
 * abandoned parse left.
 */
#include "ParseArena.h"

#include <cstdlib>

namespace platform::html {

ParseArena::~ParseArena() {
    for (Header* block = blocks_.next; block != &blocks_;) {
        Header* next = block->next;
        std::free(block);
        block = next;
    }
}

void* ParseArena::allocate(void* arena, std::size_t size) {
    auto& self = *static_cast<ParseArena*>(arena);
    // Subtracting avoids the overflow that live_ + size could have.
    auto* block =
        size <= self.limit_ - self.live_ ? static_cast<Header*>(std::malloc(sizeof(Header) + size)) : nullptr;
    if (!block) std::longjmp(self.exhausted, 1);
    block->size = size;
    block->prev = &self.blocks_;
    block->next = self.blocks_.next;
    self.blocks_.next->prev = block;
    self.blocks_.next = block;
    self.live_ += size;
    // The caller's memory follows the header; deallocate steps back over it.
    return block + 1;
}

void ParseArena::deallocate(void* arena, void* memory) {
    if (!memory) return;
    auto& self = *static_cast<ParseArena*>(arena);
    Header* block = static_cast<Header*>(memory) - 1;
    block->prev->next = block->next;
    block->next->prev = block->prev;
    self.live_ -= block->size;
    std::free(block);
}

} // namespace platform::html
