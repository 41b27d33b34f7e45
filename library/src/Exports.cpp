// The library's two entry points.

#include "Cortel.h"
#include "api/hash/TMd5Digest.h"
#include "library/src/Boundary.h"
#include "library/src/LibrarySettings.h"
#include "library/src/TLibraryApi.h"

#include <cstring>

extern "C" void NewVortaApi(cortel::IVortaApi** api) {
    if (!api) return;
    // Saved before *api is overwritten. The old object is released even when creation fails and
    // *api becomes null.
    cortel::IVortaApi* previous = *api;
    *api = cortel::guarded<cortel::IVortaApi*>(nullptr, [] {
        auto* created = new cortel::TLibraryApi(cortel::librarySettings());
        // This is the reference the caller owns.
        created->addRef();
        return created;
    });
    if (previous) cortel::guarded([previous] { previous->release(); });
}

extern "C" void MD5Encode(char* result, const char* input) {
    if (!result) return;
    cortel::guarded([&] {
        // Leaves an empty string behind if the hashing throws.
        result[0] = '\0';
        std::string hex = api::TMd5Digest().MD5Hex(cortel::textArg(input));
        // Copies 33 bytes, the 32 digits and the NUL.
        std::memcpy(result, hex.c_str(), cortel::kMd5HexSize);
    });
}
