/*
 * Tests the in-memory Bitmap and the reading and writing of BMP files. buildBmp assembles file
 * bytes from a BmpLayout, so the reader is fed files that the project's own writer did not make,
 * among them broken ones; expectPicture then compares the decoded pixels. The writer is held to an
 * exact byte sequence, and the last test goes through files on disk.
 */
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Bmp.h"

#include "tests/support/temp_dir/TempDirTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>

using namespace platform::gfx;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, the byte order of BMP files. Bits above the lower 16 are dropped.
void put16(Bytes& b, std::uint32_t v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// A bitmap file as other writers make it: header, optional masks, palette, rows as given.
struct BmpLayout {
    std::uint32_t headerSize = 40;
    int width = 3;
    int height = 2; // negative: top-down
    int bits = 24;
    std::uint32_t compression = 0;
    std::vector<std::uint32_t> masks = {};   // bit-field masks after a 40-byte header
    std::vector<std::uint32_t> palette = {}; // 0x00RRGGBB entries
    std::uint32_t colorsUsed = 0;
    std::vector<Bytes> rows = {}; // file order, padded by the caller
};

// Lays out file header, info header, masks, palette and rows in that order. Nothing is checked, so
// a layout can contradict itself; the rejection test relies on that.
Bytes buildBmp(const BmpLayout& s) {
    Bytes body;
    put32(body, s.headerSize);
    // The 12-byte core header has 16-bit width and height and ends after the bit depth: 4 + 2 + 2
    // + 2 + 2 bytes.
    if (s.headerSize == 12) {
        put16(body, s.width);
        put16(body, s.height);
        put16(body, 1);
        put16(body, s.bits);
    } else {
        put32(body, s.width);
        // A negative height goes out as its two's complement; -2 becomes 0xFFFFFFFE.
        put32(body, static_cast<std::uint32_t>(s.height));
        put16(body, 1);
        put16(body, s.bits);
        put32(body, s.compression);
        // Image size and the two resolutions, all left at zero.
        put32(body, 0);
        put32(body, 0);
        put32(body, 0);
        put32(body, s.colorsUsed);
        put32(body, 0);
        // The fields above fill exactly 40 bytes, so this adds zeros only for a larger header
        // size.
        body.resize(s.headerSize, 0);
    }
    for (auto m : s.masks)
        put32(body, m);
    // Entries are stored blue, green, red. A fourth, zero byte follows, except after the core
    // header, whose entries are three bytes long.
    for (auto c : s.palette) {
        body.push_back(c & 0xFF);
        body.push_back((c >> 8) & 0xFF);
        body.push_back((c >> 16) & 0xFF);
        if (s.headerSize != 12) body.push_back(0);
    }
    // Taken before the rows are appended, so it points at the first pixel byte. A plain 24-bit
    // file gives 14 + 40 = 54.
    std::uint32_t offset = 14 + static_cast<std::uint32_t>(body.size());
    for (const auto& r : s.rows)
        body.insert(body.end(), r.begin(), r.end());
    Bytes file;
    // Low byte first, this word becomes the letters B and M.
    put16(file, 0x4D42);
    put32(file, 14 + static_cast<std::uint32_t>(body.size()));
    put32(file, 0);
    put32(file, offset);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// Rows of the expected 3x2 picture, top row first, as $BBGGRR.
constexpr Color kRed = rgb(255, 0, 0), kGreen = rgb(0, 255, 0), kBlue = rgb(0, 0, 255), kGrey = rgb(9, 8, 7);

// The array's size is part of the parameter type, so only a 2 by 3 table compiles. The size
// assertions return early and keep the loop inside the bitmap.
void expectPicture(const Bitmap& b, const Color (&want)[2][3]) {
    ASSERT_EQ(b.width(), 3);
    ASSERT_EQ(b.height(), 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(b.pixel(x, y), want[y][x]) << x << "," << y;
}

} // namespace

TEST(Bitmap, PixelsAreOpaqueBgrxWordsAndColoursAreBbggrr) {
    Bitmap b(2, 1);
    EXPECT_EQ(b.pixel(1, 0), clBlack);
    b.setPixel(0, 0, rgb(1, 2, 3));
    b.setPixel(1, 0, clBtnFace); // system colours resolve through the fixed table
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(b.row(0));
    // In memory the lowest byte is blue: rgb(1, 2, 3) is stored as 3, 2, 1, then the opaque 0xFF.
    EXPECT_EQ((Bytes{bytes, bytes + 4}), (Bytes{3, 2, 1, 0xFF}));
    EXPECT_EQ(b.pixel(0, 0), rgb(1, 2, 3));
    EXPECT_EQ(b.pixel(1, 0), colorToRGB(clBtnFace));
    // One zero side is enough to make a bitmap empty.
    EXPECT_TRUE(Bitmap(0, 5).isEmpty());
}

TEST(Bitmap, CopiesMovesAndEquality) {
    Bitmap a(3, 2);
    a.setPixel(2, 1, kRed);
    Bitmap copy = a;
    EXPECT_EQ(copy, a);
    copy.setPixel(0, 0, kGreen);
    EXPECT_NE(copy, a); // copies do not share pixels
    EXPECT_EQ(a.pixel(0, 0), clBlack);
    // The top byte is no colour.
    copy = a;
    // Clears the top byte of the red pixel at (2, 1). Equality must look at the colour bytes
    // alone.
    copy.row(1)[2] &= 0x00FFFFFF;
    EXPECT_EQ(copy, a);
    EXPECT_NE(a, Bitmap(2, 3)); // same pixel count, other shape

    Bitmap moved = std::move(a);
    EXPECT_EQ(moved.pixel(2, 1), kRed);
    EXPECT_TRUE(a.isEmpty()); // NOLINT(bugprone-use-after-move): a moved-from bitmap is empty
    EXPECT_EQ(a.width(), 0);
    EXPECT_EQ(a, Bitmap());
    // The one pixel left is expected to be black, the state of a new bitmap.
    moved.setSize(1, 1);
    EXPECT_EQ(moved.pixel(0, 0), clBlack); // resizing does not keep the contents
}

TEST(Bmp, ReadsEveryDepthWeSupport) {
    // Top row: red green blue; bottom row: grey red green.
    const Color want[2][3] = {{kRed, kGreen, kBlue}, {kGrey, kRed, kGreen}};
    const std::vector<std::uint32_t> pal = {0xFF0000, 0x00FF00, 0x0000FF, 0x090807};
    std::vector<std::uint32_t> fullPal = pal;
    // With colorsUsed at 0 an 8-bit file has all 256 entries. The rows use indexes 0 to 3 only, so
    // the filler colour would show up in the picture if an index were read wrongly.
    fullPal.resize(256, 0x123456);
    // Rows are given in file order, so the bottom row comes first unless the height is negative.
    // Each is padded to a multiple of four bytes: three 24-bit pixels take 9 and are filled to 12.
    // Packed pixels start at the high bits: at 4 bits, 0x30 0x10 reads as indexes 3, 0, 1; at 1
    // bit, 0x20 reads as 0, 0, 1. With bit fields, the bytes 0, 9, 8, 7 form the word 0x07080900,
    // from which the masks pick red 9, green 8 and blue 7.
    struct Case {
        const char* name;
        BmpLayout layout;
    } cases[] = {
        {"24 bits bottom-up",
         {.bits = 24,
          .rows = {{7, 8, 9, 0, 0, 255, 0, 255, 0, 0, 0, 0}, {0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0}}}},
        {"24 bits top-down",
         {.height = -2,
          .bits = 24,
          .rows = {{0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0}, {7, 8, 9, 0, 0, 255, 0, 255, 0, 0, 0, 0}}}},
        {"32 bits",
         {.bits = 32,
          .rows = {{7, 8, 9, 0, 0, 0, 255, 0, 0, 255, 0, 0}, {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0}}}},
        {"32 bits with bit fields",
         {.bits = 32,
          .compression = 3,
          .masks = {0x0000FF00, 0x00FF0000, 0xFF000000}, // red, green, blue in the upper bytes
          .rows = {{0, 9, 8, 7, 0, 255, 0, 0, 0, 0, 255, 0}, {0, 255, 0, 0, 0, 0, 255, 0, 0, 0, 0, 255}}}},
        {"8 bits", {.bits = 8, .palette = fullPal, .rows = {{3, 0, 1, 0}, {0, 1, 2, 0}}}},
        {"8 bits with a short palette",
         {.bits = 8, .palette = pal, .colorsUsed = 4, .rows = {{3, 0, 1, 0}, {0, 1, 2, 0}}}},
        {"8 bits, core header",
         {.headerSize = 12, .bits = 8, .palette = fullPal, .rows = {{3, 0, 1, 0}, {0, 1, 2, 0}}}},
        {"4 bits",
         {.bits = 4, .palette = pal, .colorsUsed = 4, .rows = {{0x30, 0x10, 0, 0}, {0x01, 0x20, 0, 0}}}},
        {"1 bit",
         {.width = 3,
          .bits = 1,
          .palette = {0x00FF00, 0x0000FF},
          .rows = {{0x20, 0, 0, 0}, {0x40, 0, 0, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.layout.bits == 1) {
            // Two colours only: green and blue.
            const Color two[2][3] = {{kGreen, kBlue, kGreen}, {kGreen, kGreen, kBlue}};
            expectPicture(readBmp(buildBmp(c.layout)), two);
        } else {
            expectPicture(readBmp(buildBmp(c.layout)), want);
        }
    }
}

TEST(Bmp, RejectsWhatIsNoBitmapWeRead) {
    const BmpLayout good{.bits = 24, .rows = {Bytes(12, 0), Bytes(12, 0)}};
    // Works on a copy of the good layout, so one case's change does not leak into the next.
    auto mutate = [&](auto change) {
        BmpLayout s = good;
        change(s);
        return buildBmp(s);
    };
    Bytes truncated = buildBmp(good);
    // A single missing byte, the last one of the last row, must be noticed.
    truncated.resize(truncated.size() - 1);
    Bytes notBm = buildBmp(good);
    notBm[0] = 'X';
    Bytes offsetInsideHeader = buildBmp(good);
    // Byte 10 is the low byte of the pixel offset. 20 lies before byte 54, where the headers end.
    offsetInsideHeader[10] = 20;
    struct Case {
        const char* name;
        Bytes data;
    } cases[] = {
        {"empty", {}},
        {"signature", notBm},
        {"only a file header", Bytes(notBm.begin(), notBm.begin() + 14)},
        {"truncated rows", truncated},
        {"pixel offset inside the header", offsetInsideHeader},
        {"zero width", mutate([](BmpLayout& s) { s.width = 0; })},
        {"huge width", mutate([](BmpLayout& s) { s.width = 1 << 30; })},
        {"too many pixels", mutate([](BmpLayout& s) { s.width = 30000, s.height = 30000; })},
        {"most negative height", mutate([](BmpLayout& s) { s.height = INT_MIN; })},
        {"16 bits", mutate([](BmpLayout& s) { s.bits = 16; })},
        {"run-length compressed", mutate([](BmpLayout& s) { s.bits = 8, s.compression = 1; })},
        {"bit fields at 24 bits", mutate([](BmpLayout& s) {
             s.compression = 3, s.masks = {1, 2, 4};
         })},
        {"unknown header size", mutate([](BmpLayout& s) { s.headerSize = 64; })},
        {"palette past the end", mutate([](BmpLayout& s) { s.bits = 8, s.rows.clear(); })},
    };
    for (const auto& c : cases)
        EXPECT_THROW(readBmp(c.data), BitmapError) << c.name;
    try {
        readBmp(notBm);
    } catch (const BitmapError& e) {
        // The wording is fixed, not just the exception type. The loop above has already shown that
        // this input throws.
        EXPECT_STREQ(e.what(), "Bitmap image is not valid");
    }
}

TEST(Bmp, LengthComesFromTheFileHeaderWithinTheData) {
    Bytes file = buildBmp({.bits = 24, .rows = {Bytes(12, 1), Bytes(12, 2)}});
    Bytes twoFiles = file;
    twoFiles.insert(twoFiles.end(), file.begin(), file.end());
    // Each file is 54 + 2 * 12 = 78 bytes, so with two back to back the answer must be 78 and not
    // 156.
    EXPECT_EQ(bmpLength(twoFiles), file.size());
    Bytes lying = file;
    // Bytes 2 to 5 hold the file length, low byte first. The original 78 turns into 0x7F0000FF,
    // far beyond the data.
    lying[2] = 0xFF; // longer than what is there
    lying[5] = 0x7F;
    EXPECT_THROW(bmpLength(lying), BitmapError);
    Bytes tiny = file;
    // A length of 3 fits within the data but is shorter than the 14-byte file header itself.
    tiny[2] = 3, tiny[3] = 0, tiny[4] = 0, tiny[5] = 0;
    EXPECT_THROW(bmpLength(tiny), BitmapError);
}

TEST(Bmp, WritesDeterministic24BitFilesThatReadBackPixelEqual) {
    Bitmap b(3, 2);
    b.setPixel(0, 0, rgb(1, 2, 3));
    b.setPixel(2, 1, rgb(250, 128, 7));
    Bytes data = encodeBmp24(b);
    EXPECT_EQ(data, encodeBmp24(b));
    // Total length is 54 + 24 = 78, and the 24 in the info header is two rows of 12 bytes. Pixels
    // not set stay black. The pixel at (2, 1) is the third of the bottom row, so its bytes 7, 128,
    // 250 sit at places 6 to 8, followed by three bytes of padding.
    const Bytes expected = {
        'B', 'M', 78, 0, 0, 0, 0, 0,   0,   0, 54, 0, 0, 0,                    // file header
        40,  0,   0,  0, 3, 0, 0, 0,   2,   0, 0,  0, 1, 0, 24, 0, 0, 0, 0, 0, // info header
        24,  0,   0,  0, 0, 0, 0, 0,   0,   0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0,
        0,   0,   0,  0, 0, 0, 7, 128, 250, 0, 0,  0, // bottom row first, padded to 12
        3,   2,   1,  0, 0, 0, 0, 0,   0,   0, 0,  0,
    };
    EXPECT_EQ(data, expected);
    EXPECT_EQ(readBmp(data), b);
    // There is no valid file for a bitmap without pixels, so encoding one must fail.
    EXPECT_THROW(encodeBmp24(Bitmap()), BitmapError);
}

using BmpFileTest = TempDirTest;

TEST_F(BmpFileTest, FileErrorsNameTheFile) {
    Bitmap b(4, 4);
    b.fill(clTeal);
    saveBmpFile(b, dir_ / "a.bmp");
    EXPECT_EQ(loadBmpFile(dir_ / "a.bmp"), b);
    std::ofstream(dir_ / "text.bmp") << "hello";
    EXPECT_THROW(loadBmpFile(dir_ / "text.bmp"), BitmapError);
    try {
        loadBmpFile(dir_ / "missing.bmp");
        // Reached only if loading a missing file returns normally.
        ADD_FAILURE();
    } catch (const BitmapError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.bmp"), std::string::npos);
    }
    // A path that exists but is a folder must give the same error type as bad content.
    EXPECT_THROW(loadBmpFile(dir_), BitmapError);
}
