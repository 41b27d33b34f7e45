// Writes the default skin into the folder given on the command line.

#include "DefaultSkin.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: skingen <skin folder>\n");
        return 2;
    }
    try {
        skingen::SkinWriter writer;
        skingen::BuildDefaultSkin(writer);
        writer.save(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skingen: %s\n", e.what());
        return 1;
    }
    return 0;
}
