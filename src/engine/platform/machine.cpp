#include "engine/platform/machine.h"

#include <filesystem>
#include <memory>
#include <random>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/console.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

std::string_view Environment(const char* name) {
    const char* value = SDL_getenv(name);
    return value ? value : "";
}

std::string MakeDataFolder(std::string_view gameName) {
    fs::path base = Environment("XDG_DATA_HOME");
    if (base.empty()) base = fs::path(Environment("HOME")) / ".local" / "share";
    const fs::path folder = base / gameName;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) console::Error(fmt::format("Cannot create the data folder {}: {}", folder.string(), error.message()));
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
