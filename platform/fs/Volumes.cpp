/*
 * Builds the list of volumes from the mount table, one row at a time. Root and home are entered
 * before the table is opened, so they do not depend on it. Each row is then split, unescaped,
 * normalised and filtered, and lands in a removable or an other list; the two are appended in that
 * order at the end. No state is kept between calls.
 */
#include "Volumes.h"

#include "UserFolders.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <pwd.h>
#include <unistd.h>

namespace platform::fs {

namespace {

namespace stdfs = std::filesystem;

// Kernel, memory and helper file systems: nothing a user keeps files on.
constexpr std::string_view kPseudoTypes[] = {
    "autofs",   "binfmt_misc", "bpf",      "cgroup",  "cgroup2",         "configfs",    "debugfs",
    "devpts",   "devtmpfs",    "efivarfs", "fusectl", "hugetlbfs",       "mqueue",      "nsfs",
    "overlay",  "proc",        "pstore",   "ramfs",   "rpc_pipefs",      "securityfs",  "selinuxfs",
    "squashfs", "sysfs",       "tmpfs",    "tracefs", "fuse.gvfsd-fuse", "fuse.portal", "nfsd"};

// The system's own places, whatever is mounted there.
constexpr std::string_view kSystemPlaces[] = {"/proc", "/sys", "/dev", "/run", "/snap", "/boot/efi"};

// Compares whole path components, not characters: "/dev/shm" is below "/dev", "/devices" is not. A
// path also counts as below itself.
bool below(const stdfs::path& path, const stdfs::path& folder) {
    const auto [end, ignored] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

// The table writes a space, tab, new line and backslash as \040, \011, \012, \134.
std::string unescaped(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto octal = [&](std::size_t at) { return field[at] >= '0' && field[at] <= '7'; };
        // Needs three octal digits after the backslash; otherwise the backslash is kept as it
        // stands. "\040" gives 0 * 64 + 4 * 8 + 0 = 32, a space.
        if (field[i] == '\\' && i + 3 < field.size() && octal(i + 1) && octal(i + 2) && octal(i + 3)) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// An empty result leaves the media folders unset, and then no mount is classed as removable.
std::string userName() {
    if (const char* user = std::getenv("USER"); user && *user) return user;
    if (const passwd* entry = ::getpwuid(::getuid())) return entry->pw_name;
    return {};
}

// An empty path stands for "no home folder", so the other volumes are still listed.
stdfs::path homeFolder() {
    try {
        return userFolder(UserFolder::Home);
    } catch (const std::runtime_error&) {
        return {};
    }
}

} // namespace

std::vector<Volume> listVolumes(const stdfs::path& mountTable) {
    std::vector<Volume> volumes{{"/", VolumeKind::Root, {}, "drive-harddisk"}};
    const stdfs::path home = homeFolder();
    if (!home.empty() && home != "/") volumes.push_back({home, VolumeKind::Home, {}, "user-home"});
    const std::string user = userName();
    std::vector<stdfs::path> mediaFolders;
    if (!user.empty()) mediaFolders = {stdfs::path("/media") / user, stdfs::path("/run/media") / user};

    std::vector<Volume> removable, others;
    std::ifstream table(mountTable);
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string device, place, type;
        // Splitting at blanks is sound only while the fields are still escaped, so unescaping
        // comes afterwards. Rows with fewer than three fields are skipped.
        if (!(fields >> device >> place >> type)) continue;
        const stdfs::path mountPoint = stdfs::path(unescaped(place)).lexically_normal();
        if (!mountPoint.is_absolute() || mountPoint == "/" || mountPoint == home) continue;
        // Decided before the filters below because /run/media/$USER lies under /run, which is a
        // system place; media mounts must bypass both filters.
        const bool media =
            std::any_of(mediaFolders.begin(), mediaFolders.end(), [&](const stdfs::path& folder) {
                // The media folder itself is no medium, only what is mounted inside it.
                return mountPoint != folder && below(mountPoint, folder);
            });
        if (!media) {
            if (std::find(std::begin(kPseudoTypes), std::end(kPseudoTypes), type) != std::end(kPseudoTypes))
                continue;
            if (std::any_of(std::begin(kSystemPlaces), std::end(kSystemPlaces),
                            [&](std::string_view system) { return below(mountPoint, stdfs::path(system)); }))
                continue;
        }
        auto& list = media ? removable : others;
        const auto same = [&](const Volume& v) { return v.mountPoint == mountPoint; };
        // When several rows name one mount point, the first that passes the filters is kept.
        if (std::any_of(list.begin(), list.end(), same)) continue;
        list.push_back({mountPoint, media ? VolumeKind::Removable : VolumeKind::Other,
                        mountPoint.filename().native(), media ? "drive-removable-media" : "drive-harddisk"});
    }
    volumes.insert(volumes.end(), removable.begin(), removable.end());
    volumes.insert(volumes.end(), others.begin(), others.end());
    return volumes;
}

} // namespace platform::fs
