/*
 * Checks how typed values are read from skin ini text and written back. Most tests are tables: a
 * text is put under key k of section S, read by one reader and compared. They tell apart a
 * recognised text, an unrecognised one and a missing key, since several readers answer the last
 * two differently. The final tests check the written form, the list reader and the sections a skin
 * must have.
 */
#include "skin/data/SkinValues.h"

#include <gtest/gtest.h>

using namespace skin;

namespace {

// One key "k" in section "S" holding `value`.
IniText oneKey(const std::string& value) {
    return IniText("[S]\nk=" + value + "\n");
}
// The section is there but the key is not, which differs from an empty value: ReadSkinRect gives a
// zero rectangle for this and throws for an empty text.
const IniText kNoKey("[S]\n");

} // namespace

TEST(SkinValues, IntegersAndColoursTakeHexOrFallBack) {
    // Hex may fill all 32 bits, so $FF00000F comes back as the negative int -16777201, while
    // decimal 2147483648, one above the largest int, falls back to -1. Trailing letters as in 12ab
    // spoil the whole number.
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"42", 42},
                 {"-7", -7},
                 {"$1F", 31},
                 {"0x00FF00", 0xFF00},
                 {"$FF00000F", static_cast<int>(0xFF00000F)},
                 {"12ab", -1},
                 {"", -1},
                 {"99999999999", -1},
                 {"2147483648", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(oneKey(c.text).readInteger("S", "k", -1), c.value) << c.text;
}

TEST(SkinValues, BoolsAreTrueOnlyForExactlyOne) {
    // $1 is true because hex forms count as numbers here too; the word true is no number and gives
    // false.
    struct Case {
        const char* text;
        bool value;
    } cases[] = {{"1", true}, {"0", false}, {"2", false}, {"true", false}, {"-1", false}, {"$1", true}};
    for (const auto& c : cases)
        EXPECT_EQ(ReadSkinBool(oneKey(c.text), "S", "k"), c.value) << c.text;
    EXPECT_FALSE(ReadSkinBool(kNoKey, "S", "k"));
}

TEST(SkinValues, RectanglesAndPointsKeepOnlyDigits) {
    struct Case {
        const char* text;
        Rect value;
    } cases[] = {
        {"1,2,3,4", {1, 2, 3, 4}},
        {"10, 20 ,x30,40", {10, 20, 30, 40}},
        {"-3,-7,5,6", {3, 7, 5, 6}},   // signs are dropped
        {"1,2,3,4,5,6", {1, 2, 3, 4}}, // extra fields are ignored
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadSkinRect(oneKey(c.text), "S", "k"), c.value) << c.text;
    EXPECT_EQ(ReadSkinRect(kNoKey, "S", "k"), Rect{});
    EXPECT_EQ(ReadSkinPoint(oneKey("-3,7"), "S", "k"), (Point{3, 7}));
    EXPECT_EQ(ReadSkinPoint(oneKey("8,9,10"), "S", "k"), (Point{8, 9}));
    EXPECT_EQ(ReadSkinPoint(kNoKey, "S", "k"), Point{});
}

TEST(SkinValues, AFieldWithoutADigitIsAConversionError) {
    // The message quotes what is left after non-digits are dropped, so x is reported as an empty
    // text; 1,2,3 fails on its missing fourth field.
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"1,2,3", "'' is not a valid integer value"},
        {"1,x,3,4", "'' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
        {"1,2,3,99999999999", "'99999999999' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        try {
            ReadSkinRect(oneKey(c.text), "S", "k");
            ADD_FAILURE() << c.text;
        } catch (const SkinError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.text;
        }
    }
    EXPECT_THROW(ParsePointText("5"), SkinError);
}

TEST(SkinValues, WordValuesMatchExactly) {
    // Bold is 1, italic 2, and underline with strikeout 12, so fsitalic fsbold gives 2 + 1 = 3. A
    // word counts wherever it stands, even inside xfsboldx, but capitals do not match.
    struct FontCase {
        const char* text;
        TskFontStyles value;
    } fonts[] = {
        {"fsitalic fsbold", 3}, {"fsBold", 0}, {"fsunderline;fsstrikeout", 12}, {"", 0}, {"xfsboldx", 1}};
    for (const auto& c : fonts)
        EXPECT_EQ(ReadSkinFontStyle(oneKey(c.text), "S", "k"), c.value) << c.text;

    // An unknown word gives taRightJustify, but a missing key gives taCenter.
    struct AlignCase {
        const char* text;
        TAlignment value;
    } aligns[] = {{"tacenter", taCenter},
                  {"taleftjustify", taLeftJustify},
                  {"centre", taRightJustify},
                  {"taCenter", taRightJustify}};
    for (const auto& c : aligns)
        EXPECT_EQ(ReadSkinAlignment(oneKey(c.text), "S", "k"), c.value) << c.text;
    EXPECT_EQ(ReadSkinAlignment(kNoKey, "S", "k"), taCenter);

    EXPECT_EQ(ReadMorphKind(oneKey("mkpush"), "S", "k"), mkPush);
    EXPECT_EQ(ReadMorphKind(oneKey("fade"), "S", "k"), mkDefault);
    EXPECT_EQ(ReadMorphKind(oneKey("mkPush"), "S", "k"), mkDefault);

    EXPECT_EQ(ReadInactiveEffect(oneKey("ieinvert"), "S", "k"), ieInvert);
    EXPECT_EQ(ReadInactiveEffect(oneKey("blur"), "S", "k"), ieGrayscale);
    EXPECT_EQ(ReadInactiveEffect(kNoKey, "S", "k"), ieBrightness);

    // cmclosed shows that a known word at the start is not enough. Unknown words become
    // cmMinimizeToTray, a missing key cmDefault.
    struct CommandCase {
        const char* text;
        TskStdCommand value;
    } commands[] = {{"cmclose", cmClose},
                    {"cmrollup", cmRollUp},
                    {"cmclosed", cmMinimizeToTray},
                    {"cmminimizetotray", cmMinimizeToTray},
                    {"cmClose", cmMinimizeToTray}};
    for (const auto& c : commands)
        EXPECT_EQ(ReadStdCommand(oneKey(c.text), "S", "k"), c.value) << c.text;
    EXPECT_EQ(ReadStdCommand(kNoKey, "S", "k"), cmDefault);
}

TEST(SkinValues, WritersProduceTheTextReadersTake) {
    IniText ini;
    WriteSkinRect(ini, "S", "r", {1, 22, 333, 4});
    WriteSkinPoint(ini, "S", "p", {5, 6});
    WriteSkinBool(ini, "S", "b", true);
    WriteSkinFontStyle(ini, "S", "f", 3);
    // No style still writes the key, with an empty value that reads back as 0.
    WriteSkinFontStyle(ini, "S", "none", 0);
    WriteSkinAlignment(ini, "S", "a", taRightJustify);
    WriteMorphKind(ini, "S", "m", mkLeftSlide);
    WriteStdCommand(ini, "S", "c", cmMinimizeToTray);
    EXPECT_EQ(ini.text("\n"), "[S]\nr=1,22,333,4\np=5,6\nb=1\nf=fsbold,fsitalic\nnone=\na=tarightjustify\n"
                              "m=mkleftslide\nc=cmminimizetotray\n");
    // Every style word comes back in the fixed order.
    WriteSkinFontStyle(ini, "S", "f",
                       ReadSkinFontStyle(IniText("[S]\nk=fsstrikeout fsunderline fsbold"), "S", "k"));
    EXPECT_EQ(ini.readString("S", "f", ""), "fsbold,fsunderline,fsstrikeout");
}

TEST(SkinValues, ListsAndTheRequiredSections) {
    // Section names match in any case, as the lower-case [skincontrols] shows, and a required
    // section may be empty.
    IniText ini("[VERSION]\n[PICTURES]\nactivepicturescount=2\n0=a.bmp\n1=b.bmp\n[FORMINFO]\n[SKINOBJECTS]\n"
                "[skincontrols]\n");
    EXPECT_TRUE(IsValidSkinIni(ini));
    EXPECT_EQ(ReadSkinList(ini, "PICTURES", "activepictures"), (std::vector<std::string>{"a.bmp", "b.bmp"}));
    EXPECT_FALSE(IsValidSkinIni(IniText("[VERSION]\n[PICTURES]\n[FORMINFO]\n[SKINOBJECTS]\n")));
    // Entries the section lacks are empty names; a count no skin comes near is
    // refused before anything is allocated.
    EXPECT_EQ(ReadSkinList(IniText("[P]\nlistcount=4\n1=b\n"), "P", "list"),
              (std::vector<std::string>{"", "b", "", ""}));
    // 65536 is the largest count accepted, and names absent from the section are filled in up to
    // it.
    EXPECT_EQ(ReadSkinList(IniText("[P]\nlistcount=65536\n"), "P", "list").size(), 65536u);
    EXPECT_THROW(ReadSkinList(IniText("[P]\nlistcount=65537\n0=a\n"), "P", "list"), SkinError);
    EXPECT_THROW(ReadSkinList(IniText("[P]\nlistcount=2147483647\n0=a\n"), "P", "list"), SkinError);
    // A negative count gives an empty list and no error.
    EXPECT_TRUE(ReadSkinList(IniText("[P]\nlistcount=-5\n"), "P", "list").empty());
}
