/*
 * Adds to a target what a walker needs: a borrowed model, facing, freezing and the effects of its
 * death. InsModel borrows the model and copies its references into the unit, where the hit, flash
 * and freeze code uses them. Release runs from EnemyTarget::UnInit and hands everything back, so
 * the references hold just between those two calls.
 */
#include "battle/enemies/enemy_unit.h"

#include "battle/managers/battle_manager_base.h"
#include "battle/spawn/instance_manager.h"
#include "data/gamedata/game_data.h"
#include "engine/ui/ui_rect.h"
#include "flow/sound/audio_manager.h"
#include "framework/dispatch/velk_frame_extension.h"

using namespace engine;

void EnemyUnit::OnCreate() {
    sg = GetNode().Get<SortingGroup>();
}

void EnemyUnit::InsModel() {
    sg->SetEnabled(true);
    model = InstanceManager::InsEnemyModel(thisGz.thisGz->thisPrefabName, &GetNode());
    // Behind the bars and marks that the unit's own template holds.
    model->GetNode().SetAsFirstSibling();
    factionTran = model->factionTran;
    attPoint = model->attPoint;
    bodyCol = model->bodyCol;
    anim = model->anim;
    bodySpr = model->bodySpr;
    facesRight = false;
}

bool EnemyUnit::IsMessenger() const {
    return thisGz.thisGz->thisName == GameData::Messenger;
}

void EnemyUnit::FactionSet(float x, float targetX) {
    // Going from 2 to 5 faces right and mirrors the model; a second call with the same values
    // returns here.
    if (targetX == 0 || facesRight == (targetX > x)) return;
    facesRight = !facesRight;
    factionTran->LocalScale() = facesRight ? GameData::V3_FuOne : Vec3(1);
}

void EnemyUnit::Freeze() {
    if (isFreeze) return;
    isFreeze = true;
    freezeGo = InstanceManager::InsFreezeGo(&GetNode());
    freezeGo->LocalScale() = Vec3(model->stature);
    anim->SetSpeed(0);
}

void EnemyUnit::FreezeOver() {
    if (!isFreeze) return;
    isFreeze = false;
    VelkFrame::VelkFrameExtension::GameObjectPushPool(std::exchange(freezeGo, nullptr));
    anim->SetSpeed(1);
}

void EnemyUnit::AnnounceKill() {
    AudioManager::Instance->KillEnemySoundArrayOnShot();
    Vanish();
    BattleManagerBase::Live()->KillCountAward();
}

void EnemyUnit::Vanish() {
    InstanceManager::InsDisEffPre(GetNode().Position(), BattleManagerBase::Live()->effectTran);
}

void EnemyUnit::Release() {
    sg->SetEnabled(false);
    // Has to run while the model is still worn: it sets the animator's speed back to 1, and a
    // model pooled at speed 0 would come back motionless.
    FreezeOver();
    animName.clear();
    moveSpeed = 0;
    // This is a view into the model's own sprite list, so it is dropped before the model goes.
    bodySpr = {};
    if (model) std::exchange(model, nullptr)->UnInit();
}

Image& BuildHealthBar(Node& parent, Vec2 cells, float y) {
    constexpr Vec2 kFrame{2, 2};
    // Laid out in pixels and scaled back to cells below. A bar of 64 by 8 pixels leaves a fill of
    // 60 by 4 inside its frame.
    const Vec2 size = cells * kPixelsPerUnit;
    Node& bar = AddRect(parent, "HpBar", Centred({0, y}, size));
    bar.LocalScale() = Vec3(1 / kPixelsPerUnit);
    bar.Add<Image>("marks/bar_back");
    Image& fill = AddRect(bar, "Fill", Centred({0, 0}, size - kFrame * 2.f)).Add<Image>("marks/bar_fill");
    fill.color = Color::Hex(0xff5563);
    return fill;
}
