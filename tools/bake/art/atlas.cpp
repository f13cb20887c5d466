/*
 * Turns the library's sprites into packed texture pages and an index to find them by key.
 * BakeAtlases cuts the sprites in parallel, GroupByAtlas folds those with equal pixels into one
 * patch, FillPage gives patches their places, and WritePage and Describe produce what goes to
 * disk. The main atlas must fit a single page and stays first in the page list; other atlases may
 * spill onto further pages, and an own-page patch gets a page to itself. Patches hold views of the
 * cutouts' pixels, so the cutouts have to live until the pages are written.
 */
#include "art/atlas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

#include <fmt/core.h>

#include "art/packer.h"
#include "art/painter.h"
#include "common/error.h"
#include "common/files.h"
#include "common/json_file.h"
#include "common/parallel.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr int PageSize = 4096;
/// The last rows of the main page are the game's to fill with glyphs, so that text and sprites share a texture.
constexpr int GlyphRows = 512;
constexpr int MainSpriteRows = PageSize - GlyphRows;
/// Edge texels are repeated this far, so that filtering never blends in a neighbour and tiles meet without a seam.
constexpr int Rim = 1;

/// Pixels that need a place, and all the sprites that look exactly like them.
struct Patch {
    // Counts the rim on both sides, since it takes room on the page: an 8 x 8 patch needs 10 x 10
    // = 100 texels.
    int Area() const { return (rect.width + 2 * Rim) * (rect.height + 2 * Rim); }

    // Refers to bytes owned by a Cutout; the pixels are not copied while patches move between
    // lists and pages.
    std::string_view qoi;
    /// Has only its size until the patch is on a page.
    Rect rect;
    std::vector<std::pair<const Sprite*, Box>> spritesAndQuads;
};

struct Page {
    std::string atlas;
    std::string file;
    int width = 0;
    int height = 0;
    std::vector<Patch> patches;
};

/// A plain sprite for the game to tint into bars and veils.
struct White {
    White() {
        Image image(cutout.rect.width, cutout.rect.height);
        cairo_set_source_rgb(image.Context(), 1, 1, 1);
        cairo_paint(image.Context());
        cutout.qoi = image.ToQoi();
    }

    // Must stay above `cutout`, whose quad is initialised from this sprite's view box.
    Sprite sprite{.key = "white", .viewBox = {-2, -2, 4, 4}};
    Cutout cutout{.rect = {0, 0, 8, 8}, .quad = sprite.viewBox};
};

std::map<std::string, std::vector<Patch>> GroupByAtlas(const std::vector<const Sprite*>& sprites,
                                                       const std::vector<Cutout>& cutouts) {
    std::map<std::string, std::vector<Patch>> atlases;
    std::map<std::string, std::unordered_map<std::string_view, std::size_t>> indexByPixels;
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& sprite = *sprites[i];
        const Rect size{0, 0, cutouts[i].rect.width, cutouts[i].rect.height};
        // An own page has no rim, so 4096 px a side fits there; elsewhere the rim takes 2 of them
        // and 4094 is the limit.
        if (std::max(size.width, size.height) + (sprite.atlas == OwnAtlas ? 0 : 2 * Rim) > PageSize) {
            throw SourceError(sprite.source, fmt::format("\"{}\" is larger than a page", sprite.key));
        }
        auto& patches = atlases[sprite.atlas];
        // Offers the index that the next patch would get; if these pixels are known, the older
        // index stays. When the third sprite looks like the first, `known->second` is 0 and no
        // patch is added.
        const auto [known, fresh] = indexByPixels[sprite.atlas].try_emplace(cutouts[i].qoi, patches.size());
        if (fresh) patches.push_back({cutouts[i].qoi, size});
        patches[known->second].spritesAndQuads.emplace_back(&sprite, cutouts[i].quad);
    }
    return atlases;
}

/// Moves as many of the waiting patches as fit onto a page that is just large enough for them.
Page FillPage(std::vector<Patch>& waiting, int maxHeight) {
    std::vector<Rect> sizes;
    sizes.reserve(waiting.size());
    for (const Patch& patch : waiting) sizes.push_back({0, 0, patch.rect.width + 2 * Rim, patch.rect.height + 2 * Rim});
    const auto places = Pack(sizes, PageSize, maxHeight);

    Page page;
    std::vector<Patch> rest;
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        const auto& place = places[i];
        if (!place) {
            rest.push_back(std::move(waiting[i]));
            continue;
        }
        Rect& rect = page.patches.emplace_back(std::move(waiting[i])).rect;
        // A place at 0, 0 puts the patch at 1, 1: the place includes the rim, the rect does not.
        rect.x = place->x + Rim;
        rect.y = place->y + Rim;
        page.width = std::max(page.width, place->x + place->width);
        page.height = std::max(page.height, place->y + place->height);
    }
    waiting = std::move(rest);
    return page;
}

// Rims count as filled, and the glyph rows are not part of the whole. Before packing the result
// can exceed 1, which the overflow message shows as more than 100%.
double ShareOfMain(const std::vector<Patch>& patches) {
    double area = 0;
    for (const Patch& patch : patches) area += patch.Area();
    return area / (PageSize * MainSpriteRows);
}

Page LayOutMain(std::vector<Patch> patches) {
    const double share = ShareOfMain(patches);
    // Found before packing, which moves patches out of the list. The list must not be empty; the
    // white sprite sees to that.
    const Sprite& largest = *std::ranges::max_element(patches, {}, &Patch::Area)->spritesAndQuads.front().first;
    Page page = FillPage(patches, MainSpriteRows);
    if (!patches.empty()) {
        throw SourceError(largest.source, fmt::format("the main atlas overflows ({:.0f}% of its page before packing); "
                                                      "its largest sprite is \"{}\"",
                                                      100 * share, largest.key));
    }
    // The page is cut to the rows in use plus the glyphs: 1000 packed rows give a height of 1512.
    // The width stays full, as the glyph area spans it.
    return {std::string(MainAtlas), "pages/main.qoi", PageSize, page.height + GlyphRows, std::move(page.patches)};
}

void LayOutOther(const std::string& atlas, std::vector<Patch> patches, std::vector<Page>& pages) {
    for (int number = 0; !patches.empty(); ++number) {
        Page& page = pages.emplace_back();
        if (atlas == OwnAtlas) {
            page = {.width = patches.back().rect.width, .height = patches.back().rect.height};
            page.patches.push_back(std::move(patches.back()));
            patches.pop_back();
        } else {
            // At least one patch must find a place in each round, or the loop would not end;
            // GroupByAtlas has refused those too large for an empty page.
            page = FillPage(patches, PageSize);
        }
        page.atlas = atlas;
        page.file = fmt::format("pages/{}_{}.qoi", atlas, number);
    }
}

void WritePage(const Page& page, const fs::path& output) {
    if (page.atlas == OwnAtlas) return WriteFile(output / page.file, page.patches.front().qoi);
    Image image(page.width, page.height);
    for (const Patch& patch : page.patches) image.Paste(Image::FromQoi(patch.qoi), patch.rect.x, patch.rect.y, Rim);
    WriteFile(output / page.file, image.ToQoi());
}

Json Describe(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// Unlike a Rect, which is written as position and size, a Box is written as left, top, right and
// bottom.
Json Describe(const Box& box) {
    const auto tidy = [](double value) { return std::round(value * 1000) / 1000; };
    return {tidy(box.x), tidy(box.y), tidy(box.Right()), tidy(box.Bottom())};
}

Json Describe(const std::vector<Page>& pages) {
    Json index;
    for (std::size_t number = 0; number < pages.size(); ++number) {
        const Page& page = pages[number];
        Json& entry = index["pages"][number];
        entry = {{"file", page.file}, {"width", page.width}, {"height", page.height}, {"atlas", page.atlas}};
        if (page.atlas == MainAtlas) entry["glyphs"] = Describe(Rect{0, page.height - GlyphRows, PageSize, GlyphRows});
        for (const Patch& patch : page.patches) {
            for (const auto& [sprite, quad] : patch.spritesAndQuads) {
                index["sprites"][sprite->key] = {{"page", number},
                                                 {"rect", Describe(patch.rect)},
                                                 {"quad", Describe(quad)},
                                                 {"box", Describe(sprite->ArtBox())},
                                                 {"border", sprite->border.value_or(std::array<double, 4>{})}};
            }
        }
    }
    return index;
}

}  // namespace

double BakeAtlases(const SpriteLibrary& library, const fs::path& output, const Cache& cache) {
    const White white;
    std::vector<const Sprite*> sprites;
    for (const auto& [key, sprite] : library.All()) {
        if (key == white.sprite.key) throw SourceError(sprite.source, fmt::format("the key \"{}\" is taken", key));
        sprites.push_back(&sprite);
    }
    // The largest first, so that no core is left with a background when the others are done.
    std::ranges::stable_sort(sprites, std::greater(),
                             [](const Sprite* sprite) { return sprite->ArtBox().width * sprite->ArtBox().height; });
    std::vector<Cutout> cutouts(sprites.size());
    // Each job writes only its own slot, so cutouts stay in step with the sprites and need no
    // lock.
    ParallelFor(sprites.size(), [&](std::size_t i) { cutouts[i] = Cut(library, *sprites[i], cache); });
    sprites.push_back(&white.sprite);
    cutouts.push_back(white.cutout);

    auto atlases = GroupByAtlas(sprites, cutouts);
    // Adding white above guarantees that this atlas exists. Extracting it leaves the others to the
    // loop below and makes main page number 0.
    std::vector<Page> pages{LayOutMain(std::move(atlases.extract(white.sprite.atlas).mapped()))};
    for (auto& [atlas, patches] : atlases) LayOutOther(atlas, std::move(patches), pages);

    ParallelFor(pages.size(), [&](std::size_t i) { WritePage(pages[i], output); });
    WriteJson(output / "sprites.json", Describe(pages));
    std::set<fs::path> written;
    for (const Page& page : pages) written.insert(output / page.file);
    RemoveOtherFiles(output / "pages", written);
    return ShareOfMain(pages.front().patches);
}

}  // namespace bake
