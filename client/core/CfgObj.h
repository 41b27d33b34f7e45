#pragma once

// One short-lived access to a settings file of the client. The files
// hold a remembered password, so a file this object creates is readable by
// its owner only.

#include "CfgKeys.h"
#include "platform/ini/IniFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace client {

class TCfgObj {
public:
    // The file is DataDir / fileName; a missing file is created empty.
    // platform::ini::IniError (a std::system_error) when it cannot be created.
    explicit TCfgObj(std::string_view fileName);

    const std::string& FileName() const { return fileName_; }
    const std::filesystem::path& FullPath() const { return ini_.path(); }

    std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    // A value that is not a number gives `def`.
    int ReadInteger(std::string_view section, std::string_view key, int def) const;
    // Stored as "1" or "0"; any non-zero number reads as true.
    bool ReadBool(std::string_view section, std::string_view key, bool def) const;
    void WriteBool(std::string_view section, std::string_view key, bool value);

    // A key of this file read with its own default.
    bool Read(const cfg::Key<bool>& key) const;
    int Read(const cfg::Key<int>& key) const;
    std::string Read(const cfg::Key<std::string_view>& key) const;
    std::string Read(const cfg::PathKey& key) const;

private:
    void checkFile(std::string_view keyFile) const;

    std::string fileName_;
    platform::ini::IniFile ini_;
};

} // namespace client
