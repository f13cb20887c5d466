#pragma once

#include <functional>
#include <set>
#include <string>

#include "driver/game_driver.h"
#include "engine/core/random.h"
#include "player/patience.h"

/// Finds its way about the game by touch, and takes the pictures.
class Tourist {
public:
    /// Watches the music banner on every frame from now on, whichever screen it shows over.
    Tourist(GameDriver& driver, std::string pictureFolder);
    Tourist(const Tourist&) = delete;
    Tourist& operator=(const Tourist&) = delete;
    ~Tourist();

    /// Saves the screen under the next number and this name.
    void Photograph(std::string_view name);
    /// Also audits the layout of what is in front.
    void Snap(std::string_view name);
    /// As `Snap`, once entrances have played out.
    void Admire(std::string_view name);
    /// Audits the signs of the figures on the field, as `Snap` does but without a picture, for what shows only a
    /// moment: call it on every frame of the moment. Each fault is told once under this name.
    void Watch(std::string_view name);

    /// Lets the autopilot fight until `done`, which is given the seconds of the level so far, or until the battle is
    /// decided.
    void FightUntil(const std::function<bool(float seconds)>& done);
    void FightFor(float seconds);
    void FightToTheEnd();

    /// Clicks, and gives the window that this leads to.
    template <class Window>
    Window& Open(const engine::Component& control) {
        game.Click(control);
        return WaitFor<Window>(game);
    }

    GameDriver& game;

private:
    /// The signs of the figures on the field, unless a window in front hides the field.
    std::vector<std::string> AuditField() const;
    /// While the music banner shows: what of the screens in front, and of the field, it covers.
    void WatchBanner();
    /// Adds a fault that `Watch` or `WatchBanner` saw, once.
    void TellOnce(std::string fault);

    std::string folder;
    int pictureCount = 0;
    /// What `Watch` has told.
    std::set<std::string> watched;
    engine::Random random;
};
