/*
 * Tests the package type that message bodies are written to and read from. Writes and reads share
 * one position in the underlying stream, so reset has to come between filling a package and
 * reading it back. The tests fix the byte layout of each field, the errors for bad counts and
 * short input, and what copying or replacing the stream does to the positions.
 */
#include "api/wire/IDataPackage.h"
#include "api/wire/TJavaStream.h"

#include <gtest/gtest.h>

#include <functional>

using namespace api;

namespace {

std::vector<std::uint8_t> bytesOf(IDataPackage& p) {
    return p.getStream().bytes();
}

// Without the reset the position would stay behind the written bytes, and the first read would
// find nothing.
RefPtr<IDataPackage> packageOf(std::vector<std::uint8_t> bytes) {
    auto p = NewDataPackage();
    p->write(bytes);
    p->reset();
    return p;
}

// Returns the text of the exception, or a fixed phrase when none came, so that a missing error
// shows up as a plain mismatch of strings.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

} // namespace

TEST(DataPackage, FieldsAreWrittenMostSignificantByteFirst) {
    struct Case {
        const char* name;
        std::function<void(IDataPackage&)> write;
        std::vector<std::uint8_t> expected;
    };
    std::string longText(300, 'x');
    // A short string has one count byte, so 300 characters are cut to 255: the expected bytes are
    // 0xFF and then 255 times x.
    std::vector<std::uint8_t> shortString{0xFF};
    shortString.insert(shortString.end(), 255, 'x');
    // Numbers outside a byte are clamped, not wrapped: 300 becomes 0xFF where wrapping would give
    // 0x2C, and -5 becomes 0 instead of 0xFB. Strings and packages carry a four-byte count, while
    // writeChars writes no count and stops at the end of the text.
    const Case cases[] = {
        {"int 1", [](IDataPackage& p) { p.writeInt(1); }, {0, 0, 0, 1}},
        {"int -1", [](IDataPackage& p) { p.writeInt(-1); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"byte 300", [](IDataPackage& p) { p.writeByte(300); }, {0xFF}},
        {"byte -5", [](IDataPackage& p) { p.writeByte(-5); }, {0}},
        {"double 1.0", [](IDataPackage& p) { p.writeDouble(1.0); }, {0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
        {"empty string", [](IDataPackage& p) { p.writeString(""); }, {0, 0, 0, 0}},
        {"GBK string", [](IDataPackage& p) { p.writeString("\xC4\xE3"); }, {0, 0, 0, 2, 0xC4, 0xE3}},
        {"short string", [](IDataPackage& p) { p.writeShortString("ab"); }, {2, 'a', 'b'}},
        {"short string over 255", [&](IDataPackage& p) { p.writeShortString(longText); }, shortString},
        {"chars", [](IDataPackage& p) { p.writeChars("abc", 2); }, {'a', 'b'}},
        {"chars past the text", [](IDataPackage& p) { p.writeChars("abc", 9); }, {'a', 'b', 'c'}},
        {"negative chars", [](IDataPackage& p) { p.writeChars("abc", -1); }, {}},
        {"empty package", [](IDataPackage& p) { p.writePackage(*NewDataPackage()); }, {0, 0, 0, 0}},
        {"package",
         [](IDataPackage& p) {
             p.writePackage(*packageOf({7, 8}));
         },
         {0, 0, 0, 2, 7, 8}},
    };
    for (const auto& c : cases) {
        auto p = NewDataPackage();
        c.write(*p);
        EXPECT_EQ(bytesOf(*p), c.expected) << c.name;
    }
}

TEST(DataPackage, ReadsBackWhatWasWritten) {
    auto p = NewDataPackage();
    p->writeInt(-7);
    p->writeByte(200);
    p->writeDouble(-2.5);
    p->writeString("\xC4\xE3\xBA\xC3 hi");
    p->writePackage(*packageOf({1, 2, 3}));
    p->reset();
    EXPECT_EQ(p->readInt(), -7);
    // A value above 127 shows that bytes come back unsigned; read as signed, it would be -56.
    EXPECT_EQ(p->readByte(), 200);
    EXPECT_EQ(p->readDouble(), -2.5);
    EXPECT_EQ(p->readString(), "\xC4\xE3\xBA\xC3 hi");
    auto inner = p->readPackage();
    // The inner package arrives with its position at the start, so it can be read without a reset.
    EXPECT_EQ(inner->getSize(), 3);
    EXPECT_EQ(inner->readByte(), 1);
}

TEST(DataPackage, StringCountErrorsCarryTheirMessages) {
    EXPECT_EQ(errorOf([] {
                  // The text is compared exactly, including the missing space after the number.
                  packageOf({0xFF, 0xFF, 0xFF, 0xFF})->readString();
              }),
              "TJavaStream.readString() exception: string length -1is not valid.");
    EXPECT_EQ(
        errorOf([] {
            // No text follows the count, yet the error speaks of the limit: the maximum is checked
            // before the bytes are looked for.
            packageOf({0, 0, 0, 11})->readString(10);
        }),
        "TJavaStream.readString(max:integer) exception: actrual string len bigger than the expected max "
        "value ( 11 > 10)");
    auto ten = packageOf({0, 0, 0, 10, '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'});
    // The limit is inclusive, so ten characters pass with a maximum of 10.
    EXPECT_EQ(ten->readString(10), "0123456789");
}

TEST(DataPackage, ReadsPastTheEndThrowInsteadOfInventingBytes) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"int from two bytes",
         [] {
             packageOf({0, 1})->readInt();
         }},
        {"byte from nothing", [] { packageOf({})->readByte(); }},
        {"double from four bytes",
         [] {
             packageOf({0, 0, 0, 0})->readDouble();
         }},
        {"string longer than the body",
         [] {
             packageOf({0, 0, 0, 5, 'a'})->readString();
         }},
        {"huge string count",
         [] {
             // The count is 2^31 - 1 with no bytes behind it. It has to end in a runtime_error; a
             // failed allocation would raise bad_alloc, which is not one, and the test would fail.
             packageOf({0x7F, 0xFF, 0xFF, 0xFF})->readString();
         }},
        {"package longer than the body",
         [] {
             packageOf({0, 0, 0, 9, 1})->readPackage();
         }},
        {"negative package count",
         [] {
             packageOf({0xFF, 0xFF, 0xFF, 0xFE})->readPackage();
         }},
    };
    for (const auto& [name, read] : cases)
        EXPECT_THROW(read(), std::runtime_error) << name;
}

TEST(DataPackage, LoadAndSaveCopyWholeContentAndKeepTheOtherPosition) {
    auto source = NewDataPackage();
    source->writeInt(42);
    source->writeString("x");
    // After the writes the position stands at the end, so the copy below proves that loading takes
    // the whole content and not just what lies behind the position.
    std::size_t sourcePosition = source->getStream().position();

    auto copy = NewDataPackage();
    copy->loadFromStream(source->getStream());
    EXPECT_EQ(source->getStream().position(), sourcePosition);
    EXPECT_EQ(copy->getStream().position(), copy->getStream().size());
    copy->reset();
    EXPECT_EQ(copy->getSize(), source->getSize());
    EXPECT_EQ(copy->readInt(), 42);

    ByteStream target;
    target.write("ab", 2);
    // The copy is 4 + 4 + 1 = 9 bytes long and its position is 4 after the readInt. The target
    // still grows from 2 to 11, so saving ignores that position and puts it back.
    copy->saveToStream(target);
    EXPECT_EQ(target.size(), 2u + static_cast<std::size_t>(copy->getSize()));
    EXPECT_EQ(copy->getStream().position(), 4u);
}

TEST(DataPackage, ResetRewritesFromTheStartAndSetStreamTakesTheBuffer) {
    auto p = NewDataPackage();
    p->writeInt(1);
    p->writeInt(2);
    p->reset();
    p->writeInt(3);
    // Reset moves the position but keeps the bytes, so the 3 overwrites the 1 and the old 2 stays
    // behind it.
    EXPECT_EQ(bytesOf(*p), (std::vector<std::uint8_t>{0, 0, 0, 3, 0, 0, 0, 2}));

    p->setStream(std::make_unique<ByteStream>(std::vector<std::uint8_t>{0, 0, 0, 9}));
    EXPECT_EQ(p->getSize(), 4);
    // The new stream is read from its first byte without a reset, and nothing of the old content
    // remains.
    EXPECT_EQ(p->readInt(), 9);
}
