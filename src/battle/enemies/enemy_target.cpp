/*
 * Runs the life of anything that heroes can shoot, from its spawn data to its return to the pool.
 * DataSet fills in the health, then Begin hooks the collider and starts a routine that times the
 * red flash and calls Step once a frame. A bullet or blast that enters the collider has its strike
 * applied to this target. Hurt takes off health and ends either in a flash or in Dead followed by
 * UnInit.
 */
#include "battle/enemies/enemy_target.h"

#include "battle/layers.h"
#include "battle/managers/battle_manager_base.h"
#include "battle/projectiles/strike_pre.h"
#include "battle/spawn/instance_manager.h"
#include "engine/time/clock.h"
#include "framework/dispatch/coroutine_tool.h"
#include "framework/dispatch/velk_frame_extension.h"
#include "framework/listener/velk_event_listener_extend.h"

using namespace engine;
using namespace VelkFrame;

namespace {

constexpr float kRedFlashSeconds = 0.25f;
constexpr float kHitEffectSeconds = 0.2f;

}  // namespace

void EnemyTarget::DataSet(const EnemyGZ& gz, Vec3 insPos) {
    thisGz = gz;
    GetNode().SetPosition(insPos);
    hp = hpMax = gz.hpMax;
    touchAtt = gz.touchAtt;
    redColorTime = 0;
}

void EnemyTarget::Begin() {
    VelkEventListenerExtend::OnTriggerEnter2D(bodyCol, Bind<&EnemyTarget::TriggerEnter>(this));
    ie = StartRoutine(AllTimeIE());
}

Routine EnemyTarget::AllTimeIE() {
    const Ref<BattleManagerBase> battle = BattleManagerBase::Live();
    const Clock& time = Time();
    while (!isDead && battle && !battle->isOver) {
        if (redColorTime > 0) {
            // Clamped to land on exactly 0, so that the fade runs once, as the flash ends: at 0.1
            // seconds a frame, 0.25 goes to 0.15, 0.05 and 0.
            redColorTime = std::max(redColorTime - time.delta, 0.f);
            if (redColorTime == 0) FadeBody();
        }
        Step(time.delta);
        co_await CoroutineTool::WaitForFrames(1);
    }
}

void EnemyTarget::FadeBody() {
    // With 3 of 10 health left the opacity is 0.65. It stays above one half, so a weak target can
    // still be seen.
    BodyColor(colors::white.WithAlpha(HpShare() * 0.5f + 0.5f));
}

void EnemyTarget::TriggerEnter(Collider& other) {
    if (!other.HasTag(tags::playerBullet) && !other.HasTag(tags::playerBoom) && !other.HasTag(tags::propBoom)) return;
    if (auto* strike = other.GetNode().GetAbove<HurtsEnemies>(StrikePre::kDepth)) strike->Att(this);
}

void EnemyTarget::Hurt(int value) {
    if (!IsStanding() || BattleManagerBase::Live()->isOver) return;
    hp = std::max(hp - value, 0);
    if (hp == 0) {
        // Set before Dead, so that a hit dealt from inside it is turned away by IsStanding.
        isDead = true;
        Dead();
        UnInit();
        return;
    }
    BodyColor(colors::red);
    redColorTime = kRedFlashSeconds;
    HurtEffect();
    OnHurt();
}

void EnemyTarget::HurtEffect() {
    if (!hurtEffGo) hurtEffGo = InstanceManager::InsHitEffectPre(attPoint);
    // Showing it anew starts its spark over.
    hurtEffGo->SetActive(false);
    hurtEffGo->SetActive(true);
    CallLater(kHitEffectSeconds, [this] { HurtEffBack(); });
}

void EnemyTarget::HurtEffBack() {
    if (hurtEffGo) hurtEffGo->SetActive(false);
}

void EnemyTarget::UnInit() {
    if (!GetNode().IsActive()) return;
    // Unhooking and whitening need bodyCol and bodySpr, so both come before Release, in which a
    // unit gives back the model that owns them.
    VelkEventListenerExtend::RemoveOnTriggerEnter2D(bodyCol, Bind<&EnemyTarget::TriggerEnter>(this));
    ie.Stop();
    // Drops a pending HurtEffBack, which could otherwise hide the effect in the next life.
    CancelCalls();
    BodyColor(colors::white);
    if (hurtEffGo) VelkFrameExtension::GameObjectPushPool(std::exchange(hurtEffGo, nullptr));
    Release();
    thisGz = {};
    hp = hpMax = touchAtt = 0;
    VelkFrameExtension::GameObjectPushPool(this);
    isDead = false;
}
