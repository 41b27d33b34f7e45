/*
 * Supplies a value-initialised ApiTimings, leaving the type's own defaults in force.
 */
#include "library/src/LibraryTimings.h"

namespace cortel {

api::ApiTimings libraryTimings() {
    return {};
}

} // namespace cortel
