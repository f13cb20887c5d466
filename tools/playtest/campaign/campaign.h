#pragma once

#include <cstdint>
#include <optional>

class GameDriver;

struct CampaignOptions {
    std::uint64_t seed = 1;
    /// The level whose win ends the campaign early.
    std::optional<int> levels;
    /// How many endings to reach, each on the next difficulty.
    int runs = 1;
    bool idle = false;
    bool noShop = false;
};

/// Plays from the logo on, and prints a JSON line for each battle and one for the whole.
/// Being stuck is added to the driver's errors.
void PlayCampaign(GameDriver& game, const CampaignOptions& options);
