/*
 * Checks that arguments reach a script as closed string literals and that only plain or dotted
 * function names can be called.
 */
#include "platform/web/ScriptCall.h"

#include <gtest/gtest.h>

using namespace platform::web;

TEST(JsonString, EscapesWhatCouldEndTheLiteral) {
    EXPECT_EQ(jsonString("plain"), "\"plain\"");
    EXPECT_EQ(jsonString("say \"hi\" \\ </script>"), R"("say \"hi\" \\ </script>")");
    EXPECT_EQ(jsonString("a\nb\r\t\x01\x7f"), R"("a\u000ab\u000d\u0009\u0001\u007f")");
    // U+2028 and U+2029 count as line ends in older JavaScript and are escaped; U+2026 shares
    // their first two bytes and must pass unchanged.
    EXPECT_EQ(jsonString("\xE2\x80\xA8|\xE2\x80\xA9|\xE2\x80\xA6"), "\"\\u2028|\\u2029|\xE2\x80\xA6\"");
}

TEST(ScriptCall, PassesGbkArgumentsAsUtf8Strings) {
    // 北京 in GBK becomes UTF-8 inside the literal.
    EXPECT_EQ(scriptCall("showAddress", {"\xB1\xB1\xBE\xA9", "a\"); alert(1); (\""}),
              "showAddress(\"\xE5\x8C\x97\xE4\xBA\xAC\",\"a\\\"); alert(1); (\\\"\")");
    EXPECT_EQ(scriptCall("map.show", {}), "map.show()");
}

TEST(ScriptCall, RefusesAnythingButAFunctionName) {
    // Each dotted part must be a name by itself, so an empty part or a leading digit is refused.
    for (const char* name : {"", "alert(1);f", "a..b", ".a", "a.", "1a", "a b", "a-b", "f()"})
        EXPECT_THROW(scriptCall(name, {}), std::invalid_argument) << name;
    for (const char* name : {"f", "_a.$b", "showAddress", "a1.b2"})
        EXPECT_TRUE(isScriptFunctionName(name)) << name;
}
