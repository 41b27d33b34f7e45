// The pictures and sounds the build puts into the program folder: each is
// what its name says, at its size, and looks or sounds as meant.

#include "tools/programfiles/Chimes.h"

#include <QImage>
#include <QImageReader>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Reads back files already written to the program folder and checks their content. The picture
// test decodes each image through Qt and samples a few pixels listed in a table. The sound test
// has readWave parse each WAV by hand, then measures loudness, the steps between samples and,
// through pitchOf, the pitch near both ends. Both tests only read the folder, so they can run in
// either order, but the files must exist first.
const fs::path kProgramFolder = QUORVO_BIN_DIR;

struct Spot {
    int x, y;
    QRgb colour;
};

struct Picture {
    const char* file;
    const char* format;
    int tolerance; // per channel: JPEG is lossy
    std::vector<Spot> spots;
};

constexpr QRgb kWhite = qRgb(255, 255, 255);

TEST(ProgramPictures, DecodeAsTheirFormatAtIconSizeWithTheirColours) {
    const QRgb visitor = qRgb(47, 111, 192), operatorColour = qRgb(226, 120, 32), headset = qRgb(70, 70, 70),
               info = qRgb(40, 120, 200);
    const Picture pictures[] = {
        {"cus.gif", "gif", 0, {{0, 0, kWhite}, {9, 5, visitor}, {9, 15, visitor}, {1, 9, kWhite}}},
        {"me.gif",
         "gif",
         0,
         {{0, 0, kWhite}, {9, 6, operatorColour}, {9, 15, operatorColour}, {3, 7, headset}}},
        {"info.jpg",
         "jpeg",
         24,
         {{0, 0, kWhite}, {9, 11, kWhite}, {8, 12, kWhite}, {4, 9, info}, {9, 16, info}}},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.file);
        QImageReader reader(QString::fromStdString((kProgramFolder / "img" / picture.file).string()));
        // The format comes from the file's bytes and not its extension, so a PNG named cus.gif
        // would fail the check below.
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format().toStdString(), picture.format);
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        // Fatal, as the spots are coordinates inside an 18 by 18 image.
        ASSERT_EQ(image.size(), QSize(18, 18));
        for (const auto& spot : picture.spots) {
            const QRgb got = image.pixel(spot.x, spot.y);
            SCOPED_TRACE(::testing::Message() << "at " << spot.x << "," << spot.y);
            // Each channel is compared by itself. At tolerance 24 a red of 40 passes from 16 to
            // 64; at 0 it must match exactly.
            EXPECT_LE(std::abs(qRed(got) - qRed(spot.colour)), picture.tolerance);
            EXPECT_LE(std::abs(qGreen(got) - qGreen(spot.colour)), picture.tolerance);
            EXPECT_LE(std::abs(qBlue(got) - qBlue(spot.colour)), picture.tolerance);
        }
    }
}

struct Wave {
    int channels = 0, rate = 0, bits = 0, format = 0;
    std::vector<std::int16_t> samples;
};

// Goes from the highest byte down, shifting the value up each time: the bytes 44 AC (hex) give AC,
// then AC44, which is 44100. The count may be at most 4, and reading past the end throws.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    return value;
}

// A canonical RIFF/WAVE file: the header's sizes must agree with the file's.
Wave readWave(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Wave wave;
    EXPECT_GE(bytes.size(), 44u);
    // EXPECT_GE does not stop the function, so this return keeps the fixed offsets below from
    // being read out of a short file. The caller gets a rate of 0 and no samples.
    if (bytes.size() < 44) return wave;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // The RIFF size leaves out the first 8 bytes, the tag and the size itself; the data size
    // further down leaves out the whole 44-byte header.
    EXPECT_EQ(littleEndian(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(littleEndian(bytes, 16, 4), 16u);
    wave.format = static_cast<int>(littleEndian(bytes, 20, 2));
    wave.channels = static_cast<int>(littleEndian(bytes, 22, 2));
    wave.rate = static_cast<int>(littleEndian(bytes, 24, 4));
    // Two bytes per sample frame, here and in the block size below, holds only for 16-bit mono.
    EXPECT_EQ(littleEndian(bytes, 28, 4), static_cast<std::uint32_t>(wave.rate) * 2);
    EXPECT_EQ(littleEndian(bytes, 32, 2), 2u);
    wave.bits = static_cast<int>(littleEndian(bytes, 34, 2));
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(littleEndian(bytes, 40, 4), bytes.size() - 44);
    // An odd last byte is left out. The cast restores the sign, so FFFF becomes -1.
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
        wave.samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, at, 2)));
    return wave;
}

// The pitch of a stretch, from how often it crosses zero.
double pitchOf(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to, int rate) {
    // A tone crosses zero twice per period, so 88 crossings in 0.1 s are 440 Hz. A sample of zero
    // counts as positive. The stretch must not be empty and must end within the samples.
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    return crossings / 2.0 / (static_cast<double>(to - from) / rate);
}

struct Chime {
    const char* file;
    double minSeconds, maxSeconds;
    bool rises;
};

TEST(NoticeSounds, AreShortSoftPcmChimesWithoutClicks) {
    constexpr int kSoftLimit = 32767 / 2;
    constexpr int kNearSilence = 330; // 1% of full scale
    // A jump of more than 5461 between neighbouring samples counts as a click.
    constexpr int kLargestStep = 32767 / 6;
    const Chime chimes[] = {{"online.wav", 0.3, 1.0, true}, {"msg.wav", 0.1, 0.6, false}};
    for (const auto& chime : chimes) {
        SCOPED_TRACE(chime.file);
        const Wave wave = readWave(kProgramFolder / "Sound" / chime.file);
        EXPECT_EQ(wave.format, 1);
        EXPECT_EQ(wave.channels, 1);
        EXPECT_EQ(wave.bits, 16);
        // Fatal, because the rate is a divisor from here on.
        ASSERT_EQ(wave.rate, programfiles::kSampleRate);
        const double seconds = static_cast<double>(wave.samples.size()) / wave.rate;
        EXPECT_GE(seconds, chime.minSeconds);
        EXPECT_LE(seconds, chime.maxSeconds);
        ASSERT_FALSE(wave.samples.empty());

        int loudest = 0, largestStep = 0;
        for (std::size_t i = 0; i < wave.samples.size(); ++i) {
            // The samples widen to int first, so neither the absolute value of -32768 nor a
            // difference of two samples can overflow.
            loudest = std::max(loudest, std::abs(wave.samples[i]));
            if (i > 0) largestStep = std::max(largestStep, std::abs(wave.samples[i] - wave.samples[i - 1]));
        }
        EXPECT_LE(loudest, kSoftLimit);
        EXPECT_GE(loudest, kSoftLimit / 4) << "audible";
        EXPECT_LE(largestStep, kLargestStep);
        // A sound that starts or stops far from zero clicks too, which the step check between
        // samples cannot see.
        EXPECT_LE(std::abs(wave.samples.front()), kNearSilence);
        EXPECT_LE(std::abs(wave.samples.back()), kNearSilence);

        const std::size_t tenth = static_cast<std::size_t>(wave.rate / 10);
        const double first = pitchOf(wave.samples, 0, tenth, wave.rate);
        const double last =
            pitchOf(wave.samples, wave.samples.size() - 2 * tenth, wave.samples.size(), wave.rate);
        // From 500 Hz, a rising chime must end above 600 Hz, and a steady one between 475 and 525
        // Hz.
        if (chime.rises)
            EXPECT_GT(last, first * 1.2) << first << " Hz, then " << last << " Hz";
        else
            EXPECT_NEAR(last, first, first * 0.05) << "one tone";
    }
}

} // namespace
