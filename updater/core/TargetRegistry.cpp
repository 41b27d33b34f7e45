/*
 * Answers folder lookups by passing key path and value name unchanged to the INI file given at
 * construction.
 */
#include "TargetRegistry.h"

namespace updater {

TargetRegistry::TargetRegistry(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<std::string> TargetRegistry::readString(std::string_view keyPath,
                                                      std::string_view valueName) const {
    return file_.value(keyPath, valueName);
}

} // namespace updater
