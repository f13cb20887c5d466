#include "engine/platform/graphics_device.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr double kKeepUnusedSeconds = 5;
constexpr int kRowsPerUpload = 64;
constexpr int kTexelBytes = sizeof(Texel);

SDL_BlendMode PremultipliedAlpha() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

GraphicsDevice::GraphicsDevice(SDL_Renderer& sdlRenderer, const Atlas& atlas) : renderer(sdlRenderer) {
    if (SDL_SetRenderDrawBlendMode(&renderer, PremultipliedAlpha()) != 0) {
        console::Warning("No OpenGL driver was found: drawing is slow, and glows and soft edges look wrong");
    }
    for (const AtlasPage& source : atlas.pages) pages.push_back({source});
}

DrawStats GraphicsDevice::Submit(const DrawList& list) {
    DropUnusedPages(list);
    // Textures change before anything is drawn, since a change in between would make the driver wait.
    for (const DrawList::Batch& batch : list.batches) Use(batch.page);
    for (const DrawList::Upload& upload : list.uploads) {
        const Page* page = Use(upload.page);
        const SDL_Rect area{upload.corner.x, upload.corner.y, upload.size.x, upload.size.y};
        if (page) SDL_UpdateTexture(page->texture.get(), &area, upload.texels.data(), area.w * kTexelBytes);
    }

    const Color background = list.background;
    SDL_SetRenderDrawColor(&renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderClear(&renderer);
    DrawStats stats;
    for (const DrawList::Batch& batch : list.batches) {
        const Page* page = Use(batch.page);
        if (!page) continue;
        const auto vertices = std::span(list.vertices).subspan(batch.firstVertex, batch.vertexCount);
        const Vec2 pageSize = page->source.size;
        coordinates.clear();
        for (const DrawList::Vertex& vertex : vertices) {
            // SDL refuses the whole batch if rounding has pushed one coordinate off the page.
            coordinates.emplace_back(std::clamp(vertex.texel.x / pageSize.x, 0.f, 1.f),
                                     std::clamp(vertex.texel.y / pageSize.y, 0.f, 1.f));
        }
        constexpr int kStride = sizeof(DrawList::Vertex);
        SDL_RenderGeometryRaw(&renderer, page->texture.get(), &vertices[0].position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&vertices[0].color), kStride, &coordinates[0].x,
                              sizeof(Vec2), batch.vertexCount, &list.indices[batch.firstIndex], batch.indexCount,
                              sizeof(int));
        ++stats.drawCalls;
        stats.vertices += batch.vertexCount;
    }
    return stats;
}

const GraphicsDevice::Page* GraphicsDevice::Use(int index) {
    if (!Find(index)) return nullptr;
    Page& page = pages[index];
    if (!page.texture && !page.broken) {
        try {
            page.texture = Load(page.source);
        } catch (const std::exception& error) {
            page.broken = true;
            console::Error(std::string("Cannot load a page of sprites: ") + error.what());
        }
    }
    return page.texture ? &page : nullptr;
}

SdlHandle<SDL_Texture> GraphicsDevice::Load(const AtlasPage& source) const {
    PageReader reader(source);
    const int width = source.size.x;
    auto texture =
        Own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, source.size.y),
            source.path);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    if (SDL_SetTextureBlendMode(texture.get(), PremultipliedAlpha()) != 0) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    std::vector<Texel> band(static_cast<std::size_t>(width) * kRowsPerUpload);
    for (int top = 0; top < source.usedRows; top += kRowsPerUpload) {
        const SDL_Rect area{0, top, width, std::min(kRowsPerUpload, source.usedRows - top)};
        reader.Read(std::span(band).first(static_cast<std::size_t>(width) * area.h));
        SDL_UpdateTexture(texture.get(), &area, band.data(), width * kTexelBytes);
    }
    return texture;
}

void GraphicsDevice::DropUnusedPages(const DrawList& list) {
    const double now = Time().unscaledNow;
    bool loading = false;
    for (const DrawList::Batch& batch : list.batches) {
        Page* page = Find(batch.page);
        if (!page) continue;
        page->lastUsed = now;
        loading = loading || (!page->texture && !page->broken);
    }
    // Old pictures go before a new one comes, so that two backgrounds are never held at once.
    const double keptSeconds = loading ? 0 : kKeepUnusedSeconds;
    for (Page& page : pages) {
        if (page.source.transient && now - page.lastUsed > keptSeconds) page.texture.reset();
    }
}

GraphicsDevice::Page* GraphicsDevice::Find(int index) {
    return index >= 0 && index < std::ssize(pages) ? &pages[index] : nullptr;
}

}  // namespace engine
