/*
 * Draws the emoticons pixel by pixel from a face number. FacePicture fills the square with the
 * background colour, lays a rimmed disc on it, and then puts the eyes and the mouth on top, so the
 * order of these steps matters. The number alone selects skin, eyes and mouth from the tables,
 * which makes the result repeatable. AddFacePictures runs through the numbers in order, so
 * pictures are added in the order of their numbers.
 */
#include "FacePictures.h"

#include "platform/controls/ImageList.h"

#include <array>

namespace client {

namespace {

using platform::gfx::Bitmap;
using platform::gfx::Color;
using platform::gfx::rgb;

// 19 / 2 gives 9, the exact middle of pixels 0 to 18; it also serves as the disc's radius.
constexpr int kCentre = kFacePictureSize / 2;

// The faces differ by skin colour, eyes and mouth.
constexpr std::array<Color, 5> kSkins = {rgb(255, 214, 60), rgb(255, 170, 60), rgb(150, 210, 255),
                                         rgb(255, 150, 160), rgb(170, 230, 140)};
enum class Eyes { Dots, Wide, Closed, Wink };
enum class Mouth { Smile, Grin, Flat, Sad, Open };
constexpr std::array<Eyes, 4> kEyes = {Eyes::Dots, Eyes::Wide, Eyes::Closed, Eyes::Wink};
constexpr std::array<Mouth, 5> kMouths = {Mouth::Smile, Mouth::Grin, Mouth::Flat, Mouth::Sad, Mouth::Open};
constexpr Color kInk = rgb(60, 40, 20);

// Drops points outside the bitmap, so a shape may reach past the edge.
void dot(Bitmap& b, int x, int y, Color c) {
    if (x >= 0 && y >= 0 && x < b.width() && y < b.height()) b.setPixel(x, y, c);
}

// x is the eye's middle column. The side matters only for Wink, where the right eye is a flat line
// and the left one stays open.
void eye(Bitmap& b, int x, Eyes kind, bool right) {
    const int y = 6;
    switch (kind) {
    case Eyes::Dots:
        dot(b, x, y, kInk), dot(b, x, y + 1, kInk);
        break;
    case Eyes::Wide:
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                dot(b, x + dx, y + dy, dx == 0 && dy == 0 ? kInk : rgb(255, 255, 255));
        break;
    case Eyes::Closed:
        dot(b, x - 1, y, kInk), dot(b, x, y + 1, kInk), dot(b, x + 1, y, kInk);
        break;
    case Eyes::Wink:
        if (right)
            dot(b, x - 1, y, kInk), dot(b, x, y, kInk), dot(b, x + 1, y, kInk);
        else
            dot(b, x, y, kInk), dot(b, x, y + 1, kInk);
        break;
    }
}

void mouth(Bitmap& b, Mouth kind) {
    switch (kind) {
    case Mouth::Smile:
        // Rows grow downwards: the corners sit at row 11, their neighbours at 12 and the middle at
        // 13, so the ends turn up. Sad mirrors this with 14, 13 and 12.
        for (int x = 5; x <= 13; ++x)
            dot(b, x, (x == 5 || x == 13) ? 11 : (x == 6 || x == 12) ? 12 : 13, kInk);
        break;
    case Mouth::Grin:
        for (int x = 5; x <= 13; ++x) {
            dot(b, x, 11, kInk);
            // The two end columns fail the x test and keep only their row 11 pixel, which narrows
            // the grin below its top line.
            for (int y = 12; y <= 13 && x > 5 && x < 13; ++y)
                dot(b, x, y, y == 12 ? rgb(255, 255, 255) : kInk);
        }
        break;
    case Mouth::Flat:
        for (int x = 6; x <= 12; ++x)
            dot(b, x, 12, kInk);
        break;
    case Mouth::Sad:
        for (int x = 5; x <= 13; ++x)
            dot(b, x, (x == 5 || x == 13) ? 14 : (x == 6 || x == 12) ? 13 : 12, kInk);
        break;
    case Mouth::Open:
        for (int y = 11; y <= 14; ++y)
            for (int x = 7; x <= 11; ++x)
                dot(b, x, y, (y == 11 || y == 14 || x == 7 || x == 11) ? kInk : rgb(200, 40, 40));
        break;
    }
}

} // namespace

Bitmap FacePicture(int n) {
    Bitmap face(kFacePictureSize, kFacePictureSize);
    face.fill(kFaceBackground);
    // Skin and mouth both follow n % 5 and the eyes follow n / 5, so the 20 numbers give 5 times 4
    // distinct faces. Face 7 gets the third skin, Wide eyes and a Flat mouth.
    const Color skin = kSkins[static_cast<std::size_t>(n) % kSkins.size()];
    const int r2 = kCentre * kCentre;
    for (int y = 0; y < kFacePictureSize; ++y)
        for (int x = 0; x < kFacePictureSize; ++x) {
            // Squared distances avoid a square root. With r2 = 81, values from 64 to 81 form the
            // ink rim: pixel (9, 1) has 64 and is ink, (9, 2) has 49 and is skin, and the corner
            // (0, 0) with 162 stays background.
            const int d2 = (x - kCentre) * (x - kCentre) + (y - kCentre) * (y - kCentre);
            if (d2 <= r2) face.setPixel(x, y, d2 > r2 - 2 * kCentre ? kInk : skin);
        }
    const Eyes eyes = kEyes[static_cast<std::size_t>(n / 5) % kEyes.size()];
    eye(face, 6, eyes, false);
    eye(face, 12, eyes, true);
    mouth(face, kMouths[static_cast<std::size_t>(n) % kMouths.size()]);
    return face;
}

void AddFacePictures(platform::controls::ImageList& list) {
    for (int n = 0; n < kFaceCount; ++n)
        list.add(FacePicture(n), kFaceBackground);
}

} // namespace client
