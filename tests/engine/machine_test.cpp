/*
 * Checks which folder is picked for a game's data, given two environment variables and the user
 * database. The variables are changed through a scoped object that puts the old value back, so one
 * case leaves nothing behind for the next. The last part gives up root's user id for a moment to
 * become a user with no entry.
 */
#include "engine/platform/machine.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

namespace engine {
namespace {

/// Sets an environment variable, or takes it away, for as long as it lives.
class Setting {
public:
    Setting(const char* name, std::optional<std::string> value) : name(name) {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // the pointer from getenv. If there was none, before stays empty and the destructor unsets
        // the variable.
        if (const char* old = std::getenv(name)) before = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;
    ~Setting() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    std::optional<std::string> before;
};

TEST(DataFolder, FollowsTheXdgRuleAndFindsAHomeWithoutHome) {
    const std::string userHome = getpwuid(getuid())->pw_dir;
    const struct {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        std::string folder;
    } cases[] = {
        {"/data", "/home/player", "/data/game"},
        {std::nullopt, "/home/player", "/home/player/.local/share/game"},
        {"relative/data", "/home/player", "/home/player/.local/share/game"},
        {"", "/home/player", "/home/player/.local/share/game"},
        {std::nullopt, std::nullopt, userHome + "/.local/share/game"},
        {"relative/data", "relative/home", userHome + "/.local/share/game"},
    };
    for (const auto& [dataHome, home, folder] : cases) {
        const Setting data("XDG_DATA_HOME", dataHome);
        const Setting homeSetting("HOME", home);
        EXPECT_EQ(DataFolderPath("game"), folder) << dataHome.value_or("(none)") << " " << home.value_or("(none)");
    }

    // A user whom the user database does not know, with no absolute folder given, has nowhere to save.
    if (geteuid() == 0) {
        const Setting data("XDG_DATA_HOME", "relative/data");
        const Setting homeSetting("HOME", std::nullopt);
        // The saved user id stays 0, which lets the next setresuid take root back before the
        // result is checked.
        ASSERT_EQ(setresuid(54321, 54321, 0), 0);
        const std::string folder = DataFolderPath("game");
        ASSERT_EQ(setresuid(0, 0, 0), 0);
        EXPECT_EQ(folder, "");
    }
}

}  // namespace
}  // namespace engine
