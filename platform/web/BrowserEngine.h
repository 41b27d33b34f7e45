#pragma once

// Set-up the browser engine needs before the QApplication exists.

namespace platform::web {

// The scheme of the client's in-page command links ("palumo://2&/").
inline constexpr const char* kCommandScheme = "palumo";

// Prepares the application for pages drawn in software, without an OpenGL
// context. Call once, before the QApplication is created; the engine itself
// loads when the first page is needed.
void prepareBrowserEngine();

} // namespace platform::web
