/*
 * Checks a running game for broken bookkeeping and throws with a description at the first fault.
 * Pools, battle lists and windows are compared on each call of Check. When a scene change begins,
 * the listeners are compared with those counted at construction, and the routines and tweens still
 * running are noted. Later calls drop the noted ones that have ended and fail if one outlives its
 * deadline. Check is meant to be called after every frame, since a load that starts and ends
 * between two calls goes unnoticed.
 */
#include "driver/invariants.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "battle/enemies/enemy_control_pre_vampire.h"
#include "battle/enemies/enemy_team_pre.h"
#include "battle/heroes/teammate_control_pre.h"
#include "battle/managers/battle_scene_manager.h"
#include "battle/managers/vampire_battle_manager.h"
#include "battle/pickups/fly_prop_pre.h"
#include "driver/open_windows.h"
#include "engine/core/scenes.h"
#include "engine/time/clock.h"
#include "engine/time/routines.h"
#include "engine/time/tweens.h"
#include "engine/ui/control.h"
#include "framework/dispatch/mono_system.h"
#include "framework/event/event_system.h"
#include "framework/listener/velk_event_listener.h"
#include "framework/pool/pool_system.h"
#include "framework/scene/scene_system.h"
#include "framework/ui/ui_system.h"
#include "screens/dialogs/ui_pause_panel.h"
#include "screens/tutorial/tutorial_window.h"

using namespace engine;
using namespace VelkFrame;

namespace {

/// Seconds of game time; longer than any tip or sound lasts.
constexpr double kStragglerSeconds = 25;

// The format is checked against its arguments at compile time. Throwing ends the whole check, so
// only the first fault is reported.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Names the ancestors from the root down, as in "Canvas/Panel/Button".
std::string PathOf(const Node& node) {
    return node.Parent() ? PathOf(*node.Parent()) + "/" + node.name : node.name;
}

// A tween can act on a node or on one of its components; any other target has no node and gives
// null.
const Node* NodeOfTarget(const Object& target) {
    const auto* component = dynamic_cast<const Component*>(&target);
    return component ? &component->GetNode() : dynamic_cast<const Node*>(&target);
}

// A parked object must exist, be inactive and hang directly under its pool's root, and the queue
// must list as many objects as hang there.
void CheckPools() {
    for (const auto& [key, pool] : PoolSystem::GameObjectPools().PoolDic()) {
        const Node& shelf = *pool->RootTransform;
        const int count = pool->PoolQueue.Count();
        for (int i = 0; i < count; ++i) {
            const Node* parked = pool->PoolQueue[i];
            if (!parked) Fail("a \"{}\" was destroyed while it was parked", key);
            if (parked->IsActive() || parked->Parent() != &shelf)
                Fail("{} is both parked and in play", PathOf(*parked));
        }
        // Every entry lies on the shelf, so more entries than objects are one of them twice.
        if (count > shelf.ChildCount()) Fail("a \"{}\" is in its pool twice", key);
        // With 2 entries and 3 children, one object lies on the shelf that the queue does not know
        // and so cannot hand out.
        if (count < shelf.ChildCount()) Fail("a \"{}\" lies in its pool without being listed", key);
    }
}

void CheckInPlay(const auto& actors) {
    for (const auto& actor : actors) {
        if (!actor->GetNode().IsActive()) Fail("{} is both parked and in the battle's list", PathOf(actor->GetNode()));
    }
}

// Outside a battle the instances are null and their lists are skipped. The general manager covers
// what both kinds of battle share, the other two their own enemies.
void CheckBattleLists() {
    if (const BattleManagerBase* battle = BattleManagerBase::Live()) {
        CheckInPlay(battle->teammateList);
        CheckInPlay(battle->flyPropList);
    }
    if (const BattleSceneManager* battle = BattleSceneManager::Instance) CheckInPlay(battle->inMapEnemyTeamPreList);
    if (const VampireBattleManager* battle = VampireBattleManager::Instance) CheckInPlay(battle->inMapEnemyPreList);
}

void CheckWindows() {
    const std::vector<UI_WindowBase*> open = OpenWindows();
    for (const UILayer& layer : UISystem::Layers()) {
        // Counts the open windows whose parent is this layer's root, to compare with the layer's
        // own tally.
        const auto count = std::ranges::count(open, layer.root.Get(), [](auto* w) { return w->GetNode().Parent(); });
        if (count != layer.count) Fail("{} counts {} windows, but {} are open", layer.root->name, layer.count, count);
    }
    // Only a pause panel, a tutorial window or a scene being loaded may hold the time scale at
    // zero.
    const bool isPaused = std::ranges::any_of(open, [](const UI_WindowBase* window) {
        return dynamic_cast<const UI_PausePanel*>(window) || dynamic_cast<const TutorialWindow*>(window);
    });
    if (Time().timeScale == 0 && !isPaused && !SceneList().IsLoading()) Fail("time stands still without a pause");
}

/// Pooled objects and cached windows outlast a scene, and would gather listeners with every use.
void CheckLastingNodes() {
    for (const auto& root : SceneList().Persistent().Roots()) {
        for (const Button* button : root->GetAllInTree<Button>(true)) {
            // One listener is the normal case. A second means that an earlier use did not remove
            // its own.
            if (button->onClick.ListenerCount() > 1) Fail("{} has gathered listeners", PathOf(button->GetNode()));
        }
        for (const VelkEventListener* listener : root->GetAllInTree<VelkEventListener>(true)) {
            using enum VelkEventType;
            for (const VelkEventType kind :
                 {OnMouseEnter, OnClick, OnTriggerEnter2D, OnTriggerStay2D, OnTriggerExit2D}) {
                if (listener->ListenerCount(kind) > 1) Fail("{} has gathered listeners", PathOf(listener->GetNode()));
            }
        }
    }
}

}  // namespace

// Whatever listens at this moment counts as lasting, so construct it before any scene has added
// listeners of its own.
Invariants::Invariants() : lasting(CountListeners()) {}

void Invariants::Check() {
    CheckPools();
    CheckBattleLists();
    CheckWindows();
    const bool isLoading = SceneList().IsLoading();
    // Acts only on the first call that sees the loading, so each scene change is examined once.
    if (isLoading && !wasLoading) CheckLeftScene();
    wasLoading = isLoading;
    CheckStragglers();
}

Invariants::Listeners Invariants::CountListeners() {
    // The per-frame listeners get an entry of their own, so that they are compared in the same way
    // as the named events.
    Listeners counts{{"every frame", MonoSystem::ListenerCount()}};
    for (const auto& [name, event] : EventSystem::Module().Events()) counts[name] = event->ListenerCount();
    return counts;
}

void Invariants::CheckLeftScene() {
    const std::string& scene = SceneList().Active().Name();
    for (const auto& [name, count] : CountListeners()) {
        // The loading screen may listen to its progress event just now. If 2 listeners are
        // lasting, that event may have 3 and any other event 2. An event unknown at construction
        // starts from 0.
        const std::size_t loadingBar = name == SceneSystem::kLoadingSceneProgress ? 1 : 0;
        if (count > lasting[name] + loadingBar) Fail("{} has left a listener to \"{}\" behind", scene, name);
    }
    CheckLastingNodes();
    NoteStragglers();
}

void Invariants::NoteStragglers() {
    // The text is made at once, because the node and the scene may be gone when the deadline
    // passes.
    const auto where = [](const Node* node) {
        return fmt::format("{} has left behind, on {},", SceneList().Active().Name(), node ? PathOf(*node) : "no node");
    };
    // Left behind at second 100, a routine or tween may run until second 125. Ending on its own
    // within that time is no fault.
    const double deadline = Time().now + kStragglerSeconds;
    for (const RoutineTask* task : WorldState<Routines>().Tasks()) {
        // Keeps a handle made from the id rather than the pointer, since the task may be destroyed
        // before the next look.
        if (task->IsAlive()) routines.push_back({RoutineHandle(task->id), where(&task->owner->GetNode()), deadline});
    }
    for (const Tweens::Record* tween : WorldState<Tweens>().Records()) {
        // A tween without a target touches no object and is not followed.
        if (!tween->target) continue;
        const Node* node = NodeOfTarget(*tween->target);
        // On a parked object or a closed window it would go on into the next use.
        const bool isPutAway = node && !node->IsActiveInTree() && &node->GetScene() == &SceneList().Persistent();
        // This fails at once, without waiting for the deadline.
        if (isPutAway) Fail("{} a tween", where(node));
        tweens.push_back({Tween(tween->id), where(node), deadline});
    }
}

void Invariants::CheckStragglers() {
    const auto check = [](auto& stragglers, std::string_view kind) {
        // The finished ones go first, and the rest keep their order. Notes are appended as game
        // time advances, so the front one has the earliest deadline and is the only one to look
        // at.
        std::erase_if(stragglers, [](const auto& straggler) { return !straggler.handle.IsRunning(); });
        if (!stragglers.empty() && Time().now > stragglers.front().deadline) {
            Fail("{} a {}", stragglers.front().where, kind);
        }
    };
    check(routines, "routine");
    check(tweens, "tween");
}
