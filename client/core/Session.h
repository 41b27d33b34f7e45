#pragma once

// Values that describe the running client for the whole program; they live
// on the window thread.

#include <filesystem>

namespace client {

// The folder of the program file; every file of the client lies relative to
// it. Set first at start-up.
extern std::filesystem::path AppDir;

// Play notice sounds; loaded from "SysCfg.ini" at login, changed by the settings dialog.
extern bool SoundTipsOn;

} // namespace client
