#include "engine/platform/graphics_device.h"

#include <algorithm>

#include "engine/core/console.h"

namespace engine {
namespace {

/// Pictures that are out of use stay loaded within this: room for one background and a few small ones.
constexpr std::size_t kTransientBytes = 26 << 20;
constexpr int kRowsPerUpload = 64;
constexpr int kTexelBytes = sizeof(Texel);

std::size_t BytesOf(const AtlasPage& page) {
    return sizeof(Texel) * static_cast<std::size_t>(page.size.x) * static_cast<std::size_t>(page.size.y);
}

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

DrawStats GraphicsDevice::Submit(const DrawList& list, Vec2i screenCorner, Vec2i screenSize) {
    ++frame;
    for (const DrawList::Batch& batch : list.batches) {
        if (Page* page = Find(batch.page)) page->lastUsed = frame;
    }
    // Once the first picture is up, the pages that stay for good are loaded, so that no change of scene waits for them.
    for (int index = 0; frame == 2 && index < std::ssize(pages); ++index) {
        if (!pages[index].source.transient) Use(index);
    }
    // Textures change before anything is drawn, since a change in between would make the driver wait.
    for (const DrawList::Batch& batch : list.batches) Use(batch.page);
    for (const DrawList::Upload& upload : list.uploads) {
        const Page* page = Use(upload.page);
        const SDL_Rect area{upload.corner.x, upload.corner.y, upload.size.x, upload.size.y};
        if (page) SDL_UpdateTexture(page->texture.get(), &area, upload.texels.data(), area.w * kTexelBytes);
    }

    // Clearing ignores the viewport, so the bars are cleared with the rest and the screen filled afterwards.
    SDL_RenderSetViewport(&renderer, nullptr);
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
    SDL_RenderClear(&renderer);
    const SDL_Rect screen{screenCorner.x, screenCorner.y, screenSize.x, screenSize.y};
    SDL_RenderSetViewport(&renderer, &screen);
    const Color background = list.background;
    SDL_SetRenderDrawColor(&renderer, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    const SDL_Rect whole{0, 0, screenSize.x, screenSize.y};
    SDL_RenderFillRect(&renderer, &whole);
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
    // Reading the pixels back takes the viewport's part alone.
    SDL_RenderSetViewport(&renderer, nullptr);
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

SdlHandle<SDL_Texture> GraphicsDevice::Load(const AtlasPage& source) {
    PageReader reader(source);
    const int width = source.size.x;
    auto texture = TextureFor(source);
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

SdlHandle<SDL_Texture> GraphicsDevice::TextureFor(const AtlasPage& source) {
    while (source.transient) {
        std::size_t bytes = BytesOf(source);
        Page* stalest = nullptr;
        for (Page& page : pages) {
            if (!page.texture || !page.source.transient) continue;
            bytes += BytesOf(page.source);
            if (page.lastUsed < (stalest ? stalest->lastUsed : frame)) stalest = &page;
        }
        if (bytes <= kTransientBytes || !stalest) break;
        SdlHandle<SDL_Texture> dropped = std::move(stalest->texture);
        // Making a large texture takes longer than filling it, and all backgrounds are of one size.
        if (stalest->source.size == source.size) return dropped;
    }
    return Own(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, source.size.x, source.size.y),
        source.path);
}

GraphicsDevice::Page* GraphicsDevice::Find(int index) {
    return index >= 0 && index < std::ssize(pages) ? &pages[index] : nullptr;
}

}  // namespace engine
