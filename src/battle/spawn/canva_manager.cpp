/*
 * Floats a damage number up from the place of a hit and then pools it. InsBattleValueUiPre places,
 * scales and colours a pooled text, and the end of its tween gives it back, so callers hold no
 * handle. It needs a live battle and a CanvaManager instance. BuildBattleValueText makes the
 * template, whose label has to sit on the root's first child.
 */
#include "battle/spawn/canva_manager.h"

#include <string>

#include "battle/effects/effect_states.h"
#include "battle/layers.h"
#include "battle/managers/battle_manager_base.h"
#include "battle/spawn/spawn_keys.h"
#include "data/gamedata/tunables.h"
#include "engine/graphics/animator.h"
#include "engine/ui/label.h"
#include "framework/dispatch/velk_frame_extension.h"
#include "framework/res/res_system.h"

using namespace engine;

void CanvaManager::InsBattleValueUiPre(int value, int lv, Vec3 pos, bool /*isVampire*/) {
    constexpr float kGrowthPerLevel = 0.2f;
    Node* number = VelkFrame::ResSystem::InstantiateGameObject(spawnKey::battleValue,
                                                               BattleManagerBase::Live()->ui_battleValueTran);
    // With no text to show, the hit goes unshown; the damage was dealt before this call.
    if (!number) return;
    // Level 1 gives 1.2 and level 6 gives 2.2.
    const float scale = 1 + kGrowthPerLevel * static_cast<float>(lv);
    number->LocalScale() = {scale, scale, 1};
    pos.y += GameData::battleValueUiInsUpOffset;
    number->SetPosition(pos);

    Label& label = *number->Child(0).Get<Label>();
    label.SetText(std::to_string(value));
    // Replaces the template's white, or the colour left from an earlier use.
    label.color = Instance->lvColorDic.at(lv);
    TweenMoveY(*number, pos.y + GameData::battleValueUiUpDis, GameData::battleValueUiUpTime).OnComplete([number] {
        VelkFrame::VelkFrameExtension::GameObjectPushPool(number);
    });
}

void BuildBattleValueText(Node& root) {
    // The clip is as long as the rise and fades over its last 0.3, so the number has vanished by
    // the time it is pooled.
    static const AnimationSet pop{
        {EffectState::play,
         GameData::battleValueUiUpTime,
         false,
         {{"", Channel::Scale, {{0, 0.6f}, {0.15f, 1.2f}, {0.35f, 1}}}, {"", Channel::Alpha, {{0.7f, 1}, {1, 0}}}}}};
    Node& text = AddRect(root, "Text", Centred({0, 0}, {120, 30}));
    // The text box is laid out as 120 by 30 pixels, and this brings it down to world units.
    text.LocalScale() = Vec3(1 / kPixelsPerUnit);
    text.Add<Label>(
            "", TextStyle{.size = 19, .color = colors::white, .outline = 1.15f, .outlineColor = Color::Hex(0x24141f)})
        .sortingLayer = sortingLayer::numbers;
    text.Add<Animator>(pop, EffectState::play);
}
