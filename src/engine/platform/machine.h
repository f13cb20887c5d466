#pragma once

#include <string>
#include <string_view>

#include "engine/core/world.h"

namespace engine {

/// The baked assets, found from the program's own file: beside it, or where `cmake --install` puts them.
std::string FindAssetFolder(std::string_view gameName);

/// Where the saves go: `$XDG_DATA_HOME/<gameName>`, or else `<home>/.local/share/<gameName>`. As the XDG rule has
/// it, a relative `XDG_DATA_HOME` is ignored; the home folder is `$HOME`, or else the user database's.
std::string DataFolderPath(std::string_view gameName);

/// The settings for a player's machine: its assets, data folder, locale, sound card and browser, and a fresh seed.
WorldSettings MachineSettings(std::string_view gameName);

}  // namespace engine
