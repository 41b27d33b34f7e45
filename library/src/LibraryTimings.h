#pragma once

// The intervals and waits of every API object the library creates. The
// library links one definition; a test build links another with short ones.

#include "api/core/ApiSettings.h"

namespace cortel {

api::ApiTimings libraryTimings();

} // namespace cortel
