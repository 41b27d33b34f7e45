#pragma once

// A library loaded with dlopen, as a host loads it, with its two entry points
// looked up by name. Unloaded (as far as the library allows) when destroyed.

#include "Cortel.h"

#include <memory>

class LoadedLibrary {
public:
    explicit LoadedLibrary(const char* path);
    ~LoadedLibrary();
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    cortel::NewVortaApiProc NewVortaApi = nullptr;
    cortel::MD5EncodeProc MD5Encode = nullptr;

    // Any other symbol the library exports; std::runtime_error when it has none of that name.
    void* symbol(const char* name) const;

private:
    void* handle_;
};

// Owns one reference to an API object.
struct ApiRelease {
    void operator()(cortel::IVortaApi* api) const { api->release(); }
};
using ApiRef = std::unique_ptr<cortel::IVortaApi, ApiRelease>;

// Whether the library at `path` is mapped into this process.
bool isLoaded(const char* path);
