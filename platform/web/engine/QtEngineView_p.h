#pragma once

// The engine page of the module, over the Qt web engine.

#include "platform/web/EngineView_p.h"

namespace platform::web {

EngineView* newQtEngineView(const std::filesystem::path& programFolder, EngineEvents events, QWidget* parent);

} // namespace platform::web
