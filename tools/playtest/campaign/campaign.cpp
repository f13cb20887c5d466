#include "campaign/campaign.h"

#include <stdexcept>

#include "driver/game_driver.h"

void PlayCampaign(GameDriver& game, const CampaignOptions& options) {
    game.settings.seed = options.seed;
    game.Start();
    throw std::runtime_error("stuck at the logo");
}
