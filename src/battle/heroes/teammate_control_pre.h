#pragma once

#include <string>
#include <vector>

#include "data/records/this_game_gz.h"
#include "engine/core/node.h"

namespace engine {
class Collider;
class Image;
class Label;
class LocalisedLabel;
class SortingGroup;
class SpriteRenderer;
}  // namespace engine

class TeammateModelPre;
class TeammateMove;
struct BulletConfigGZ;

/// One hero in battle. A change of level replaces it with a new one, so `Hurt` and `GetExp` may pool it.
class TeammateControlPre : public engine::Component {
public:
    /// How long after its arrival only hell can hurt it.
    static constexpr float kProtectSeconds = 3;
    /// How long the name of a hero who has just joined shows.
    static constexpr float kNameSeconds = 2.5f;

    void OnCreate() override;
    void Init(const TeammateGZ& gz, bool leads, engine::Vec3 insPos);
    void UnInit();

    /// A shield charge absorbs the whole hit. Without hit points the hero drops a level, or falls.
    void Hurt(int value);
    /// Gives it a shield of that many charges.
    void InsShieldGo(int charges);
    /// Heals a share of `hpMax`.
    void Reply(float replyHpCoe);
    void ReplyFull();
    void GetExp();
    /// Brings `thisGz` up to date.
    void DataSave() { thisGz.exp = exp; }
    const std::string& Kind() const { return thisTeammateConfigGz->bulletKindName; }
    /// Draws the figure and its badge this far from where the hero is, in world units.
    void DrawAside(engine::Vec2 offset);

    engine::Ref<TeammateMove> tm;
    engine::Ref<TeammateModelPre> modelPre;
    engine::Ref<engine::Node> factionTran;
    TeammateGZ thisGz;
    const TeammateConfigGZ* thisTeammateConfigGz = nullptr;
    const BulletConfigGZ* bulletGz = nullptr;
    bool isVampireScene = false;
    bool isLeader = false;
    bool isHurtProtect = false;
    bool isInHell = false;
    bool isAttCdReady = false;
    std::string animName;

    int lv = 0;
    int exp = 0;
    int lvUpNeedExp = 0;
    int hp = 0;
    int hpMax = 0;
    float speed = 0;
    int att = 0;
    float attCd = 0;
    float attDis = 0;
    /// The damage of the last volley.
    int attValue = 0;
    int shieldHp = 0;
    engine::Ref<engine::Node> shieldGo;
    engine::Ref<engine::SpriteRenderer> shieldSp;
    engine::Ref<engine::Collider> nearestEnemyCo;

    engine::Ref<engine::SortingGroup> signs;
    /// Holds the bars, the star and the experience slots.
    engine::Ref<engine::Node> badge;
    engine::Ref<engine::Image> hpWorldBar;
    engine::Ref<engine::Image> attProBar;
    engine::Ref<engine::Image> lvStarSp;
    engine::Ref<engine::Label> lvText;
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::LocalisedLabel> nameTextLo;
    engine::Ref<engine::Node> expBarGo;
    std::vector<engine::Ref<engine::Node>> expUiBgGo;
    std::vector<engine::Ref<engine::Node>> expUiYellowGo;
    engine::Ref<engine::Node> notCanAtt;
    engine::Ref<engine::Node> hasRecordTips;
    engine::Ref<engine::Node> flag;

private:
    void DataInit();
    void UpdateHpMax();
    void UpdateAtt();
    void UpdateAttCd();
    void SpeedUpdate();
    void InitModelPre();
    engine::Routine AllTimeDO();

    void FootTriEnter(engine::Collider& other);
    void FootTriExit(engine::Collider& other);
    void BodyTriEnter(engine::Collider& other);
    void EnterHell();
    void HurtInHell();
    void LoseHp(int value);
    /// True while charges are left.
    bool SpendShieldCharge();
    void ShieldSpSet();
    void DelShield();
    void DownLv();
    void SetNew();
    void Dead();

    void AdvanceHell(float& timer);
    void AdvanceAttack(float& timer, bool mayFire);
    void RayCheck();
    void Fire(engine::Collider& targetCo);
    void AnimBack();

    void SignsInit();
    void HpBarSet();
    void ExpBarSet();

    engine::RoutineHandle co;
    std::vector<engine::Collider*> allNearEnemyCos;
};

void BuildTeammateControl(engine::Node& root);
