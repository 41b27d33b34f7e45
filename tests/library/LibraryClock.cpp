/*
 * Finds the clock functions by name once, at construction, which throws if the library lacks one;
 * the casts must match the exported signatures, since nothing checks them.
 */
#include "tests/library/LibraryClock.h"

LibraryClock::LibraryClock(const LoadedLibrary& library)
    : settle_(reinterpret_cast<bool (*)(std::size_t)>(library.symbol("CortelTestSettle"))),
      settleOn_(reinterpret_cast<bool (*)(std::int64_t)>(library.symbol("CortelTestSettleOn"))),
      runOut_(reinterpret_cast<bool (*)(std::int64_t)>(library.symbol("CortelTestRunOut"))),
      advance_(reinterpret_cast<void (*)(std::int64_t)>(library.symbol("CortelTestAdvance"))) {}
