#pragma once

// The value syntax of skin.ini: how integers, colours, bools, rectangles,
// points, font styles, alignments, morph kinds, inactive effects, commands
// and lists are read from and written to INI text. Word values are matched
// exactly, case included.

#include "platform/gfx/Geometry.h"
#include "platform/ini/IniText.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace skin {

using platform::gfx::Point;
using platform::gfx::Rect;
using platform::ini::IniText;

// A skin that cannot be loaded: a malformed value, a bad picture or package.
class SkinError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Font style flags in one byte: bold 1, italic 2, underline 4, strikeout 8.
using TskFontStyles = std::uint8_t;

enum TAlignment : std::uint8_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

enum TskMorphKind : std::uint8_t {
    mkDefault = 0,
    mkGradient,
    mkLeftGradient,
    mkRightGradient,
    mkLeftSlide,
    mkRightSlide,
    mkPush
};

enum TskInactiveEffect : std::uint8_t {
    ieBrightness = 0,
    ieDarkness,
    ieGrayscale,
    ieNoise,
    ieSplitBlur,
    ieInvert
};

enum TskStdCommand : std::uint8_t {
    cmClose = 0,
    cmMaximize,
    cmMinimize,
    cmSysMenu,
    cmDefault,
    cmRollUp,
    cmMinimizeToTray
};

// The five sections every skin description has.
bool IsValidSkinIni(const IniText& ini);

// The largest size, offset or coordinate a skin may give, either way: no
// piece or control grows past it from a skin value, and sums of such values
// with a control's coordinates stay far from the int limits.
constexpr int kMaxSkinExtent = 8192;
// The largest font height, either way: a control fits its text, and a line
// of text in a giant font would make it giant too.
constexpr int kMaxSkinFontHeight = 1024;

// Digits of each comma-separated field; every other character is dropped, so
// no value reads back negative. A field without a digit, or one too large,
// raises SkinError "'<field>' is not a valid integer value"; a value above
// kMaxSkinExtent reads as kMaxSkinExtent, which lies outside every picture.
// Fields past the last one are ignored.
Rect ParseRectText(std::string_view text);
Point ParsePointText(std::string_view text);

// An integer key: a colour ("...color", any of "SKINCOLORS") whole, as it may be a system colour
// with its top bit set; a font height ("...fontheight") held within
// [-kMaxSkinFontHeight, kMaxSkinFontHeight]; any other value, a size,
// offset, count, index or interval, within [-kMaxSkinExtent, kMaxSkinExtent].
int ReadSkinInteger(const IniText& ini, std::string_view section, std::string_view key, int def);
Rect ReadSkinRect(const IniText& ini, std::string_view section, std::string_view key);
Point ReadSkinPoint(const IniText& ini, std::string_view section, std::string_view key);
bool ReadSkinBool(const IniText& ini, std::string_view section, std::string_view key);
TskFontStyles ReadSkinFontStyle(const IniText& ini, std::string_view section, std::string_view key);
TAlignment ReadSkinAlignment(const IniText& ini, std::string_view section, std::string_view key);
TskMorphKind ReadMorphKind(const IniText& ini, std::string_view section, std::string_view key);
TskInactiveEffect ReadInactiveEffect(const IniText& ini, std::string_view section, std::string_view key);
TskStdCommand ReadStdCommand(const IniText& ini, std::string_view section, std::string_view key);

// The size of the picture a description cuts its pieces from. A rectangle
// or point held inside it has each coordinate within [0, width] and
// [0, height]: a rectangle past the picture ends up empty, a giant one as
// large as the picture, an inverted one empty at its top left corner.
struct Extent {
    int width = 0, height = 0;
};
Rect HoldInside(const Rect& r, Extent extent);
Point HoldInside(Point p, Extent extent);

void WriteSkinRect(IniText& ini, std::string_view section, std::string_view key, const Rect& r);
void WriteSkinPoint(IniText& ini, std::string_view section, std::string_view key, Point p);
void WriteSkinBool(IniText& ini, std::string_view section, std::string_view key, bool b);
void WriteSkinFontStyle(IniText& ini, std::string_view section, std::string_view key, TskFontStyles s);
void WriteSkinAlignment(IniText& ini, std::string_view section, std::string_view key, TAlignment a);
void WriteMorphKind(IniText& ini, std::string_view section, std::string_view key, TskMorphKind k);
void WriteStdCommand(IniText& ini, std::string_view section, std::string_view key, TskStdCommand c);

constexpr int kMaxSkinListEntries = 65536;

// The list `name` of a section: the count under name + "count", then the
// entries "0" to count-1; an entry the section lacks reads as an empty name.
// A count above kMaxSkinListEntries, which no skin comes near, raises
// SkinError before anything is allocated.
std::vector<std::string> ReadSkinList(const IniText& ini, std::string_view section, std::string_view name);

} // namespace skin
