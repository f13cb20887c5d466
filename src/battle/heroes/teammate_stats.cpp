/*
 * Works out the numbers a hero fights with from its config row, the run's boosts, the shop's
 * bonuses for its weapon kind, the battle's level and, for health, whether it leads. Each update
 * method starts afresh from the config, so calling it again never compounds a bonus. DataInit runs
 * them all and only then fills hp, which has to follow hpMax.
 */
#include <algorithm>

#include "battle/heroes/teammate_control_pre.h"
#include "battle/heroes/teammate_move.h"
#include "battle/managers/battle_manager_base.h"
#include "data/config/bullet_config.h"
#include "data/gamedata/game_data.h"
#include "data/resources/rescoures_manager.h"
#include "flow/game/game_manager.h"

using GameData::WeaponProperties;

namespace {

constexpr float kShortestAttCd = 0.05f;
constexpr int kLevelsPerSpeedStep = 15;

const BattleBuyGZ& Boost(std::string_view key) {
    return GameManager::Instance->thisGameGZ.battleBuyDic.at(key);
}

// Grows in a straight line with the boost's level: a lvUpCoe of 0.1 at level 3 gives 1.3, and
// level 0 gives 1, which changes nothing.
float BoostFactor(std::string_view key) {
    const BattleBuyGZ& boost = Boost(key);
    return 1 + boost.thisGz->lvUpCoe * static_cast<float>(boost.lv);
}

/// 1 for a weapon kind that the shop does not know.
float ShopFactor(std::string_view kind, std::string_view WeaponProperties::* property) {
    const auto found = std::ranges::find(GameData::weaponProperties, kind, &WeaponProperties::kind);
    if (found == GameData::weaponProperties.end()) return 1;
    // The member pointer picks which of the row's keys to look up. The shop stores the bonus as a
    // share, so 0.2 becomes a factor of 1.2.
    return GameManager::Instance->allGameGz.shopPropertyUpDic.at((*found).*property) + 1;
}

// Cuts the fraction off where Rounded goes to the nearest: 7 at a factor of 1.1 is 7.7, so 7 here
// and 8 there.
int Truncated(int value, float factor) {
    return static_cast<int>(static_cast<float>(value) * factor);
}

int Rounded(int value, float factor) {
    return engine::RoundToInt(static_cast<float>(value) * factor);
}

}  // namespace

void TeammateControlPre::DataInit() {
    lv = thisTeammateConfigGz->lv;
    exp = thisGz.exp;
    lvUpNeedExp = thisGz.lvUpNeedExp;
    attDis = thisTeammateConfigGz->attDistance;
    UpdateHpMax();
    UpdateAtt();
    UpdateAttCd();
    SpeedUpdate();
    hp = hpMax;
    bulletGz = &RescouresManager::GetConfig<BulletConfig>()->dic.at(Kind());
    if (isLeader && Boost(GameData::propertyName_ShieldHp).lv != 0) {
        InsShieldGo(BattleManagerBase::Live()->shieldHpMaxThisScene);
    }
}

// Every step is made whole before the next, so the order shows in the result: 12 with a boost of
// 1.1 rounds to 13, and a shop factor of 1.2 then cuts 15.6 to 15. The level is added last, so
// that no factor multiplies it. Current hp is left alone.
void TeammateControlPre::UpdateHpMax() {
    hpMax = Rounded(thisTeammateConfigGz->hpMax, BoostFactor(GameData::propertyName_HpMax));
    hpMax = Truncated(hpMax, ShopFactor(Kind(), &WeaponProperties::hp));
    if (isLeader) hpMax = Truncated(hpMax, GameData::leaderHpMaxCoe);
    hpMax += BattleManagerBase::Live()->lv;
}

void TeammateControlPre::UpdateAtt() {
    att = Rounded(thisTeammateConfigGz->att, BoostFactor(GameData::propertyName_AttUp));
    att = Truncated(att, ShopFactor(Kind(), &WeaponProperties::att));
}

void TeammateControlPre::UpdateAttCd() {
    attCd = thisTeammateConfigGz->attCd * BoostFactor(GameData::propertyName_CdUp);
    // The floor applies after both factors: 0.5 s at 0.4 and 0.2 would be 0.04, and becomes 0.05.
    attCd = std::max(attCd * ShopFactor(Kind(), &WeaponProperties::cd), kShortestAttCd);
}

void TeammateControlPre::SpeedUpdate() {
    // Whole-number division: levels 0 to 14 add no step, 15 to 29 add one.
    const int steps = BattleManagerBase::Live()->lv / kLevelsPerSpeedStep;
    speed = BoostFactor(GameData::propertyName_MoveSpeed) * GameData::teamMoveSpeedOri +
            static_cast<float>(steps) * GameData::teamMoveSpeedLvAdd;
    // The mover holds the speed separately, so it has to be handed every change.
    tm->speed = speed;
}
