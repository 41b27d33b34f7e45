/*
 * Gives access to one settings file, either by section and key name or through the typed keys.
 * Each typed Read first passes checkFile and then calls the matching plain reader with the key's
 * own default. The path is built from DataDir in the constructor, so DataDir has to be set before
 * an object is made.
 */
#include "CfgObj.h"

#include "Session.h"
#include "platform/text/Gbk.h"

#include <stdexcept>

namespace client {

namespace {

// The files hold a remembered password: owner only after every write, also
// when the file was readable by others before.
constexpr mode_t kOwnerOnly = 0600;

} // namespace

TCfgObj::TCfgObj(std::string_view fileName)
    : fileName_(fileName), ini_(DataDir / fileName, kOwnerOnly, platform::files::ModeRule::Always) {
    ini_.createIfMissing();
}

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

// Reading a key from the wrong file could quietly yield its default, so a mismatch throws instead:
// LoginEprID read through an object for SysCfg.ini ends here.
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
    // This default depends on AppDir and is built at run time, in GBK like the stored texts. With
    // AppDir /opt/x/, NewMsgSound falls back to /opt/x/Sound/msg.wav.
    std::string def = platform::text::utf8ToGbk((AppDir / key.defUnderAppDir).string());
    return ReadString(key.section, key.name, def);
}

} // namespace client
