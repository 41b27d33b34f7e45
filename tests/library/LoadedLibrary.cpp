/*
 * Loads the library at run time, as a host would, and keeps its handle until destruction. A failed
 * load throws from the constructor, so dlclose never sees a null handle.
 */
#include "tests/library/LoadedLibrary.h"

#include <dlfcn.h>
#include <stdexcept>
#include <string>

namespace {

void* mustLoad(const char* path) {
    void* handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw std::runtime_error(std::string("dlopen: ") + dlerror());
    return handle;
}

} // namespace

LoadedLibrary::LoadedLibrary(const char* path) : handle_(mustLoad(path)) {
    // A missing entry point is left null here for the tests to check, whereas symbol() throws.
    NewVortaApi = reinterpret_cast<cortel::NewVortaApiProc>(dlsym(handle_, "NewVortaApi"));
    MD5Encode = reinterpret_cast<cortel::MD5EncodeProc>(dlsym(handle_, "MD5Encode"));
}

void* LoadedLibrary::symbol(const char* name) const {
    void* found = dlsym(handle_, name);
    if (!found) throw std::runtime_error(std::string("the library exports no ") + name);
    return found;
}

LoadedLibrary::~LoadedLibrary() {
    dlclose(handle_);
}

bool isLoaded(const char* path) {
    // RTLD_NOLOAD loads nothing, but a handle it finds counts as one more reference, which has to
    // be closed again.
    void* handle = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (!handle) return false;
    dlclose(handle);
    return true;
}
