/*
 * Gathers the template keys that code uses, so that each spelling stands in one place. The
 * constants may be renamed freely, but the texts have to match the templates' names.
 */
#pragma once

#include <string_view>

/// The templates, and their pools, that the code names itself. The tables name the rest.
namespace spawnKey {
inline constexpr std::string_view hero = "TeammateControlPre";
// The spelling `Teammater` is part of the key.
inline constexpr std::string_view heroFollow = "TeammaterFollowPre";
inline constexpr std::string_view enemyTeam = "EnemyTeamPre";
inline constexpr std::string_view enemyTip = "InsEnemyTipPre";
inline constexpr std::string_view enemy = "EnemyControlPre";
inline constexpr std::string_view enemyVampire = "EnemyControlPreVampire";
// Reads "Cao army target prefab". The Chinese text is the key itself, so it must not be
// translated.
inline constexpr std::string_view dummy = "曹军靶子预制体";
// Reads "enemy trap soldier's trap prefab".
inline constexpr std::string_view trap = "敌人陷阱兵陷阱预制体";
// `InsFallProp` does not use the `fall` keys; it takes its key from the row's `fallProPre`.
inline constexpr std::string_view fallCopper = "FallCopperPre";
inline constexpr std::string_view fallSilver = "FallSilverPre";
inline constexpr std::string_view fallGold = "FallGoldPre";
inline constexpr std::string_view fallExpBook = "FallExpBookPre";
inline constexpr std::string_view fallShield = "FallShieldPre";
inline constexpr std::string_view fallFreeze = "FallFreezePre";
inline constexpr std::string_view fallMagnet = "FallMagnetismPre";
inline constexpr std::string_view fallBomb = "FallBombPre";
inline constexpr std::string_view fallChest = "FallChestPre";
inline constexpr std::string_view fallReply = "FallReplyPre";
inline constexpr std::string_view fallAttUp = "FallAttUpPre";
inline constexpr std::string_view fallSteal = "FallStealPre";
inline constexpr std::string_view flyProp = "FlyPropPre";
inline constexpr std::string_view propBoom = "PropBoomPre";
inline constexpr std::string_view hitEffect = "HitEffectPre";
inline constexpr std::string_view flashEffect = "FlashEffectPre";
inline constexpr std::string_view disEffect = "DisEffectPre";
inline constexpr std::string_view dustEffect = "DustEffPre";
// Ends in a lower-case `pre`, unlike its neighbours; the case belongs to the key.
inline constexpr std::string_view replyEffect = "ReplyEffpre";
// This key and the next two are taken as bare nodes, without an `Init`.
inline constexpr std::string_view freeze = "FreezeGo";
inline constexpr std::string_view slow = "SlowGo";
inline constexpr std::string_view shield = "ShieldGo";
inline constexpr std::string_view battleValue = "UI_BattleValueTextPre";
// Reads "map detail prefab".
inline constexpr std::string_view mapDecoration = "地图细节预制体";
}  // namespace spawnKey
