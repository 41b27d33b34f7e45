#include "EngineView_p.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace platform::web {

namespace {

const char* const kModuleFile = "libquorvo_web_engine.so";

// Beside the program first, as a program folder holds it; then where the
// build put it, for the tests and benchmarks that run from other folders.
std::filesystem::path modulePath() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path beside = program.parent_path() / kModuleFile;
        if (std::filesystem::exists(beside, error)) return beside;
    }
    return QUORVO_WEB_ENGINE_MODULE;
}

MakeEngineViewFunction loadModule() {
    // Never unloaded: the engine's threads live until the program ends.
    const std::filesystem::path path = modulePath();
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) throw std::runtime_error(std::string("cannot load the web engine: ") + ::dlerror());
    void* entry = ::dlsym(module, kMakeEngineViewSymbol);
    if (!entry) throw std::runtime_error("the web engine module " + path.string() + " has no entry");
    return reinterpret_cast<MakeEngineViewFunction>(entry);
}

} // namespace

std::unique_ptr<EngineView> makeEngineView(const std::filesystem::path& programFolder, EngineEvents events,
                                           QWidget* parent) {
    // A failed load throws out of the initialisation and is tried again next time.
    static const MakeEngineViewFunction make = loadModule();
    return std::unique_ptr<EngineView>(make(programFolder, std::move(events), parent));
}

} // namespace platform::web
