#include "PlanScript.h"

#include "platform/text/Gbk.h"

#include <cstdio>
#include <stdexcept>

namespace updater {

namespace {

// The temporary name a replacement is copied to, beside its target so the
// final rename stays on one file system.
std::filesystem::path besideTarget(const ReplaceFile& step) {
    return step.target.parent_path() / ("." + step.download.filename().string() + ".new");
}

std::string octal(mode_t mode) {
    char text[16];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

struct StepWriter {
    std::string& out;

    void operator()(const MakeDir& step) const { out += "mkdir -p " + shellQuote(step.dir) + " || exit 1\n"; }
    void operator()(const ReplaceFile& step) const {
        std::string temp = shellQuote(besideTarget(step));
        out += "cp " + shellQuote(step.download) + " " + temp;
        if (step.mode) out += " && chmod " + octal(*step.mode) + " " + temp;
        out += " && mv -f " + temp + " " + shellQuote(step.target) + " || exit 1\n";
    }
    // A program's own exit status does not undo what is already in place.
    void operator()(const RunFile& step) const { out += shellQuote(step.target) + "\n"; }
    // Only files are deleted; a folder is left alone instead of failing the
    // whole update at every start.
    void operator()(const DeleteFile& step) const {
        std::string target = shellQuote(step.target);
        out += "[ -d " + target + " ] || rm -f " + target + " || exit 1\n";
    }
};

} // namespace

std::string shellQuote(const std::filesystem::path& path) {
    std::string text = path.string();
    // The shell drops a NUL and reads some other control bytes its own way:
    // the script would not name the file that was checked.
    if (platform::text::holdsControlByte(text))
        throw std::invalid_argument("a control byte in a path for the script");
    if (path.is_relative()) text = "./" + text;
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string renderScript(const UpdatePlan& plan) {
    std::string out = "#!/bin/sh\n"
                      "# Puts the downloaded update in place once the client has ended.\n"
                      "cd " +
                      shellQuote(plan.baseDir) + " || exit 1\n";
    StepWriter writer{out};
    for (const PlanStep& step : plan.steps)
        std::visit(writer, step);
    for (const CommitFile& commit : plan.commits)
        out += "mv -f " + shellQuote(commit.staged) + " " + shellQuote(commit.target) + " || exit 1\n";
    out += "rm -rf " + shellQuote(plan.tempDir) + "\n";
    out += "rm -f " + shellQuote(plan.script) + "\n";
    return out;
}

} // namespace updater
