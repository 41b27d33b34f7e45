/*
 * Encodes a bitmap as JPEG in memory with libjpeg and hands the bytes on to be written to a file.
 * encodeJpeg checks its arguments, owns the buffers and installs the error handlers, then compress
 * makes the library calls that feed the rows. An error inside the library jumps back into
 * compress, which returns false, and encodeJpeg turns that into an exception carrying the
 * formatted message.
 */
#include "Jpeg.h"

#include "platform/files/ReplaceFile.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace platform::gfx {

namespace {

// The library's default error handler ends the process; ours jumps back.
struct ErrorTrap {
    // Must stay the first member: onError gets only the address of this manager and casts it to
    // the whole ErrorTrap.
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char text[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr info) {
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    (*info->err->format_message)(info, trap->text);
    // The library requires that error_exit does not return.
    std::longjmp(trap->back, 1);
}

void onMessage(j_common_ptr) {}

// Runs the encoder without C++ objects that need destructors between the
// setjmp and a possible longjmp: the row buffer and output live outside.
bool compress(jpeg_compress_struct& info, ErrorTrap& trap, const Bitmap& bitmap, int quality,
              std::vector<JSAMPLE>& row, unsigned char*& out, unsigned long& outSize) {
    // Set before the first library call, as any of them may end in onError.
    if (setjmp(trap.back)) return false;
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &out, &outSize);
    info.image_width = static_cast<JDIMENSION>(bitmap.width());
    info.image_height = static_cast<JDIMENSION>(bitmap.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Reads in_color_space to choose the file's colour space, and resets the quality, so it goes
    // between the two.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const Pixel* source = bitmap.row(static_cast<int>(info.next_scanline));
        for (int x = 0; x < bitmap.width(); ++x) {
            // A pixel 0x336699 becomes the bytes 33, 66, 99 in hex, the order JCS_RGB expects.
            row[3 * x] = static_cast<JSAMPLE>((source[x] >> 16) & 0xFF);
            row[3 * x + 1] = static_cast<JSAMPLE>((source[x] >> 8) & 0xFF);
            row[3 * x + 2] = static_cast<JSAMPLE>(source[x] & 0xFF);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

} // namespace

std::string encodeJpeg(const Bitmap& bitmap, int quality) {
    if (bitmap.isEmpty()) throw std::runtime_error("cannot write an empty bitmap as JPEG");
    if (quality < 1 || quality > 100) throw std::invalid_argument("JPEG quality must be 1 to 100");
    jpeg_compress_struct info{};
    ErrorTrap trap{};
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = onError;
    trap.manager.output_message = onMessage;
    std::vector<JSAMPLE> row(static_cast<std::size_t>(bitmap.width()) * 3);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    const bool done = compress(info, trap, bitmap, quality, row, out, outSize);
    jpeg_destroy_compress(&info);
    // jpeg_mem_dest allocates with malloc, so the buffer goes back through free, even if building
    // the string throws.
    std::unique_ptr<unsigned char, decltype(&std::free)> owned(out, &std::free);
    if (!done) throw std::runtime_error(std::string("JPEG encoder: ") + trap.text);
    return std::string(reinterpret_cast<const char*>(out), outSize);
}

void writeJpeg(const Bitmap& bitmap, const std::filesystem::path& file, int quality) {
    // Encoding finishes first, so a failure there leaves the file untouched.
    files::replaceFile(file, encodeJpeg(bitmap, quality));
}

} // namespace platform::gfx
