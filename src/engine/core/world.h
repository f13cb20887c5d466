#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/node_core.h"

namespace engine {

class Object;

enum class AudioOutput {
    Silent,    ///< Nothing is mixed; sources still keep time.
    Loopback,  ///< Mixed into memory, a frame's worth at every step.
    Device,    ///< The sound card; falls back to `Silent` with one warning.
};

/// Everything that a world takes from the machine around it.
struct WorldSettings {
    std::string assetFolder;
    /// Where saves and logs go, without a closing separator.
    std::string dataFolder;
    /// The system's locale, such as "zh_CN".
    std::string locale = "en_US";
    std::uint64_t seed = 1;
    /// In pixels. The game draws on the screen inside it (see `World::ScreenSize`).
    Vec2i windowSize{1280, 720};
    AudioOutput audio = AudioOutput::Silent;
    /// Shows an address in the browser.
    std::function<void(const std::string&)> openAddress;
};

/// Owns all state of a running game. One exists at a time; a test starts clean by making a new one.
class World {
public:
    explicit World(WorldSettings settings = {});
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current() {
        if (!current) ThrowNoWorld();
        return *current;
    }
    static bool Exists() { return current != nullptr; }
    /// From the start of its destruction: it then refuses loads and new nodes, so that its end destroys every node
    /// with its hooks, and always ends.
    bool IsEnding() const { return ending; }
    /// The present world, or null.
    static World* IfAny() { return current; }

    /// Advances one frame and draws nothing.
    void Step(float seconds);

    /// This world's one `T`, made on first use and destroyed after the last node.
    template <class T>
    T& State() {
        static const std::size_t index = NextStateIndex();
        if (index >= states.size() || !states[index]) AddState(index, std::make_shared<T>());
        return *static_cast<T*>(states[index]);
    }

    /// The lives behind every `Ref` into this world.
    HandleTable<Object>& Objects() { return objects; }
    const HandleTable<Object>& Objects() const { return objects; }
    NodeCores& Cores() { return cores; }
    const NodeCores& Cores() const { return cores; }

    const WorldSettings& Settings() const { return settings; }
    /// The part of the window that the game draws on, in pixels: all of it from 4:3 to 21:9. A narrower or a wider
    /// window shows the whole picture between bars, neither cropped nor stretched.
    Vec2i ScreenSize() const { return screenSize; }
    /// Where the screen's top left corner lies in the window, in pixels.
    Vec2i ScreenCorner() const { return (settings.windowSize - screenSize) / 2; }
    Vec2i WindowSize() const { return settings.windowSize; }
    void Resize(Vec2i windowSize);

    /// Anything but an http(s) address is refused with an error.
    void OpenAddress(const std::string& address) const;
    /// Takes the window off the screen at once: the first step of quitting, before what is still to be done, such as
    /// a save. Without a window, does nothing.
    void HideWindow() const;
    /// Ends the game after this frame, and hides the window at once.
    void Quit();
    bool QuitRequested() const { return quitRequested; }

    /// The window's way to leave the screen, set by the window while it lives.
    std::function<void()> windowHider;

private:
    [[noreturn]] static void ThrowNoWorld();
    static std::size_t NextStateIndex();
    void AddState(std::size_t index, std::shared_ptr<void> state);

    static inline World* current = nullptr;

    /// Before the states, which hold the nodes and objects, and so are destroyed before these.
    HandleTable<Object> objects;
    NodeCores cores;
    WorldSettings settings;
    Vec2i screenSize{0};
    std::vector<void*> states;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> statesByAge;
    bool quitRequested = false;
    bool ending = false;
};

/// Where a static facade keeps its state.
template <class T>
T& WorldState() {
    return World::Current().State<T>();
}

}  // namespace engine
