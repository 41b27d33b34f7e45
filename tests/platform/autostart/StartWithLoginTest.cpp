/*
 * Checks how a program path is quoted for the Exec line of a desktop entry, and how the autostart
 * entry is written, switched off and refused. The entry tests point XDG_CONFIG_HOME at a temporary
 * folder, so the real autostart folder of the user stays untouched, and the fixture puts the
 * variable back afterwards.
 */
#include "platform/autostart/StartWithLogin.h"
#include "tests/support/temp_dir/TempDirTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace platform::autostart;

TEST(DesktopExecValue, QuotesSoThePathComesBackWhole) {
    struct Case {
        std::string program;
        std::optional<std::string> exec;
    };
    // Two rules apply in turn: a single backslash in the path becomes two by the Exec quoting and
    // four by the string rule. A percent sign is doubled because it starts a field code in Exec.
    // Line breaks and tabs give no value at all.
    const Case cases[] = {
        {"/opt/quorvo/Vexa_Qorn", R"("/opt/quorvo/Vexa_Qorn")"},
        {"/home/a b/Vexa_Qorn", R"("/home/a b/Vexa_Qorn")"},
        // Quote, backtick and dollar get one backslash; the file's string rule doubles each backslash.
        {"/x/\"q\"`$y", R"("/x/\\"q\\"\\`\\$y")"},
        {"/x\\y", R"("/x\\\\y")"},
        {"/100%/p", R"("/100%%/p")"},
        {"/x\ny", std::nullopt},
        {"/x\ty", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(desktopExecValue(c.program), c.exec) << c.program;
}

class XdgAutostartEntryTest : public TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        config = dir_ / "config";
        const char* old = std::getenv("XDG_CONFIG_HOME");
        // Copied into a string, because setenv may invalidate the pointer that getenv returned.
        saved = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    }
    void TearDown() override {
        if (saved) {
            ::setenv("XDG_CONFIG_HOME", saved->c_str(), 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
        TempDirTest::TearDown();
    }

    std::filesystem::path config;
    std::optional<std::string> saved;
};

TEST_F(XdgAutostartEntryTest, WritesTheEntryAndKeepsItWhenCleared) {
    XdgAutostartEntry entry("Quorvant");
    EXPECT_EQ(entry.file(), config / "autostart" / "Quorvant.desktop");
    ASSERT_TRUE(entry.setCommand("/opt/my apps/Vexa_Qorn"));
    EXPECT_EQ(slurp(entry.file()), "[Desktop Entry]\nType=Application\nName=Quorvant\n"
                                   "Exec=\"/opt/my apps/Vexa_Qorn\"\nHidden=false\n");
    // An empty command keeps the file but drops its Exec line and turns Hidden to true.
    ASSERT_TRUE(entry.setCommand(""));
    EXPECT_EQ(slurp(entry.file()), "[Desktop Entry]\nType=Application\nName=Quorvant\nHidden=true\n");
}

TEST_F(XdgAutostartEntryTest, ReportsWhatCannotBeWritten) {
    XdgAutostartEntry entry("Quorvant");
    EXPECT_FALSE(entry.setCommand("/x\ny"));
    // The refused path must not leave a partial file behind.
    EXPECT_FALSE(std::filesystem::exists(entry.file()));
    // A file where the folder should be.
    std::filesystem::create_directories(config);
    std::ofstream(config / "autostart") << "x";
    EXPECT_FALSE(entry.setCommand("/opt/Vexa_Qorn"));
    ::unsetenv("XDG_CONFIG_HOME");
    // The entry was built while the variable was set, so this also shows that file() follows the
    // environment at the time of the call.
    const char* home = std::getenv("HOME");
    if (home) EXPECT_EQ(entry.file(), std::filesystem::path(home) / ".config/autostart/Quorvant.desktop");
    EXPECT_THROW(XdgAutostartEntry("a/b"), std::invalid_argument);
}
