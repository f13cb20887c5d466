#pragma once

/// The player's options.
struct GameSettingGZ {
    /// Takes the system's language if the game speaks it, else the first.
    void SetInitLanguage();
    bool operator==(const GameSettingGZ&) const = default;

    /// From 0 to 1.
    float musicValueCoe = 0.5f;
    float soundValueCoe = 0.5f;
    /// Below `GameData::resolutionKindCount`.
    int resolutionKindId = 2;
    bool isFullScreen = false;
    /// A key of `DataConfig::languageDic`.
    int languageState = 0;
};
