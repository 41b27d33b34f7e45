#include "platform/ui/WindowPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "(unset)";
}

// A setting for the window system's start must not reach programs started
// later, and a value the environment chose is neither replaced nor removed.
TEST(WindowPlatformTest, StartSettingsLastUntilTheStartAndLeaveChosenValuesAlone) {
    unsetenv("QUORVO_START_SETTING");
    setenv("QUORVO_CHOSEN_SETTING", "mine", 1);
    platform::ui::setForWindowSystemStart("QUORVO_START_SETTING", "none");
    platform::ui::setForWindowSystemStart("QUORVO_CHOSEN_SETTING", "none");
    EXPECT_EQ(variable("QUORVO_START_SETTING"), "none");
    EXPECT_EQ(variable("QUORVO_CHOSEN_SETTING"), "mine");

    platform::ui::endWindowSystemStart();
    EXPECT_EQ(variable("QUORVO_START_SETTING"), "(unset)");
    EXPECT_EQ(variable("QUORVO_CHOSEN_SETTING"), "mine");
    unsetenv("QUORVO_CHOSEN_SETTING");
}

} // namespace
