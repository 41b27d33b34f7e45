// Writes the pictures and sounds the client reads from its program folder
// into the folder given on the command line.

#include "Chimes.h"
#include "Gif.h"
#include "Icons.h"
#include "Wav.h"

#include "platform/files/ReplaceFile.h"
#include "platform/gfx/Jpeg.h"

#include <cstdio>
#include <exception>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using programfiles::kSampleRate;

// The bytes are complete before this is called, so an encoder that throws leaves the existing file
// as it was. Parent folders are created as needed, which lets the target folder start out empty or
// absent.
void write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    platform::files::replaceFile(file, bytes);
}

} // namespace

int main(int argc, char** argv) {
    // argv[0] counts too, so 2 means exactly one argument. Wrong usage ends with 2 and a failure
    // while encoding or writing with 1, so a calling script can tell them apart.
    if (argc != 2) {
        std::fprintf(stderr, "usage: programfiles <program folder>\n");
        return 2;
    }
    try {
        const fs::path folder = argv[1];
        // The files are written one by one; if a later one fails, the earlier ones stay.
        write(folder / "img" / "cus.gif", programfiles::encodeGif(programfiles::VisitorIcon()));
        write(folder / "img" / "me.gif", programfiles::encodeGif(programfiles::OperatorIcon()));
        write(folder / "img" / "info.jpg", platform::gfx::encodeJpeg(programfiles::InfoIcon(), 95));
        write(folder / "Sound" / "online.wav",
              programfiles::encodeWav(programfiles::ArrivalChime(), kSampleRate));
        write(folder / "Sound" / "msg.wav",
              programfiles::encodeWav(programfiles::MessageChime(), kSampleRate));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "programfiles: %s\n", e.what());
        return 1;
    }
    return 0;
}
