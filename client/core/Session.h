#pragma once

// Values that describe the running client and its signed-in operator for the
// whole program; they live on the window thread.

#include "Records.h"

#include <cstdint>
#include <filesystem>

namespace client {

inline constexpr std::int32_t STATUS_ONLINE = 1;
inline constexpr std::int32_t STATUS_LEAVE = 2;
// The proxy types handed to IVortaApi::setProxy.
inline constexpr std::int32_t PROXY_SOCKS4 = 1;
inline constexpr std::int32_t PROXY_SOCKS5 = 2;

// The folder of the program file; every file the client reads lies relative
// to it. Set first at start-up.
extern std::filesystem::path AppDir;
// The folder of every file the client writes (kWrittenFiles): AppDir, or the
// user's own folder when AppDir cannot be written (ChooseDataPath). Set right
// after AppDir.
extern std::filesystem::path DataDir;

// The signed-in operator: EprID, UserID and Password as the login dialog
// accepted them; NickName stays empty.
extern TUserInfo SessionUser;
extern std::int32_t CurrentStatus;
// Play notice sounds; loaded from "SysCfg.ini" at login, changed by the settings dialog.
extern bool SoundTipsOn;
// Show sliding notices; loaded and changed like SoundTipsOn.
extern bool TextTipsOn;
// Set at the first accepted login.
extern bool LoggedIn;

} // namespace client
