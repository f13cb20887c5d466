/*
 * Keeps a hero's hit points and shield. Enemy hits and hell burns first try the shield, which
 * loses one charge whatever the damage, and otherwise reduce `hp`; at zero the hero drops a level,
 * which may pool it in the middle of the call. Code that runs after a loss of hit points therefore
 * has to check that the hero still lives, or leave its members alone.
 */
#include <algorithm>

#include "battle/heroes/teammate_control_pre.h"
#include "battle/heroes/teammate_model_pre.h"
#include "battle/managers/battle_manager_base.h"
#include "battle/spawn/instance_manager.h"
#include "data/gamedata/tunables.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/time/clock.h"
#include "flow/game/game_manager.h"
#include "flow/sound/audio_manager.h"
#include "framework/dispatch/velk_frame_extension.h"

namespace {

/// Of `hpMax`, at every burn.
constexpr float kHellDamageShare = 0.1f;

bool HeroesAreSafe() {
    const BattleManagerBase& battle = *BattleManagerBase::Live();
    return GameManager::Instance->isInvincible || battle.isWin || battle.isOver;
}

}  // namespace

void TeammateControlPre::Hurt(int value) {
    if (HeroesAreSafe()) return;
    if (shieldHp <= 0) {
        // The hero may be pooled when this returns, so only the sound follows.
        LoseHp(value);
        // The last charge returns false, since its breaking has already played a sound of its own.
        AudioManager::Instance->HurtSoundArrayOnShot();
    } else if (SpendShieldCharge()) {
        AudioManager::Instance->ShieldHurtSoundOnShot();
    }
}

void TeammateControlPre::EnterHell() {
    const engine::LifeRef<TeammateControlPre> self(*this);
    HurtInHell();
    // Otherwise the tint and the flag could land on a pooled hero, or on its successor in the same
    // object.
    if (!self) return;
    modelPre->Tint(engine::colors::red);
    AudioManager::Instance->HeroInHellGridAudio();
    isInHell = true;
}

void TeammateControlPre::AdvanceHell(float& timer) {
    // Stepping out of hell resets the wait. EnterHell deals the first burn at once, so this times
    // the later ones.
    timer = isInHell ? timer + engine::Time().delta : 0;
    if (timer <= GameData::battleInHellGirdHurtIntervalSecond) return;
    timer = 0;
    HurtInHell();
}

void TeammateControlPre::HurtInHell() {
    if (HeroesAreSafe()) return;
    if (shieldHp <= 0) {
        // An `hpMax` of 57 gives 5.7, so a burn costs 6.
        LoseHp(engine::RoundToInt(static_cast<float>(hpMax) * kHellDamageShare));
    } else {
        SpendShieldCharge();
    }
    AudioManager::Instance->HeroInHellGridAudio();
}

void TeammateControlPre::LoseHp(int value) {
    hp = std::max(hp - value, 0);
    HpBarSet();
    modelPre->Flinch();
    if (hp == 0) DownLv();
}

void TeammateControlPre::InsShieldGo(int charges) {
    // A new shield replaces the charges left instead of adding to them, and reuses the picture if
    // there is one.
    shieldHp = charges;
    if (!shieldGo) {
        engine::SpriteRenderer* picture = nullptr;
        shieldGo = InstanceManager::InsShieldGo(&GetNode(), picture);
        shieldSp = picture;
    }
    ShieldSpSet();
}

bool TeammateControlPre::SpendShieldCharge() {
    --shieldHp;
    // This has to precede DelShield, which clears `shieldSp`.
    ShieldSpSet();
    if (shieldHp > 0) return true;
    DelShield();
    AudioManager::Instance->ShieldDelSoundOnShot();
    return false;
}

void TeammateControlPre::ShieldSpSet() {
    // The shop's bonus can take the charges past the scale.
    const float share = static_cast<float>(shieldHp) / static_cast<float>(GameManager::Instance->shieldMaxHpAll);
    // Two charges on a scale of 4 give an alpha of 0.5.
    shieldSp->color = engine::colors::white.WithAlpha(std::min(share, 1.f));
}

void TeammateControlPre::DelShield() {
    if (isLeader) BattleManagerBase::Live()->isHasShield = false;
    // UnInit also calls this for heroes without a shield, hence the check.
    if (shieldGo) VelkFrame::VelkFrameExtension::GameObjectPushPool(shieldGo);
    shieldGo = nullptr;
    shieldSp = nullptr;
}

void TeammateControlPre::Reply(float replyHpCoe) {
    if (BattleManagerBase::Live()->isOver) return;
    // The share is cut to a whole number and the sum is capped: with `hpMax` 45 and a share of
    // 0.5, 22 is added, so 10 becomes 32 and 30 becomes 45.
    hp = std::min(hpMax, hp + static_cast<int>(static_cast<float>(hpMax) * replyHpCoe));
    HpBarSet();
    InstanceManager::InsReplyParticle(&GetNode());
}

void TeammateControlPre::ReplyFull() {
    if (BattleManagerBase::Live()->isOver) return;
    Reply(1);
    AudioManager::Instance->ReplyFullSoundArrayOnShot();
}
