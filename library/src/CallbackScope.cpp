/*
 * Counts open scopes per thread; a counter keeps nested callbacks active until the outermost one
 * ends.
 */
#include "library/src/CallbackScope.h"

namespace cortel {

namespace {

thread_local int tDepth = 0;

} // namespace

CallbackScope::CallbackScope() {
    ++tDepth;
}

CallbackScope::~CallbackScope() {
    --tDepth;
}

bool CallbackScope::active() {
    return tDepth > 0;
}

} // namespace cortel
