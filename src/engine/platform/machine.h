#pragma once

#include <string>
#include <string_view>

#include "engine/core/world.h"

namespace engine {

/// The baked assets, found from the program's own file: beside it, or where `cmake --install` puts them.
std::string FindAssetFolder(std::string_view gameName);

/// Where the saves go: `$XDG_DATA_HOME/<gameName>`, or else `<home>/.local/share/<gameName>`. As the XDG rule has
/// it, a relative `XDG_DATA_HOME` is ignored; the home folder is an absolute `$HOME`, or else the user database's.
/// Empty if there is none of these: the saves do not go wherever the game happens to be started.
std::string DataFolderPath(std::string_view gameName);

/// Lets a file that cannot be written fail as a write, rather than end the process with a signal, and gives every
/// standard stream that is closed a harmless file. For the start of a program.
void KeepFilesFromEndingTheProcess();

/// The settings for a player's machine: its assets, data folder, locale, sound card and browser, and a fresh seed.
/// Without a data folder, the game plays without saving, and the log says why.
WorldSettings MachineSettings(std::string_view gameName);

}  // namespace engine
