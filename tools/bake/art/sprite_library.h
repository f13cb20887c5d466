#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "art/drawing.h"
#include "art/sprite.h"
#include "common/cache.h"

namespace bake {

/// Every sprite that the SVG files and recipes of an art folder define, checked but not yet drawn.
class SpriteLibrary {
public:
    explicit SpriteLibrary(const std::filesystem::path& artFolder);

    const std::map<std::string, Sprite>& All() const { return sprites; }
    /// Throws a SourceError that names `user` if there is no such sprite.
    const Sprite& Get(const std::string& key, const std::filesystem::path& user) const;
    /// Changes whenever anything changes that the sprite is drawn from.
    Hash Fingerprint(const Sprite& sprite) const;

private:
    Sprite FromDrawing(const std::filesystem::path& file, const std::string& defaultKey);
    Sprite FromRecipe(const nlohmann::json& entry, const std::filesystem::path& file);
    Layer ReadLayer(const nlohmann::json& item, const std::filesystem::path& recipe);
    const Drawing& Load(const std::filesystem::path& file);
    void Add(Sprite sprite);
    /// Makes sure that nested sprites exist and that none contains itself.
    void CheckNesting(const Sprite& sprite, std::vector<const Sprite*> outer) const;

    std::map<std::filesystem::path, Drawing> drawings;
    std::map<std::string, Sprite> sprites;
};

}  // namespace bake
