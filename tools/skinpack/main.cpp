// Packs a skin folder into the stored skin package (the zlib block a
// program carries) and writes the block to a file.

#include "skin/data/TskCompressedStoredSkin.h"

#include <cstdio>
#include <exception>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: skinpack <skin.ini> <package file>\n");
        return 2;
    }
    try {
        skin::TskCompressedStoredSkin stored;
        if (!stored.PackSkinFile(argv[1])) {
            std::fprintf(stderr, "skinpack: %s is no skin description\n", argv[1]);
            return 1;
        }
        const auto& block = stored.CompressedData();
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "skinpack: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skinpack: %s\n", e.what());
        return 1;
    }
    return 0;
}
