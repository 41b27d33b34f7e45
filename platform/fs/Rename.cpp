/*
 * Renames through renameat2 with RENAME_NOREPLACE, so the kernel checks the new name and renames
 * in one step; a separate check beforehand would leave a gap.
 */
#include "Rename.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include <fcntl.h>

namespace platform::fs {

void renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    throw std::system_error(errno, std::generic_category(),
                            "cannot rename \"" + from.string() + "\" to \"" + to.string() + "\"");
}

} // namespace platform::fs
