/*
 * Checks for a newer release and prepares it without touching the installed files. Execute()
 * fetches the description the local INI points to, ProcessRemoteIni() picks the sections newer
 * than the recorded ones and downloads their files, and finish() either records the new version at
 * once or stages it and writes a script. The steps hand their results on through members such as
 * installed_, nextRedirect_ and plan_, so the order in Execute() matters: the installed versions
 * are loaded before sections are compared, and finish() relies on the plan and remote version set
 * before it.
 */
#include "TAutoUpgrader.h"

#include "PlanScript.h"
#include "UpdaterFiles.h"
#include "Version.h"
#include "platform/proc/ProgramNames.h"

#include "platform/files/ReplaceFile.h"
#include "platform/ini/IniFile.h"
#include "platform/paths/InsideFolder.h"
#include "platform/text/Gbk.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace updater {

namespace fs = std::filesystem;
using platform::ini::IniFile;

namespace {

constexpr const char* kGlobal = "Global";

// The search resumes behind the inserted text, so a replacement that holds `from` itself is not
// expanded again. `from` must not be empty, or the loop would not end.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

fs::path nativePath(std::string_view gbk) {
    return fs::path(platform::text::gbkToUtf8(gbk));
}

// Follows links. A failed stat gives nullopt, which later leaves the chmod out of the script.
std::optional<mode_t> permissionBits(const fs::path& file) {
    struct stat st;
    if (::stat(file.c_str(), &st) != 0) return std::nullopt;
    return st.st_mode & 07777;
}

// An empty file gives an empty string: inserting no characters marks `content` as failed, not
// `in`, so the check still catches a file that could not be opened.
std::string readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return content.str();
}

} // namespace

// Appending "" gives baseDir_ a trailing separator, which the text join in ResolveTarget() depends
// on. Members initialise in the order the class declares them, and http_ reads downloads_, so
// downloads_ must stay declared before it.
TAutoUpgrader::TAutoUpgrader(fs::path baseDir, fs::path tempDir, DownloadSettings downloads, WallClock clock)
    : baseDir_(std::move(baseDir) / ""), tempDir_(std::move(tempDir)), downloads_(std::move(downloads)),
      http_(downloads_.timeouts, downloads_.trust), tempNames_(tempDir_, std::move(clock)),
      registry_(baseDir_ / kRegistryFile) {}

bool TAutoUpgrader::Execute(const fs::path& localIni) {
    try {
        std::string name = localIni.filename().string();
        remoteFile_ = localIni.parent_path() / (kRemotePrefix + name);
        lastFile_ = localIni.parent_path() / (kLastPrefix + name);
        // Needs remoteFile_ and lastFile_ set, since it checks them too.
        if (!ownFilesInside(localIni)) return false;
        loadInstalledVersions();

        IniFile local(localIni);
        // A missing or unreadable version counts as 0, so a release with a version above 0 is
        // newer.
        double localVersion = parseVersion(local.readString(kGlobal, "Version", "0")).value_or(0);
        std::string url = local.readString(kGlobal, "IniFileUrl", "");
        if (url.empty()) return false;
        // Nothing is applied from a description that did not arrive whole.
        if (!Download(url, remoteFile_, Payload::Description)) return false;
        bool ok = ProcessRemoteIni(remoteFile_, localVersion);
        // Runs even when the release was not newer or failed, and before finish(), which copies
        // the local description: a new address must already be in it, or the commit would put the
        // old one back.
        followRedirect(local, url);
        if (ok) finish(localIni);
        return ok;
    } catch (const std::exception&) {
        return false;
    }
}

bool TAutoUpgrader::ownFilesInside(const fs::path& localIni) const {
    for (const fs::path& own :
         {localIni, remoteFile_, lastFile_, tempDir_, baseDir_ / platform::proc::kUpdateScript}) {
        // Not even a link inside the folder: what is written or run through
        // it could change under the check.
        std::error_code ec;
        // symlink_status looks at the link itself; a file that does not exist yet is not a link
        // and passes this test.
        if (fs::is_symlink(fs::symlink_status(own, ec))) return false;
        if (!platform::paths::resolveInside(baseDir_, own)) return false;
    }
    return true;
}

void TAutoUpgrader::loadInstalledVersions() {
    // Without a copy from an earlier update the dictionary stays empty and a lookup answers "0",
    // so sections with a version above 0 count as changed.
    if (!fs::exists(lastFile_)) return;
    IniFile last(lastFile_);
    for (const std::string& section : last.sections())
        installed_.SetValue(section, last.readString(section, "Version", "0"));
}

// Works in two passes: the first selects and downloads, the second plans. A failed download
// returns before a single step is planned.
bool TAutoUpgrader::ProcessRemoteIni(const fs::path& remoteIni, double localVersion) {
    entries_.clear();
    plan_ = {baseDir_, tempDir_, baseDir_ / platform::proc::kUpdateScript, {}, {}};
    IniFile remote(remoteIni);
    remoteVersion_ = parseVersion(remote.readString(kGlobal, "Version", "0")).value_or(0);
    std::string baseUrl = remote.readString(kGlobal, "BaseUrl", "");
    nextRedirect_ = remote.readString(kGlobal, "NextRedirect", "");
    // Equal versions end here too. nextRedirect_ is already read by now, so a redirect works
    // without a new release.
    if (!(localVersion < remoteVersion_)) return false;

    for (const std::string& section : remote.sections()) {
        std::string updateType = platform::text::asciiUpper(remote.readString(section, "UpdateType", ""));
        if (updateType.empty()) continue;
        std::optional<double> version = parseVersion(remote.readString(section, "Version", "1"));
        std::optional<double> installed = parseVersion(installed_.GetValue(section));
        // An unreadable version rejects the whole release, not just its section.
        if (!version || !installed) return false;
        if (!(*version > *installed)) continue;
        std::string url = replaceAll(remote.readString(section, "TargetUrl", ""), "%BaseUrl%", baseUrl);
        if (platform::text::holdsControlByte(section) || platform::text::holdsControlByte(url)) continue;
        std::optional<fs::path> target = ResolveTarget(
            remote.readString(section, "TargetDirType", ""), remote.readString(section, "TargetDirKey", ""),
            remote.readString(section, "TargetDir", ""), remote.readString(section, "TargetPath", ""));
        if (!target) continue;
        fs::path temp = MakeTempName(*target);
        // Only "OVER" fetches a file; for other types the name is just reserved and nothing is
        // created.
        if (updateType == "OVER" && !Download(url, temp, Payload::File)) return false;
        entries_.push_back({*target, temp, updateType});
    }

    // Steps keep the order of the sections, so a "RUN" listed after an "OVER" starts the file
    // already replaced. An unknown type adds no step.
    for (const Entry& entry : entries_) {
        if (entry.updateType == "OVER") {
            for (PlanStep& step : MakeCopyCommand(entry.temp, entry.target))
                plan_.steps.push_back(std::move(step));
        } else if (entry.updateType == "RUN") {
            plan_.steps.push_back(RunFile{entry.target});
        } else if (entry.updateType == "DEL") {
            plan_.steps.push_back(DeleteFile{entry.target});
        }
    }
    return true;
}

std::optional<fs::path> TAutoUpgrader::ResolveTarget(std::string_view dirType, std::string_view dirKey,
                                                     std::string_view dir, std::string_view path) const {
    using platform::text::holdsControlByte;
    if (holdsControlByte(dirKey) || holdsControlByte(dir) || holdsControlByte(path)) return std::nullopt;
    std::string type = platform::text::asciiUpper(dirType);
    fs::path target;
    if (type == "REL") {
        // Joined as text: a leading separator in the description must not
        // leave the folder, and neither may ".." or a link.
        return platform::paths::resolveInside(
            baseDir_, baseDir_.string() + nativePath(replaceAll(std::string(path), "\\", "/")).string());
    } else if (type == "REG") {
        // For "REG", `dir` names the value whose data replaces %TargetDir%: with the data
        // "/opt/x", "%TargetDir%/a.dat" becomes "/opt/x/a.dat". The data comes from another file,
        // so it gets its own control byte check.
        std::optional<std::string> folder = registry_.readString(dirKey, dir);
        if (!folder) return std::nullopt;
        if (holdsControlByte(*folder)) return std::nullopt;
        target = nativePath(replaceAll(replaceAll(std::string(path), "\\", "/"), "%TargetDir%", *folder));
    } else {
        target = nativePath(path);
    }
    // The script runs in the program folder, so that is what a relative path means.
    return target.is_relative() ? baseDir_ / target : target;
}

fs::path TAutoUpgrader::MakeTempName(const fs::path& path) {
    return tempNames_.next(path);
}

// Only HttpError becomes false; other exceptions pass through to the caller.
bool TAutoUpgrader::DownloadFile(const platform::http::HttpClient& http, const std::string& url,
                                 const fs::path& file, std::uint64_t maxBytes) {
    try {
        http.getToFile(url, file, maxBytes);
        return true;
    } catch (const platform::http::HttpError&) {
        return false;
    }
}

bool TAutoUpgrader::Download(const std::string& url, const fs::path& file, Payload payload) {
    std::uint64_t limit = downloads_.descriptionLimit;
    if (payload == Payload::File) {
        std::error_code ec;
        // Measured anew for each file, so earlier downloads are counted: with 300 MB free the
        // limit is 300 MB, although fileLimit is larger. If the space cannot be read, nothing is
        // requested.
        fs::space_info space = fs::space(file.parent_path(), ec);
        if (ec) return false;
        limit = std::min<std::uint64_t>(downloads_.fileLimit, space.available);
    }
    return DownloadFile(http_, url, file, limit);
}

std::vector<PlanStep> TAutoUpgrader::MakeCopyCommand(const fs::path& temp, const fs::path& target) {
    std::vector<PlanStep> steps = MakeDirCommands(target.parent_path());
    // The mode is read now, while the old file is still there to give it.
    steps.push_back(ReplaceFile{temp, target, permissionBits(target)});
    return steps;
}

// With only /opt/app present, /opt/app/a/b gives steps for /opt/app/a and then /opt/app/a/b.
// Nothing is created here, so two files for one new folder both plan it; the script's mkdir -p
// accepts the repeat.
std::vector<PlanStep> TAutoUpgrader::MakeDirCommands(const fs::path& dir) {
    std::vector<PlanStep> steps;
    if (dir.empty() || fs::is_directory(dir)) return steps;
    fs::path prefix;
    for (const fs::path& part : dir) {
        prefix /= part;
        // A trailing separator yields an empty last part, which would plan the same folder twice.
        if (!part.empty() && !fs::is_directory(prefix)) steps.push_back(MakeDir{prefix});
    }
    return steps;
}

void TAutoUpgrader::followRedirect(IniFile& local, const std::string& url) {
    std::string next = nextRedirect_;
    // Text of blanks only gives npos here, which erases it all; below, npos + 1 wraps to 0, which
    // is valid on the empty string.
    next.erase(0, next.find_first_not_of(" \t"));
    next.erase(next.find_last_not_of(" \t") + 1);
    if (next.empty() || next == url || platform::text::holdsControlByte(next)) return;
    try {
        // The address is recorded only after a description could be fetched from it. The fetched
        // copy is not read; the next run downloads it again.
        if (Download(next, MakeTempName(local.path()), Payload::Description))
            local.writeString(kGlobal, "IniFileUrl", next);
    } catch (const std::exception&) {
        // A redirect that cannot be recorded now is tried again next time.
    }
}

void TAutoUpgrader::finish(const fs::path& localIni) {
    std::string version = formatVersion(remoteVersion_);
    std::string description = readWhole(remoteFile_);
    // A newer release may change no file; then no script is needed.
    if (plan_.steps.empty()) {
        // The copy first, the release version last: a kill in between leaves
        // the old release beside the new copy, which the next check completes
        // without fetching a file.
        platform::files::replaceFile(lastFile_, description);
        IniFile(localIni).writeString(kGlobal, "Version", version);
        return;
    }
    fs::path stagedLast = MakeTempName(lastFile_);
    platform::files::replaceFile(stagedLast, description);
    fs::path stagedLocal = MakeTempName(localIni);
    // Starting from a full copy keeps the other local settings; only Version differs.
    platform::files::replaceFile(stagedLocal, readWhole(localIni));
    IniFile(stagedLocal).writeString(kGlobal, "Version", version);
    // In the same order as above.
    plan_.commits = {{stagedLast, lastFile_}, {stagedLocal, localIni}};
    // Written last, after the staged files exist and plan_.commits is filled, because the script
    // moves those files into place.
    platform::files::replaceFile(plan_.script, renderScript(plan_));
}

} // namespace updater
