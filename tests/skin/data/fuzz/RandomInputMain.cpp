// Drives a fuzz target without libFuzzer: with --minutes N [--seed S] it
// feeds seeded random inputs for N minutes, each written first to
// "last-input" in the working folder so the one that crashes is left
// behind; given files instead, it replays them.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr std::size_t kMaxInput = 512;

void run(const std::vector<std::uint8_t>& bytes) {
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

void replay(const std::filesystem::path& file) {
    // A file that cannot be opened reads as empty, so the target then runs on zero bytes.
    std::ifstream in(file, std::ios::binary);
    std::printf("%s\n", file.string().c_str());
    run({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

int fuzz(double minutes, unsigned seed) {
    // All lengths and bytes come from this one generator, so a seed repeats the same sequence of
    // inputs; the time allowed only decides how many are reached.
    std::mt19937 random(seed);
    // ratio<60> makes the unit a minute, so 0.5 means 30 seconds.
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::duration<double, std::ratio<60>>(minutes);
    long inputs = 0;
    std::vector<std::uint8_t> bytes;
    // Checked between inputs only, so a slow input can run past the end time.
    while (std::chrono::steady_clock::now() < end) {
        // The + 1 lets the length reach kMaxInput itself: 0 to 512 bytes.
        bytes.resize(random() % (kMaxInput + 1));
        for (std::uint8_t& b : bytes)
            b = static_cast<std::uint8_t>(random());
        // The temporary stream is closed at the end of this statement, so the bytes are handed to
        // the system before run starts and outlast a crash there.
        std::ofstream("last-input", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        run(bytes);
        ++inputs;
    }
    std::printf("%ld inputs in %g minutes from seed %u, no fault\n", inputs, minutes, seed);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--minutes") {
        if (args.size() != 2 && !(args.size() == 4 && args[2] == "--seed")) {
            std::fprintf(stderr, "usage: %s --minutes N [--seed S] | FILE...\n", argv[0]);
            return 2;
        }
        return fuzz(std::atof(args[1].c_str()),
                    args.size() == 4 ? std::stoul(args[3]) : std::random_device()());
    }
    for (const std::string& arg : args) {
        if (std::filesystem::is_directory(arg)) {
            // Takes the regular files directly in the folder and does not go into its subfolders.
            for (const auto& entry : std::filesystem::directory_iterator(arg))
                if (entry.is_regular_file()) replay(entry.path());
        } else {
            replay(arg);
        }
    }
    return 0;
}
