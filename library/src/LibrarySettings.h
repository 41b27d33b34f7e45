#pragma once

// The settings of every API object the library creates: its flavour, the
// intervals and waits, and the clock they run on. The library links one
// definition; a test build links another with a clock the test moves.

#include "api/core/ApiSettings.h"

namespace cortel {

api::ApiSettings librarySettings();

} // namespace cortel
