/*
 * Converts between the text of skin.ini and typed values. Each reader asks IniText for a key with
 * a default for when it is absent, then parses, matches or clamps the result. The word tables are
 * indexed by enum value or bit number, so their order must follow the declarations in the header.
 * Malformed rectangles and points and oversized list counts raise SkinError, while an unknown word
 * quietly becomes a fixed value.
 */
#include "SkinValues.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace skin {

namespace {

// Position i stands for flag 1 << i: "fsunderline" at index 2 is flag 4.
constexpr std::array<std::string_view, 4> kFontStyleWords = {"fsbold", "fsitalic", "fsunderline",
                                                             "fsstrikeout"};
// Serves writing only; ReadSkinAlignment spells the words out itself, so a changed word has to
// change there too.
constexpr std::array<std::string_view, 3> kAlignmentWords = {"taleftjustify", "tarightjustify", "tacenter"};
constexpr std::array<std::string_view, 7> kMorphKindWords = {
    "mkdefault", "mkgradient", "mkleftgradient", "mkrightgradient", "mkleftslide", "mkrightslide", "mkpush"};
constexpr std::array<std::string_view, 6> kInactiveEffectWords = {
    "iebrightness", "iedarkness", "iegrayscale", "ienoise", "iesplitblur", "ieinvert"};
constexpr std::array<std::string_view, 7> kCommandWords = {
    "cmclose", "cmmaximize", "cmminimize", "cmsysmenu", "cmdefault", "cmrollup", "cmminimizetotray"};

// Index of `word` in `words`, or `fallback` when it is none of them.
template <std::size_t N>
int wordIndex(const std::array<std::string_view, N>& words, std::string_view word, int fallback) {
    for (std::size_t i = 0; i < N; ++i)
        if (words[i] == word) return static_cast<int>(i);
    return fallback;
}

// The digits of up to `count` comma-separated fields, converted.
template <std::size_t N> std::array<int, N> parseFields(std::string_view text) {
    std::array<std::string, N> fields;
    std::size_t field = 0;
    // "10, -20,30,40" collects "10", "20", "30" and "40": the blank and the minus sign vanish.
    // Commas past the last field still count, which makes the field < N test drop the digits after
    // them.
    for (char c : text) {
        if (c == ',')
            ++field;
        else if (c >= '0' && c <= '9' && field < N)
            fields[field] += c;
    }
    std::array<int, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::string& f = fields[i];
        auto [end, error] = std::from_chars(f.data(), f.data() + f.size(), values[i]);
        // An empty field fails here, so "1,,3,4" is refused, as is a number too large for int.
        if (f.empty() || error != std::errc() || end != f.data() + f.size())
            throw SkinError("'" + f + "' is not a valid integer value");
        // An upper bound is enough, because digits without a sign cannot give a negative number.
        values[i] = std::min(values[i], kMaxSkinExtent);
    }
    return values;
}

} // namespace

bool IsValidSkinIni(const IniText& ini) {
    // Only the presence of the sections is tested, not what they hold.
    for (const char* section : {"VERSION", "PICTURES", "FORMINFO", "SKINOBJECTS", "SKINCONTROLS"})
        if (!ini.sectionExists(section)) return false;
    return true;
}

Rect ParseRectText(std::string_view text) {
    auto v = parseFields<4>(text);
    return {v[0], v[1], v[2], v[3]};
}

Point ParsePointText(std::string_view text) {
    auto v = parseFields<2>(text);
    return {v[0], v[1]};
}

int ReadSkinInteger(const IniText& ini, std::string_view section, std::string_view key, int def) {
    int value = ini.readInteger(section, key, def);
    // Some keys spell it "...Color".
    std::string ending(key.substr(key.size() - std::min<std::size_t>(key.size(), 5)));
    // Only the ending is lowered, so "FontColor" counts as a colour, while "SKINCOLORS" and
    // "fontheight" must match in case. The cast to unsigned char keeps std::tolower defined for
    // bytes above 127.
    for (char& c : ending)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Has to come before the clamps: the colour 16777215 would otherwise be cut to 8192.
    if (section == "SKINCOLORS" || ending == "color") return value;
    // Tested ahead of the general clamp because its bound is tighter: a height of 5000 becomes
    // 1024. The default passes through the same limits.
    if (key.ends_with("fontheight")) return std::clamp(value, -kMaxSkinFontHeight, kMaxSkinFontHeight);
    return std::clamp(value, -kMaxSkinExtent, kMaxSkinExtent);
}

Rect ReadSkinRect(const IniText& ini, std::string_view section, std::string_view key) {
    return ParseRectText(ini.readString(section, key, "0,0,0,0"));
}

Point ReadSkinPoint(const IniText& ini, std::string_view section, std::string_view key) {
    return ParsePointText(ini.readString(section, key, "0,0"));
}

bool ReadSkinBool(const IniText& ini, std::string_view section, std::string_view key) {
    // Any number other than 1 is false, 2 and -1 included.
    return ini.readInteger(section, key, 0) == 1;
}

TskFontStyles ReadSkinFontStyle(const IniText& ini, std::string_view section, std::string_view key) {
    std::string text = ini.readString(section, key, "");
    TskFontStyles styles = 0;
    // Searches for each word anywhere in the text, so order and separators do not matter and
    // unknown words are ignored: "fsitalic,fsbold" gives 2 | 1 = 3.
    for (std::size_t i = 0; i < kFontStyleWords.size(); ++i)
        if (text.find(kFontStyleWords[i]) != std::string::npos) styles |= static_cast<TskFontStyles>(1u << i);
    return styles;
}

TAlignment ReadSkinAlignment(const IniText& ini, std::string_view section, std::string_view key) {
    std::string text = ini.readString(section, key, "tacenter");
    if (text == "tacenter") return taCenter;
    // An unknown word ends up right-justified, whereas an absent key is centred.
    return text == "taleftjustify" ? taLeftJustify : taRightJustify;
}

TskMorphKind ReadMorphKind(const IniText& ini, std::string_view section, std::string_view key) {
    return static_cast<TskMorphKind>(
        wordIndex(kMorphKindWords, ini.readString(section, key, "mkdefault"), mkDefault));
}

TskInactiveEffect ReadInactiveEffect(const IniText& ini, std::string_view section, std::string_view key) {
    std::string text = ini.readString(section, key, "iebrightness");
    // An unknown word gives ieGrayscale, but an absent key gives ieBrightness through the default
    // text.
    return static_cast<TskInactiveEffect>(wordIndex(kInactiveEffectWords, text, ieGrayscale));
}

TskStdCommand ReadStdCommand(const IniText& ini, std::string_view section, std::string_view key) {
    // An absent key therefore gives cmDefault, unlike an unknown word.
    std::string text = ini.readString(section, key, "cmdefault");
    // "cmminimizetotray" is not among the words compared; it lands on the fallback like any other text.
    for (int i = cmClose; i <= cmRollUp; ++i)
        if (kCommandWords[static_cast<std::size_t>(i)] == text) return static_cast<TskStdCommand>(i);
    return cmMinimizeToTray;
}

void WriteSkinRect(IniText& ini, std::string_view section, std::string_view key, const Rect& r) {
    ini.writeString(section, key,
                    std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
                        "," + std::to_string(r.bottom));
}

void WriteSkinPoint(IniText& ini, std::string_view section, std::string_view key, Point p) {
    ini.writeString(section, key, std::to_string(p.x) + "," + std::to_string(p.y));
}

void WriteSkinBool(IniText& ini, std::string_view section, std::string_view key, bool b) {
    ini.writeString(section, key, b ? "1" : "0");
}

void WriteSkinFontStyle(IniText& ini, std::string_view section, std::string_view key, TskFontStyles s) {
    std::string text;
    for (std::size_t i = 0; i < kFontStyleWords.size(); ++i) {
        // Words come out in table order with commas between them: flags 5 give
        // "fsbold,fsunderline", and no flags give an empty text.
        if (s & (1u << i)) {
            if (!text.empty()) text += ",";
            text += kFontStyleWords[i];
        }
    }
    ini.writeString(section, key, text);
}

void WriteSkinAlignment(IniText& ini, std::string_view section, std::string_view key, TAlignment a) {
    // at() throws std::out_of_range for an enum value past the table instead of reading beyond it;
    // the two writers below rely on the same check.
    ini.writeString(section, key, kAlignmentWords.at(a));
}

void WriteMorphKind(IniText& ini, std::string_view section, std::string_view key, TskMorphKind k) {
    ini.writeString(section, key, kMorphKindWords.at(k));
}

void WriteStdCommand(IniText& ini, std::string_view section, std::string_view key, TskStdCommand c) {
    ini.writeString(section, key, kCommandWords.at(c));
}

std::vector<std::string> ReadSkinList(const IniText& ini, std::string_view section, std::string_view name) {
    int count = ini.readInteger(section, std::string(name) + "count", 0);
    std::vector<std::string> entries;
    // An absent, zero or negative count is an empty list. Negative counts must leave here, since
    // the cast for reserve would make them huge.
    if (count < 1) return entries;
    if (count > kMaxSkinListEntries)
        throw SkinError("List \"" + std::string(name) + "\" counts more entries than a skin can hold");
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        entries.push_back(ini.readString(section, std::to_string(i), ""));
    return entries;
}

// Clamps both corners on their own, then pulls the far one back to the near one. In a 100 by 50
// extent, 80,40,300,20 first becomes 80,40,100,20 and then 80,40,100,40, which has no height.
Rect HoldInside(const Rect& r, Extent extent) {
    const Point topLeft = HoldInside(Point{r.left, r.top}, extent);
    const Point bottomRight = HoldInside(Point{r.right, r.bottom}, extent);
    // An inverted rectangle is an empty piece; a negative width or height
    // would turn into a giant size wherever a control takes its size from it.
    return {topLeft.x, topLeft.y, std::max(bottomRight.x, topLeft.x), std::max(bottomRight.y, topLeft.y)};
}

Point HoldInside(Point p, Extent extent) {
    // std::clamp needs its lower bound no greater than its upper one, so a negative extent counts
    // as 0. A coordinate equal to the width or height is kept.
    return {std::clamp(p.x, 0, std::max(extent.width, 0)), std::clamp(p.y, 0, std::max(extent.height, 0))};
}

} // namespace skin
