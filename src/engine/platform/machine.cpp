#include "engine/platform/machine.h"

#include <csignal>
#include <filesystem>
#include <memory>
#include <random>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include "engine/core/console.h"
#include "engine/core/excerpt.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

std::string_view Environment(const char* name) {
    const char* value = SDL_getenv(name);
    return value ? value : "";
}

/// Without one, the folder would depend on where the game happens to be started.
fs::path AbsoluteOrNone(std::string_view path) {
    return fs::path(path).is_absolute() ? fs::path(path) : fs::path();
}

fs::path HomeFolder() {
    if (fs::path home = AbsoluteOrNone(Environment("HOME")); !home.empty()) return home;
    std::string buffer(1 << 14, '\0');
    passwd entry{};
    passwd* found = nullptr;
    getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
    return found && found->pw_dir ? AbsoluteOrNone(found->pw_dir) : fs::path();
}

std::string MakeDataFolder(std::string_view gameName) {
    const fs::path folder = DataFolderPath(gameName);
    if (folder.empty()) {
        console::Error(
            "There is no folder for saves: neither XDG_DATA_HOME nor HOME is an absolute path, and the user "
            "database gives no home; the game plays without saving.");
        return {};
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        console::Error(
            Printable(fmt::format("Cannot create the data folder {}: {}", folder.string(), error.message())));
    }
    return folder.string();
}

std::string SystemLocale() {
    // SDL asks `LANG` first, although these two overrule it.
    for (const char* name : {"LC_ALL", "LC_MESSAGES"}) {
        if (!Environment(name).empty()) return std::string(Environment(name));
    }
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : WorldSettings().locale;
}

void OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) console::Warning(fmt::format("Cannot open {}: {}", address, SDL_GetError()));
}

}  // namespace

std::string DataFolderPath(std::string_view gameName) {
    fs::path base = AbsoluteOrNone(Environment("XDG_DATA_HOME"));
    if (base.empty()) {
        const fs::path home = HomeFolder();
        if (home.empty()) return {};
        base = home / ".local" / "share";
    }
    return (base / gameName).string();
}

void KeepFilesFromEndingTheProcess() {
    // Without these, a write past the file-size limit or to a closed pipe would end the game unsaved, rather than
    // fail as a write.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    // A standard stream that was closed at the start would otherwise be the number of the next file opened, and the
    // log would be written into a save.
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (fcntl(stream, F_GETFD) >= 0 || errno != EBADF) continue;
        const int nothing = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (nothing >= 0 && nothing != stream) {
            dup2(nothing, stream);
            close(nothing);
        }
    }
}

std::string FindAssetFolder(std::string_view gameName) {
    const SdlMemory<char> base(SDL_GetBasePath(), SDL_free);
    const fs::path programFolder = base ? base.get() : ".";
    const fs::path beside = programFolder / "assets";
    const fs::path installed = (programFolder / ".." / "share" / gameName / "assets").lexically_normal();
    return (!fs::is_directory(beside) && fs::is_directory(installed) ? installed : beside).string();
}

WorldSettings MachineSettings(std::string_view gameName) {
    return {.assetFolder = FindAssetFolder(gameName),
            .dataFolder = MakeDataFolder(gameName),
            .locale = SystemLocale(),
            .seed = std::random_device()(),
            .audio = AudioOutput::Device,
            .openAddress = OpenInBrowser};
}

}  // namespace engine
