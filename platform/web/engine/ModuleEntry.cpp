// The entry of the web engine module, which platform/web looks up by name
// when it loads the module.

#include "QtEngineView_p.h"

extern "C" __attribute__((visibility("default"))) platform::web::EngineView*
quorvo_make_engine_view(const std::filesystem::path& programFolder, platform::web::EngineEvents events,
                        QWidget* parent) {
    return platform::web::newQtEngineView(programFolder, std::move(events), parent);
}
