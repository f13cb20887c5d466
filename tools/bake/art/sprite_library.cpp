/*
 * Gathers sprites from SVG files and recipes into one map by key, and loads each drawing once,
 * however many layers use it. The constructor adds everything before it checks nesting, since a
 * recipe may name a sprite that is added later. Layers point into `drawings`, whose map nodes
 * never move, so those pointers hold while more files load. Afterwards, Get and Fingerprint only
 * read.
 */
#include "art/sprite_library.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "art/entries.h"
#include "common/error.h"
#include "common/files.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

/// The file that a recipe names, relative to itself.
fs::path Resolve(const Json& name, const fs::path& recipe) {
    // Normalizing lets different spellings of a path, such as `a/../b.svg` and `b.svg`, share one
    // entry in `drawings`.
    fs::path file = (recipe.parent_path() / name.get<std::string>()).lexically_normal();
    if (!fs::is_regular_file(file)) throw SourceError(recipe, fmt::format("there is no file {}", name.dump()));
    return file;
}

std::array<double, 4> FourNumbers(const Json& value) {
    // Takes "0 0 16 16" as well as [0, 0, 16, 16]; SVG attributes arrive as text.
    const auto numbers = value.is_string() ? ParseNumbers(AsText(value)) : value.get<std::vector<double>>();
    if (numbers.size() != 4) throw std::runtime_error(fmt::format("{} is not four numbers", value.dump()));
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

double Number(const Json& value) {
    // Text is parsed as JSON, so "0.5" and 0.5 give the same number, and other text throws.
    return (value.is_string() ? Json::parse(AsText(value)) : value).get<double>();
}

}  // namespace

SpriteLibrary::SpriteLibrary(const fs::path& artFolder) {
    for (const auto& file : FindFiles(artFolder, ".svg")) {
        // The default key is the path without its extension: `units/tank.svg` becomes
        // "units/tank".
        const fs::path name = file.lexically_relative(artFolder).replace_extension();
        const fs::path folder = name.parent_path();
        // Drawings under a `parts` folder at any depth become no sprites of their own; they load
        // only when a recipe names them.
        if (std::find(folder.begin(), folder.end(), "parts") != folder.end()) continue;
        Blaming(file, [&] { Add(FromDrawing(file, name.generic_string())); });
    }
    ForEachEntry(artFolder, ".sprites.json",
                 [this](const Json& entry, const fs::path& file) { Add(FromRecipe(entry, file)); });
    for (const auto& [key, sprite] : sprites) CheckNesting(sprite, {});
}

const Sprite& SpriteLibrary::Get(const std::string& key, const fs::path& user) const {
    const auto found = sprites.find(key);
    if (found == sprites.end()) throw SourceError(user, fmt::format("there is no sprite \"{}\"", key));
    return found->second;
}

Hash SpriteLibrary::Fingerprint(const Sprite& sprite) const {
    Hash hash;
    const Box& view = sprite.viewBox;
    hash.Add(view.x).Add(view.y).Add(view.width).Add(view.height).Add(sprite.toArt.ToSvg()).Add(sprite.palette);
    for (const Layer& layer : sprite.layers) {
        // A nested sprite counts with its own fingerprint, so a change deep inside reaches every
        // sprite that shows it. Key, atlas and border are left out because they do not alter what
        // Render paints.
        hash.Add(layer.drawing ? layer.drawing->hash.Hex() : Fingerprint(Get(layer.sprite, sprite.source)).Hex());
        hash.Add(layer.transform.ToSvg()).Add(layer.opacity).Add(layer.clip ? layer.clip->hash.Hex() : "");
    }
    return hash;
}

Sprite SpriteLibrary::FromDrawing(const fs::path& file, const std::string& defaultKey) {
    const Drawing& drawing = Load(file);
    Sprite sprite{.key = drawing.Attribute("data-key", defaultKey),
                  .source = file,
                  .viewBox = drawing.viewBox,
                  .toArt = drawing.toArt,
                  .layers = {{.drawing = &drawing}}};
    sprite.atlas = drawing.Attribute("data-atlas", sprite.atlas);
    if (const auto border = drawing.Attribute("data-border"); !border.empty()) sprite.border = FourNumbers(border);
    return sprite;
}

Sprite SpriteLibrary::FromRecipe(const Json& entry, const fs::path& file) {
    Sprite sprite{.key = AsText(entry.at("key")), .source = file};
    sprite.atlas = entry.value("atlas", sprite.atlas);
    if (entry.contains("border")) sprite.border = FourNumbers(entry["border"]);
    // Sheets are joined in the order listed, so among equally specific CSS rules the later sheet
    // wins.
    for (const Json& name : entry.value("palettes", Json::array())) sprite.palette += ReadFile(Resolve(name, file));
    for (const Json& item : entry.at("layers")) sprite.layers.push_back(ReadLayer(item, file));

    // A given view box leaves `toArt` as the identity; otherwise both come from the first layer's
    // drawing.
    if (entry.contains("viewBox")) {
        const auto [x, y, width, height] = FourNumbers(entry["viewBox"]);
        sprite.viewBox = {x, y, width, height};
    } else if (!sprite.layers.empty() && sprite.layers.front().drawing) {
        sprite.viewBox = sprite.layers.front().drawing->viewBox;
        sprite.toArt = sprite.layers.front().drawing->toArt;
    } else {
        throw SourceError(file, fmt::format("\"{}\" needs a viewBox, or a file as its first layer", sprite.key));
    }
    // Replaces a `toArt` taken from the drawing rather than adding to it. A view box of 64 by 32
    // with scale 0.5 covers 32 by 16 art px, and the pivot is at the view box's origin of
    // coordinates.
    if (entry.contains("scale")) sprite.toArt = Transform::Scaling(Number(entry["scale"]), Number(entry["scale"]));
    return sprite;
}

Layer SpriteLibrary::ReadLayer(const Json& item, const fs::path& recipe) {
    // A bare string is short for a file with no transform, clip or transparency.
    if (item.is_string()) return {.drawing = &Load(Resolve(item, recipe))};
    Layer layer{.transform = Transform::Parse(item.value("transform", "")),
                .opacity = Number(item.value("opacity", Json(1)))};
    if (item.contains("sprite")) {
        layer.sprite = AsText(item["sprite"]);
    } else {
        layer.drawing = &Load(Resolve(item.at("file"), recipe));
    }
    if (item.contains("clip")) layer.clip = &Load(Resolve(item["clip"], recipe));
    return layer;
}

const Drawing& SpriteLibrary::Load(const fs::path& file) {
    // The first `file` is the key, the second the Drawing's constructor argument, used only if the
    // key is new.
    return drawings.try_emplace(file, file).first->second;
}

void SpriteLibrary::Add(Sprite sprite) {
    const auto fail = [&](const std::string& problem) {
        throw SourceError(sprite.source, fmt::format("\"{}\" {}", sprite.key, problem));
    };
    if (sprite.key.find('{') != std::string::npos) fail("uses a variable that \"each\" does not give");
    // Painting fits this box to pixels and Cut fits it back, which needs sides above zero.
    if (sprite.ArtBox().width <= 0 || sprite.ArtBox().height <= 0) fail("has no size");
    if (const auto twin = sprites.find(sprite.key); twin != sprites.end()) {
        fail("is already defined by " + twin->second.source.string());
    }
    // The checks come first: `fail` still reads `sprite`, which is empty once moved, and indexing
    // creates the entry that the twin check looks for.
    Sprite& slot = sprites[sprite.key];
    slot = std::move(sprite);
}

// `outer` is the path down to this sprite, copied for each call. A sprite may therefore appear
// twice side by side, but a path such as a, b, a throws. Get throws for names that do not exist.
void SpriteLibrary::CheckNesting(const Sprite& sprite, std::vector<const Sprite*> outer) const {
    if (std::ranges::find(outer, &sprite) != outer.end()) {
        throw SourceError(sprite.source, fmt::format("\"{}\" contains itself", sprite.key));
    }
    outer.push_back(&sprite);
    for (const Layer& layer : sprite.layers) {
        if (!layer.drawing) CheckNesting(Get(layer.sprite, sprite.source), outer);
    }
}

}  // namespace bake
