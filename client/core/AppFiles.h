#pragma once

// The program folder, what the client reads beside it, and the folder of the
// files it writes.

#include "CfgKeys.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace client {

// The files beside the program, under their names on this system.
inline constexpr std::string_view kCommonDatabaseFile = "Database/common.db";

// Every file the client writes; they lie in DataDir (Session.h).
inline constexpr std::array<std::string_view, 4> kWrittenFiles = {cfg::SysCfgFile, cfg::LoginCfgFile,
                                                                  cfg::ServerCfgFile, kCommonDatabaseFile};

// The folder of the program file, with a trailing separator.
std::filesystem::path GetAppPath();

// True when a file can be created in `folder`. Tried with a file of a unique
// name, removed at once: the permission bits say nothing for root, nor for a
// read-only mount or a network share.
bool CanWriteIn(const std::filesystem::path& folder);

// The user's own folder for the written files, "Vexa_Qorn" under
// $XDG_CONFIG_HOME (default ~/.config), with a trailing separator.
std::filesystem::path GetUserDataPath();

// The folder the client writes its files to: `appDir` when it can be written
// (a system-wide install cannot), else GetUserDataPath(). That folder is made
// on first use and receives copies of the written files the program folder
// holds; once it exists nothing is copied into it again. Throws when the
// user's folder cannot be named or made.
std::filesystem::path ChooseDataPath(const std::filesystem::path& appDir);

// Size of the file in bytes; std::system_error when it cannot be opened.
std::int64_t GetFileSizeBytes(const std::filesystem::path& file);

// Names (GBK) of the plain sub-folders of `folder`, in name order; hidden
// folders, links and entries that cannot be read are left out, and a folder
// that cannot be read gives none.
std::vector<std::string> ListSubDirs(const std::filesystem::path& folder);

} // namespace client
