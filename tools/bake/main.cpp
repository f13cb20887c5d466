/*
 * Reads the command line and runs the bake steps that the chosen subcommand asks for. Run sets up
 * the options, lets CLI11 fill and check them, and then goes through the steps one after another;
 * `all` takes every step but the contact sheet. A step that fails throws, which skips the rest and
 * ends in main.
 */
#include <exception>
#include <filesystem>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "art/art.h"
#include "art/contact_sheet.h"
#include "common/cache.h"
#include "sound/sounds.h"
#include "text/fonts.h"
#include "text/terms.h"

namespace {

namespace fs = std::filesystem;

int Run(int argc, char** argv) {
    CLI::App app("Turns Duskvale's asset sources into the form that the game loads.");
    // Subcommands and options copy these settings when they are added, so they must come first.
    // Falling through lets shared options follow the subcommand, as in `bake art --out build`.
    app.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
    fs::path source = "assets";
    fs::path cache = "build/bake-cache";
    fs::path out;
    app.add_option("--source", source, "The folder of asset sources")->check(CLI::ExistingDirectory);
    app.add_option("--cache", cache, "Where finished work is kept for the next bake");
    app.add_option("--out", out, "The folder to bake into, or the sheet's PNG file")->required();

    const auto* all = app.add_subcommand("all", "Bake words, art and sound");
    const auto* words = app.add_subcommand("words", "Bake only the terms and fonts");
    const auto* art = app.add_subcommand("art", "Bake only the sprites, tiles and dolls");
    const auto* sound = app.add_subcommand("sound", "Bake only the music and sound effects");
    auto* sheet = app.add_subcommand("sheet", "Draw a labelled contact sheet of sprites and dolls");
    bake::SheetOptions options;
    sheet->add_option("--prefix", options.prefixes, "How the keys begin; one whole key gives that picture alone");
    sheet->add_option("--background", options.background, "#rrggbb or none");
    sheet->add_option("--scale", options.scale, "Pixels to the art px")->check(CLI::PositiveNumber);
    sheet->add_option("--width", options.width, "The sheet's greatest width")->check(CLI::Range(100, 16000));
    // Returns from Run on a parse error, and also after `--help`, with the exit code that CLI11
    // picks.
    CLI11_PARSE(app, argc, argv);

    if (*sheet) bake::WriteContactSheet(source, options, out);
    if (*all || *words) {
        bake::BakeTerms(source, out);
        bake::BakeFonts(out);
    }
    if (*all || *art) fmt::print("The main atlas is {:.0f}% full.\n", 100 * bake::BakeArt(source, out, cache));
    if (*all || *sound) bake::BakeSounds(source, out, cache / "sound");
    // Reached only when the steps above have succeeded; a partial bake leaves the cache unpruned.
    if (*all) {
        bake::Cache(cache / "sound").Prune();
        bake::Cache(cache / "art").Prune();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake: error: %s\n", error.what());
        return 1;
    }
}
