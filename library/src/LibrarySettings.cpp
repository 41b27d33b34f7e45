/*
 * Builds the settings from the library flavour, default timings and steady clock.
 */
#include "library/src/LibrarySettings.h"

namespace cortel {

api::ApiSettings librarySettings() {
    return {api::ApiFlavour::Library, api::ApiTimings{}, api::steadyWaitClock()};
}

} // namespace cortel
