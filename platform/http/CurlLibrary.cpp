#include "CurlLibrary_p.h"

#include "HttpClient.h"

#include <dlfcn.h>

#include <string>

namespace platform::http {

namespace {

// The run-time name of the library the headers describe.
const char* const kLibraryFile = "libcurl.so.4";

template <class Function> void find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    if (!function) throw HttpError(std::string("libcurl has no ") + name, 0);
}

CurlLibrary load() {
    // Never unloaded: transfers may run on other threads until the program ends.
    void* library = ::dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
    if (!library) throw HttpError(std::string("cannot load libcurl: ") + ::dlerror(), 0);
    CurlLibrary curl{};
    decltype(&::curl_global_init) globalInit = nullptr;
    find(library, "curl_global_init", globalInit);
    find(library, "curl_easy_init", curl.easy_init);
    find(library, "curl_easy_setopt", curl.easy_setopt);
    find(library, "curl_easy_getinfo", curl.easy_getinfo);
    find(library, "curl_easy_strerror", curl.easy_strerror);
    find(library, "curl_easy_cleanup", curl.easy_cleanup);
    find(library, "curl_multi_init", curl.multi_init);
    find(library, "curl_multi_add_handle", curl.multi_add_handle);
    find(library, "curl_multi_perform", curl.multi_perform);
    find(library, "curl_multi_info_read", curl.multi_info_read);
    find(library, "curl_multi_poll", curl.multi_poll);
    find(library, "curl_multi_remove_handle", curl.multi_remove_handle);
    find(library, "curl_multi_cleanup", curl.multi_cleanup);
    find(library, "curl_slist_append", curl.slist_append);
    find(library, "curl_slist_free_all", curl.slist_free_all);
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw HttpError("cannot initialise libcurl", 0);
    return curl;
}

} // namespace

const CurlLibrary& curl() {
    // A failed load throws out of the initialisation and is tried again next time.
    static const CurlLibrary library = load();
    return library;
}

} // namespace platform::http
