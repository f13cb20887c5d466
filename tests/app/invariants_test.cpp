/*
 * Plants one fault at a time in a running battle and checks that Invariants complains of it in the
 * expected words. ComplaintAfter starts the game for each case, runs the plant, and then checks
 * before every step, first in battle and then in the menu. A runtime error on the way ends the run
 * and its text is the result; an empty string means that nothing was found.
 */
#include "driver/invariants.h"

#include "battle/heroes/teammate_control_pre.h"
#include "battle/managers/battle_manager_base.h"
#include "engine/time/clock.h"
#include "framework/dispatch/mono_system.h"
#include "framework/event/event_system.h"
#include "framework/pool/pool_system.h"
#include "screens/hud/battle_hud.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace VelkFrame;

namespace {

// Never finishes by itself, so once started it stays until something stops it.
Routine Forever() {
    for (;;) co_await Wait::Frames();
}

// Gives a node that already lies in its pool, so that pushing it again or activating it breaks a
// rule.
Node& Parked() {
    Node& node = Node::Create("Spare");
    PoolSystem::PushGameObject(node);
    return node;
}

BattleManagerBase& Battle() {
    return *BattleManagerBase::Live();
}

class InvariantsTest : public GameFixture {
protected:
    /// Plants a fault in a battle, leaves for the menu and stays there; gives the complaint, if any.
    std::string ComplaintAfter(void (*plant)()) {
        Start();
        Invariants invariants;
        BeginRun();
        Enter(GameData::sceneName_Battle);
        const auto watch = [&](float seconds) {
            // A call with 0.1 seconds makes one check and one step; one with 30 makes about 300 of
            // each.
            for (float passed = 0; passed < seconds; passed += 0.1f) {
                invariants.Check();
                World::Current().Step(0.1f);
            }
        };
        try {
            plant();
            watch(0.1f);
            Game().OpenPausePanel();
            Game().BackToMainMenu();
            // The long stay in the menu leaves time for leftovers of the battle, such as a
            // forgotten listener, to be noticed.
            watch(30);
        } catch (const std::runtime_error& fault) {
            return fault.what();
        }
        return {};
    }
};

TEST_F(InvariantsTest, FindsEachKindOfFaultAndNoneInASoundGame) {
    // The run without a fault must come out empty, or a match below could stem from the game
    // itself.
    EXPECT_EQ(ComplaintAfter([] {}), "");
    const std::pair<const char*, void (*)()> cases[] = {
        {"in its pool twice", [] { PoolSystem::PushGameObject(Parked()); }},
        {"parked and in play", [] { Parked().SetActive(true); }},
        {"parked and in the battle's list", [] { PoolSystem::PushGameObject(Battle().playerControl->GetNode()); }},
        {"counts 1 windows, but 0", [] { Battle().hud->OnClose(); }},
        {"time stands still", [] { Time().timeScale = 0; }},
        {"listener to \"Forgotten\"", [] { EventSystem::AddEventListener("Forgotten", [] {}); }},
        {"listener to \"every frame\"", [] { MonoSystem::AddUpdateListener([] {}); }},
        {"gathered listeners", [] { Battle().hud->optionButton->onClick.AddListener([] {}); }},
        {"a routine", [] { MonoSystem::Start_Coroutine(Forever()); }},
        {"a tween", [] { TweenMoveY(Parked(), 1, 5); }},
        {"a tween", [] { TweenMoveY(Game().GetNode(), 1, 1).SetLoop(Loop::Yoyo); }},
    };
    for (const auto& [complaint, plant] : cases) EXPECT_THAT(ComplaintAfter(plant), testing::HasSubstr(complaint));
}

}  // namespace
