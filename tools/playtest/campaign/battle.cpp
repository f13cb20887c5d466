/*
 * Plays one battle through the game's own windows and controls, and reports how it went. It waits
 * for the battle to be ready, taps through the tutorials, fights frame by frame, and then answers
 * the window for a win or a loss. Each stage has to finish before the next, and a stage that drags
 * on ends in an exception.
 */
#include "campaign/battle.h"

#include <stdexcept>

#include "battle/managers/battle_manager_base.h"
#include "campaign/autopilot.h"
#include "data/records/this_game_gz.h"
#include "driver/game_driver.h"
#include "engine/core/scenes.h"
#include "engine/ui/control.h"
#include "player/patience.h"
#include "player/thumb.h"
#include "screens/dialogs/ui_lose_panel.h"
#include "screens/dialogs/ui_win_panel.h"
#include "screens/tutorial/ui_teaching01_panel.h"
#include "screens/tutorial/ui_teaching02_panel.h"

namespace {

/// A battle that goes on for this much longer than its timer is stuck.
constexpr float kMostOvertime = 60;

void ReadTutorials(GameDriver& game) {
    for (int page = 0; OpenWindow<UI_Teaching01Panel>() || OpenWindow<UI_Teaching02Panel>(); ++page) {
        // The count runs across both panels, so tutorials still open after `kPageCount` taps count
        // as stuck.
        if (page == UI_Teaching01Panel::kPageCount) throw std::runtime_error("stuck in a tutorial");
        TapToGoOn(game);
    }
}

/// Gives the seconds that it took.
float Fight(GameDriver& game, const BattleManagerBase& battle, engine::Random& random, bool idle) {
    Autopilot pilot(random);
    Thumb thumb;
    float seconds = 0;
    // The stick is set before each step, so the frame about to run uses it; `frames` starts at 1
    // because the time is taken after the step.
    for (int frames = 1; !battle.isOver; ++frames) {
        if (!idle) thumb.Push(pilot.Steer());
        game.Step();
        seconds = static_cast<float>(frames) * GameDriver::kFrame;
        if (seconds > battle.lvTime + kMostOvertime) throw std::runtime_error("stuck in a battle that does not end");
    }
    thumb.Lift();
    return seconds;
}

}  // namespace

BattleReport PlayBattle(GameDriver& game, engine::Random& random, bool idle) {
    WaitUntil(game, "a battle", [] { return BattleManagerBase::Live() && BattleManagerBase::Live()->playerControl; });
    ReadTutorials(game);

    const BattleManagerBase& battle = *BattleManagerBase::Live();
    BattleReport report{battle.lv, battle.thisGameGz->hardLv, battle.thisLvGz->isVampireLv};
    // The report takes differences, so whatever the counters held before the fight is left out.
    const int killsBefore = battle.killCountThisGame;
    const int moneyBefore = battle.money;
    report.seconds = Fight(game, battle, random, idle);
    report.won = !battle.isLose;
    report.kills = battle.killCountThisGame - killsBefore;
    report.money = battle.money - moneyBefore;

    if (report.won) {
        WaitFor<UI_WinPanel>(game);
        TapToGoOn(game);
    } else {
        Press(game, *WaitFor<UI_LosePanel>(game).replayButton);
    }
    // The report is complete by now, as `battle` must not be used once its manager is gone.
    // Waiting for the loading too keeps the next `PlayBattle` from mistaking this battle for its
    // own.
    WaitUntil(game, "the way out", [] { return !BattleManagerBase::Live() && !engine::SceneList().IsLoading(); });
    return report;
}
