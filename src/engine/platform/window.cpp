/*
 * Opens the window, shows the world in it and drives the game's loop. Native owns the SDL objects:
 * its Paint brings the sizes into line, has the renderer make a draw list and submits it to the
 * device, and Present then shows the result in a real window. Run repeats one round of events, a
 * rest while minimised, sizes, a step of the world and a drawing. Off screen, the same drawing
 * goes into a texture instead. Sizes and quit requests pass through World::Current(), so the world
 * has to exist first.
 */
#include "engine/platform/window.h"

#include <algorithm>

#include <SDL_image.h>
#include <glm/common.hpp>

#include "engine/core/build_target.h"
#if ENGINE_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/audio/mixer.h"
#include "engine/core/console.h"
#include "engine/graphics/renderer.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/graphics_device.h"
#include "engine/platform/input_feeder.h"
#include "engine/platform/video_system.h"
#include "engine/platform/window_loss.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// The share of the usable part of the display that a new window may take, leaving room for its frame and title.
constexpr float kShareOfDisplay = 0.9f;

/// Keeps the graphics driver out of leak reports while it lives. The driver never frees what it allocates on starting
/// and on first drawing, and is unloaded before leaks are looked for, so that no suppression could name it.
struct DriverCall {
#if ENGINE_ADDRESS_SANITIZER
    __lsan::ScopedDisabler disabler;
#endif
};

SdlHandle<SDL_Window> OpenWindow(const Window::Settings& settings) {
    // Off screen the picture goes into a texture, and the window only carries the graphics context.
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1, 1};
    if (!settings.offscreen) {
        const Vec2i wanted = World::Current().WindowSize();
        DisplayArea area{.size = glm::max(wanted, Canvas::LeastScreenSize())};
        // Without usable bounds from SDL, the place stays centred and the size is the wanted one,
        // raised to the least screen size.
        if (SDL_Rect usable; SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            area = PlaceWindow(wanted, {{usable.x, usable.y}, {usable.w, usable.h}});
            place.x = area.corner.x;
            place.y = area.corner.y;
        }
        place.w = area.size.x;
        place.h = area.size.y;
    }
    // Hidden at first, so that the constructor can set the least size and the icon before the
    // player sees the window.
    return Own(SDL_CreateWindow(settings.title.c_str(), place.x, place.y, place.w, place.h,
                                SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
               "Cannot open a window");
}

void SetIcon(SDL_Window& window, const Sprite& sprite, const AtlasPage& page) {
    const Vec2i first(sprite.texels.min);
    const Vec2i size(sprite.texels.Size());
    PageReader reader(page);
    std::vector<Texel> row(static_cast<std::size_t>(page.size.x));
    std::vector<Texel> icon;
    // The reader gives the page row by row from the top, so the rows above the sprite have to be
    // read too, and are dropped.
    for (int y = 0; y < first.y + size.y; ++y) {
        reader.Read(row);
        if (y >= first.y) icon.insert(icon.end(), row.begin() + first.x, row.begin() + first.x + size.x);
    }
    // The system wants straight colours.
    for (Texel& texel : icon) {
        // A clear texel has no colour to recover, and would divide by zero.
        if (texel.a == 0) continue;
        // The colours are stored multiplied by alpha, and this divides it out again: 64 at alpha
        // 128 becomes 64 * 255 / 128 = 127. The limit of 255 keeps a channel larger than its alpha
        // from wrapping round in a byte.
        for (std::uint8_t* channel : {&texel.r, &texel.g, &texel.b}) {
            *channel = static_cast<std::uint8_t>(std::min(255, *channel * 255 / texel.a));
        }
    }
    // The surface borrows the pixels of `icon` without copying them, so `icon` has to outlive it.
    const auto surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(icon.data(), size.x, size.y, 32,
                                                                size.x * int{sizeof(Texel)}, SDL_PIXELFORMAT_RGBA32),
                             page.path);
    SDL_SetWindowIcon(&window, surface.get());
}

}  // namespace

DisplayArea PlaceWindow(Vec2i wanted, const DisplayArea& usable) {
    const Vec2 room = Vec2(usable.size) * kShareOfDisplay;
    // One factor for both sides keeps the shape. For 1200 x 600 wanted on a usable 1000 x 800, the
    // room is 900 x 720 and the factor min(1, 0.75, 1.2) = 0.75, which gives 900 x 450, placed 50
    // and 175 from the usable corner.
    const float shrink = std::min({1.f, room.x / static_cast<float>(wanted.x), room.y / static_cast<float>(wanted.y)});
    const Vec2i size =
        glm::min(glm::max(Vec2i(glm::round(Vec2(wanted) * shrink)), Canvas::LeastScreenSize()), usable.size);
    return {usable.corner + (usable.size - size) / 2, size};
}

struct Window::Native {
    explicit Native(const Settings& settings)
        : offscreen(settings.offscreen),
          video(offscreen),
          window(OpenWindow(settings)),
          output(Own(SDL_CreateRenderer(window.get(), -1, offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC),
                     "Cannot draw in the window")),
          device(*output, atlas),
          renderer(atlas.glyphs) {}

    /// The world follows a real window's size; a picture in memory follows the world's.
    void MatchSizes() {
        World& world = World::Current();
        if (!offscreen) {
            Vec2i pixels(0);
            SDL_GetRendererOutputSize(output.get(), &pixels.x, &pixels.y);
            // An output without area is not passed on to the world, and an unchanged size costs no
            // resize.
            if (pixels.x <= 0 || pixels.y <= 0 || pixels == world.WindowSize()) return;
            world.Resize(pixels);
        } else if (pictureSize != world.WindowSize()) {
            // The size starts at zero, so the first drawing makes the picture. It stays the render
            // target until the world's size changes.
            pictureSize = world.WindowSize();
            picture = Own(SDL_CreateTexture(output.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            pictureSize.x, pictureSize.y),
                          "Cannot draw into memory");
            SDL_SetRenderTarget(output.get(), picture.get());
        }
    }

    DrawStats Paint() {
        // Comes before rendering, so that the list is made for the size it is drawn at.
        MatchSizes();
        const DrawList& list = renderer.Render();
        // Begins only after the list is made, so that leaks in the engine's own rendering are
        // still reported.
        [[maybe_unused]] const DriverCall driverCall;
        const World& world = World::Current();
        const DrawStats stats = device.Submit(list, world.ScreenCorner(), world.ScreenSize());
        // SDL may hold draw commands back; flushing hands them to the driver while `driverCall`
        // still lives.
        SDL_RenderFlush(output.get());
        return stats;
    }

    void Present() const {
        if (!offscreen) SDL_RenderPresent(output.get());
    }

    void Handle(const SDL_Event& event) {
        // A window that another program took away is closed as surely as one that the player closed.
        if (event.type == SDL_QUIT || window_loss::Tells(event)) World::Current().Quit();
        Vec2i size(0);
        // Asked for at each event, in the system's units rather than pixels, because mouse
        // positions come in those units.
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        input.Handle(event, size);
    }

    void RestWhileMinimised() {
        const auto minimised = [this] { return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0; };
        if (!minimised()) return;
        SetAudioSuspended(true);
        // Waiting for events blocks instead of spinning, and the world takes no steps meanwhile.
        // The loop ends when the window is restored, a quit is requested or waiting fails, and the
        // sound is resumed in each case.
        for (SDL_Event event; minimised() && !World::Current().QuitRequested() && SDL_WaitEvent(&event);) Handle(event);
        SetAudioSuspended(false);
    }

    int RefreshRate() const {
        // Zeroed first, so that the rate is 0 if SDL cannot tell the mode.
        SDL_DisplayMode mode{};
        SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
        return mode.refresh_rate;
    }

    // The order of these members matters: each is built after those it needs, video before window
    // and window before output. They are destroyed in reverse, so textures go before their
    // renderer, and SDL quits after the window is gone.
    const bool offscreen;
    VideoSystem video;
    const Atlas atlas = Atlas::Read();
    SdlHandle<SDL_Window> window;
    SdlHandle<SDL_Renderer> output;
    SdlHandle<SDL_Texture> picture;
    Vec2i pictureSize{0};
    GraphicsDevice device;
    Renderer renderer;
    InputFeeder input;
};

Window::Window(const Settings& settings) {
    [[maybe_unused]] const DriverCall driverCall;
    native = std::make_unique<Native>(settings);
    if (settings.offscreen) return;
    SDL_Window& window = *native->window;
    const Vec2i least = Canvas::LeastScreenSize();
    SDL_SetWindowMinimumSize(&window, least.x, least.y);
    if (const Sprite* icon = settings.icon.empty() ? nullptr : LoadSprite(settings.icon)) {
        // A picture that cannot be read, or a page number out of range, costs only the icon: the
        // error is logged and the window still opens.
        try {
            SetIcon(window, *icon, native->atlas.pages.at(static_cast<std::size_t>(icon->page)));
        } catch (const std::exception& error) {
            console::Error("Cannot load the icon \"" + settings.icon + "\": " + error.what());
        }
    }
    SDL_ShowWindow(&window);
    window_loss::Watch(window);
    // The system may have given the window another size than was asked for, so the world learns
    // the real one before its first step.
    native->MatchSizes();
    World::Current().windowHider = [&window] { SDL_HideWindow(&window); };
}

Window::~Window() {
    // The hider refers to the window that `native` is about to destroy, so the world must not keep
    // it.
    if (World::Exists()) World::Current().windowHider = nullptr;
}

void Window::Run() {
    World& world = World::Current();
    FramePacer pacer;
    while (!world.QuitRequested()) {
        const float seconds = pacer.NextFrame(native->RefreshRate());
        for (SDL_Event event; SDL_PollEvent(&event);) native->Handle(event);
        // Stands before the step, so that a minimised game does not advance; the sizes follow,
        // since they may have changed during the rest.
        native->RestWhileMinimised();
        native->MatchSizes();
        world.Step(seconds);
        // A game that quits has hidden its window.
        if (!world.QuitRequested()) Draw();
    }
}

DrawStats Window::Draw() {
    const DrawStats stats = native->Paint();
    native->Present();
    return stats;
}

DrawStats Window::SaveScreenshot(const std::string& path) {
    const DrawStats stats = native->Paint();
    const Vec2i size = World::Current().WindowSize();
    const std::string failure = "Cannot save the screenshot " + path;
    const auto shot = Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), failure);
    // Read before presenting, because the contents of a window's back buffer are not defined
    // afterwards.
    if (SDL_RenderReadPixels(native->output.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        ThrowSdlError(failure);
    }
    native->Present();
    return stats;
}

}  // namespace engine
