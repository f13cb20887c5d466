/*
 * Turns the command line into one chosen run of the game, and the outcome of that run into an exit
 * code. Each subcommand binds its options to an object of its own, and its callback merely stores
 * a function in `chosen`. Run plays that function once parsing is over, so no game is started for
 * arguments that do not parse. Play gathers what the run throws together with the game's own
 * errors and warnings, prints them to stderr, and a single one of either kind makes the exit code
 * 1.
 */
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "campaign/campaign.h"
#include "crowd/crowd.h"
#include "driver/game_driver.h"
#include "monkey/monkey.h"
#include "tour/tour.h"

namespace {

/// The command that the arguments chose. It throws when it is stuck or finds a fault.
using Command = std::function<void(GameDriver&)>;

void AddCampaign(CLI::App& app, Command& chosen) {
    // Shared, because the parser writes into these fields and the stored command reads them after
    // this function has returned; a plain local would be gone by then.
    const auto options = std::make_shared<CampaignOptions>();
    auto& command = *app.add_subcommand("campaign", "An autopilot plays from the logo to the ending");
    command.add_option("--seed", options->seed, "The same seed plays the same game");
    command.add_option("--levels", options->levels, "Stop once this level is won")->check(CLI::PositiveNumber);
    command.add_option("--runs", options->runs, "Go on into the next difficulties")->check(CLI::PositiveNumber);
    command.add_flag("--idle", options->idle, "Never touch the joystick, and stop after one battle");
    command.add_flag("--no-shop", options->noShop, "Buy nothing in the shop");
    command.callback([&chosen, options] { chosen = [options](GameDriver& game) { PlayCampaign(game, *options); }; });
}

void AddCrowd(CLI::App& app, Command& chosen) {
    const auto enemies = std::make_shared<int>(500);
    auto& command = *app.add_subcommand("crowd", "Times a survival battle against a crowd");
    command.add_option("--enemies", *enemies, "How many are on the map at all times")->check(CLI::NonNegativeNumber);
    command.callback([&chosen, enemies] { chosen = [enemies](GameDriver& game) { TimeCrowd(game, *enemies); }; });
}

void AddTour(CLI::App& app, Command& chosen) {
    const auto options = std::make_shared<TourOptions>();
    auto& command = *app.add_subcommand("tour", "Saves a picture of every screen, and audits its layout");
    command.add_option("--out", options->folder, "The folder for the pictures")->required();
    command.add_option("--language", options->language, "Of the game's texts")->check(CLI::IsMember({"en", "zh"}));
    // The delimiter splits the argument before this runs: `--size 1280x720` arrives as the pair
    // 1280 and 720.
    const auto setSize = [options](const std::pair<int, int>& size) { options->size = {size.first, size.second}; };
    command
        .add_option_function<std::pair<int, int>>("--size", setSize,
                                                  "Of the window, in pixels; enlarged to the least a window can be")
        ->delimiter('x')
        ->check(CLI::PositiveNumber)
        ->option_text("WxH");
    command.callback([&chosen, options] { chosen = [options](GameDriver& game) { TakeTour(game, *options); }; });
}

void AddMonkey(CLI::App& app, Command& chosen) {
    const auto options = std::make_shared<MonkeyOptions>();
    auto& command = *app.add_subcommand("monkey", "Plays at random, and checks what must never happen");
    command.add_option("--seed", options->seed, "The same seed plays the same game");
    command.add_option("--frames", options->frames, "How long to play")->check(CLI::PositiveNumber);
    command.callback([&chosen, options] { chosen = [options](GameDriver& game) { LetMonkeyPlay(game, *options); }; });
}

/// Whether the command ran to its end and the game had nothing to complain of.
bool Play(const Command& command, const std::string& dataFolder) {
    if (!dataFolder.empty()) std::filesystem::create_directories(dataFolder);
    GameDriver game(dataFolder);
    try {
        command(game);
        // Inside the try, so that a fault while stopping is reported like one of the command. When
        // the command itself throws, this is skipped.
        game.Stop();
    } catch (const std::exception& error) {
        game.errors.emplace_back(error.what());
    }
    for (const std::string& text : game.warnings) fmt::print(stderr, "playtest: warning: {}\n", text);
    for (const std::string& text : game.errors) fmt::print(stderr, "playtest: error: {}\n", text);
    return game.errors.empty() && game.warnings.empty();
}

int Run(int argc, char** argv) {
    CLI::App app("Plays Duskvale without a screen, as fast as it can.");
    // Exactly one subcommand, so `chosen` is set whenever parsing succeeds. The fallthrough lets
    // `--data` stand after the subcommand as well as before it.
    app.require_subcommand(1)->fallthrough();
    std::string dataFolder;
    app.add_option("--data", dataFolder, "The folder of the saves; without it, a temporary one");
    Command chosen;
    AddCampaign(app, chosen);
    AddCrowd(app, chosen);
    AddTour(app, chosen);
    AddMonkey(app, chosen);
    // Returns from Run on a bad argument, and also after `--help`, with the parser's own exit
    // code.
    CLI11_PARSE(app, argc, argv);
    return Play(chosen, dataFolder) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Catches what is thrown outside Play's try, such as a data folder that cannot be created.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: error: %s\n", error.what());
        return 1;
    }
}
