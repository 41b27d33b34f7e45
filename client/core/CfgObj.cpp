#include "CfgObj.h"

#include "Session.h"
#include "platform/text/Gbk.h"

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace client {

namespace {

constexpr mode_t kOwnerOnly = 0600;

std::filesystem::path createdIfMissing(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly);
    if (fd >= 0)
        ::close(fd);
    else if (errno != EEXIST)
        throw std::system_error(errno, std::generic_category(),
                                "cannot create settings file " + path.string());
    return path;
}

} // namespace

TCfgObj::TCfgObj(std::string_view fileName)
    : fileName_(fileName), ini_(createdIfMissing(AppDir / fileName), kOwnerOnly) {}

std::string TCfgObj::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    return ini_.readString(section, key, def);
}

void TCfgObj::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    ini_.writeString(section, key, value);
}

int TCfgObj::ReadInteger(std::string_view section, std::string_view key, int def) const {
    return ini_.readInteger(section, key, def);
}

bool TCfgObj::ReadBool(std::string_view section, std::string_view key, bool def) const {
    return ini_.readBool(section, key, def);
}

void TCfgObj::WriteBool(std::string_view section, std::string_view key, bool value) {
    ini_.writeBool(section, key, value);
}

void TCfgObj::checkFile(std::string_view keyFile) const {
    if (!platform::text::equalsNoCase(keyFile, fileName_))
        throw std::logic_error("key of " + std::string(keyFile) + " read from " + fileName_);
}

bool TCfgObj::Read(const cfg::Key<bool>& key) const {
    checkFile(key.file);
    return ReadBool(key.section, key.name, key.def);
}

int TCfgObj::Read(const cfg::Key<int>& key) const {
    checkFile(key.file);
    return ReadInteger(key.section, key.name, key.def);
}

std::string TCfgObj::Read(const cfg::Key<std::string_view>& key) const {
    checkFile(key.file);
    return ReadString(key.section, key.name, key.def);
}

std::string TCfgObj::Read(const cfg::PathKey& key) const {
    checkFile(key.file);
    std::string def = platform::text::utf8ToGbk((AppDir / key.defUnderAppDir).string());
    return ReadString(key.section, key.name, def);
}

} // namespace client
