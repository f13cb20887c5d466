/*
 * Shows a warning that reddens for a set time and then lets an enemy appear, or reports that the
 * spot is taken. Init stores both outcomes and starts the colour tween, whose end calls Complete;
 * that looks for heroes nearby, picks one action, pools the warning and runs the action last.
 * UnInit can also cut a warning short, and then neither action runs. BuildInsEnemyTip makes the
 * layered mark whose animation lasts as long as the tween.
 */
#include "battle/enemies/ins_enemy_tip_pre.h"

#include <algorithm>

#include "battle/effects/effect_states.h"
#include "battle/layers.h"
#include "battle/managers/battle_manager_base.h"
#include "battle/spawn/pooled_children.h"
#include "data/gamedata/tunables.h"
#include "engine/graphics/animator.h"
#include "engine/physics/physics.h"
#include "framework/dispatch/velk_frame_extension.h"

using namespace engine;

void InsEnemyTipPre::Init(Action overAction, Vec3 insPos, Action desAction) {
    onClear = std::move(overAction);
    onTaken = std::move(desAction);
    GetNode().SetPosition(insPos);
    tipSpr->color = colors::clear;
    tw = TweenColor(*tipSpr, colors::red, GameData::insEnmeyTipTime).SetEase(Ease::Linear).OnComplete([this] {
        Complete();
    });
}

void InsEnemyTipPre::Complete() {
    const BattleManagerBase* battle = BattleManagerBase::Live();
    // Moved into a local, because UnInit empties both members. It stays empty once the battle is
    // decided, and the warning is then simply pooled.
    Action action;
    if (battle && !battle->isWin && !battle->isLose && GetNode().IsActive()) {
        action = std::move(CheckRoundHasPlayer() ? onClear : onTaken);
    }
    // Pooled first, since the action may tear down the team that it belongs to.
    UnInit();
    // The second action may be left out in Init, and calling an empty std::function throws.
    if (action) action();
}

bool InsEnemyTipPre::CheckRoundHasPlayer() {
    // The search covers all layers, so the tag check below is what tells heroes from everything
    // else near the spot. The list is a member, which lets its storage be used again.
    Triggers().OverlapCircle(GetNode().Position(), GameData::insEnemyTipsDisPlayer, Physics::kAllLayers, nearby);
    return std::ranges::none_of(nearby, [](const Collider* collider) { return collider->HasTag(tags::player); });
}

void InsEnemyTipPre::UnInit() {
    if (!GetNode().IsActive()) return;
    // Without this the tween could still reach Complete after the warning was cancelled.
    tw.Kill();
    onClear = onTaken = nullptr;
    VelkFrame::VelkFrameExtension::GameObjectPushPool(this);
}

void InsEnemyTipPre::CancelAllUnder(Node& parent) {
    UnInitChildren<InsEnemyTipPre>(parent);
}

void BuildInsEnemyTip(Node& root) {
    // The rim closes in on the spot, and throbs faster as the time runs out.
    static const AnimationSet closeIn{{EffectState::play,
                                       GameData::insEnmeyTipTime,
                                       false,
                                       {{"",
                                         Channel::Scale,
                                         {{0, 1.4f},
                                          {0.12f, 0.9f},
                                          {0.35f, 0.97f},
                                          {0.55f, 0.9f},
                                          {0.68f, 1},
                                          {0.78f, 0.9f},
                                          {0.86f, 1.02f},
                                          {0.93f, 0.9f},
                                          {1, 1.05f}}},
                                        {"", Channel::Alpha, {{0, 0}, {0.08f, 1}}}}}};
    root.Add<SortingGroup>(sortingLayer::groundMarks);
    Node& mark = root.AddChild("Mark");
    constexpr std::string_view kSign = "marks/spawn_warning";
    // Shows from the start, where the white rim alone would be lost on a pale ground.
    mark.AddChild("Base").Add<SpriteRenderer>(kSign).color = Color::Hex(0xb3262d, 0.55f);
    // The same sign as the base, laid out again so that Init can fade this copy from clear to red.
    // The tween and the clip both last insEnmeyTipTime, so colour and motion end together.
    root.Add<InsEnemyTipPre>().tipSpr = mark.AddChild("Fill").Add<SpriteRenderer>(kSign);
    mark.AddChild("Rim").Add<SpriteRenderer>("marks/spawn_warning_rim");
    mark.Add<Animator>(closeIn, EffectState::play);
}
