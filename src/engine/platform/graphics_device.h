#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/platform/sdl_handle.h"
#include "engine/platform/window.h"

namespace engine {

/// Puts draw lists on the screen, and holds the textures of the pages that they use.
class GraphicsDevice {
public:
    GraphicsDevice(SDL_Renderer& sdlRenderer, const Atlas& atlas);

    /// Draws the list on the screen, a rectangle of the output given in pixels, with black bars around it.
    DrawStats Submit(const DrawList& list, Vec2i screenCorner, Vec2i screenSize);

private:
    struct Page {
        AtlasPage source;
        SdlHandle<SDL_Texture> texture;
        std::uint64_t lastUsed = 0;
        bool broken = false;
    };

    Page* Find(int index);
    /// Loads the page on first use. One that cannot be loaded is logged as an error, once, and gives null.
    const Page* Use(int index);
    SdlHandle<SDL_Texture> Load(const AtlasPage& source);
    /// An empty texture, for which the pictures that have been out of use the longest make room.
    SdlHandle<SDL_Texture> TextureFor(const AtlasPage& source);

    SDL_Renderer& renderer;
    std::vector<Page> pages;
    std::vector<Vec2> coordinates;
    std::uint64_t frame = 0;
};

}  // namespace engine
