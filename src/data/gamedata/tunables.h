#pragma once

#include "engine/core/math.h"

/// The numbers that are the same in every level. Times are seconds and distances are cells.
namespace GameData {

// Heroes
inline constexpr float teamMoveSpeedOri = 2.5f;
/// Added for every full 15 levels of the run.
inline constexpr float teamMoveSpeedLvAdd = 0.3f;
inline constexpr float leaderHpMaxCoe = 1.2f;
inline constexpr float battleInHellGirdHurtIntervalSecond = 1.1f;
inline constexpr float skillAnimBackMoveAnimTime = 0.3f;
/// Degrees between a crossbow's bolts.
inline constexpr float BlotShootAngle = 45;
inline constexpr int heroMaxLv = 6;

// Spawn warnings
inline constexpr float insEnmeyTipTime = 2;
inline constexpr float insEnemyTipsDisPlayer = 0.5f;

// Dropped pickups
inline constexpr float propFloatMoveSpeed = 0.2f;
inline constexpr float propFloatMoveChangeFactionTime = 0.5f;
inline constexpr float propHideTime = 10;
inline constexpr float coinFlyToPlayerSpeedSlow = 1.5f;
inline constexpr float coinSpeedUpDis = 3;
inline constexpr float coinFlyToPlayerSpeedFast = 3;

// What pickups do, before the shop's bonuses
inline constexpr float getPropReplyHpCoe = 0.05f;
inline constexpr float propBuffTime = 5;
inline constexpr float propBuffTime_Freeze = 3;
inline constexpr int chestFallCoinCount = 30;
inline constexpr int propBombAttackValue = 10;

// Coins
inline constexpr int battleWinFallCoinCount = 30;
/// Given instead of experience to a hero who can rise no further.
inline constexpr int heroLvMaxToMoney = 20;
inline constexpr int halfLvGiveCoinAward = 5;
inline constexpr int eatPropAwardBase = 5;
inline constexpr int killAwardBase = 5;
inline constexpr int replayGameMoney = 1000;
inline constexpr int shopPriceMax = 512000;

/// Decorations on a map.
inline constexpr int mapValidCount = 30;
/// Entries of the kill top list.
inline constexpr int rankMaxCount = 8;
/// Entries of the options' resolution list.
inline constexpr int resolutionKindCount = 4;

// Damage numbers
inline constexpr float battleValueUiUpDis = 0.5f;
inline constexpr float battleValueUiUpTime = 0.5f;
inline constexpr float battleValueUiInsUpOffset = 0.8f;

inline constexpr float tipDisSecound = 1;
/// Long enough to read the folder's path.
inline constexpr float saveFailedTipSecound = 6;
/// How long a sound that has just played stays blocked.
inline constexpr float audioRepetionAudioReplyTime = 0.1f;

inline constexpr engine::Vec3 V3_FuOne{-1, 1, 1};
inline constexpr engine::Vec3 V3_FuThousand{-1000, 1000, 0};
inline constexpr engine::Vec3 V3_Zero0_5{0.5f, 0.5f, 0};

}  // namespace GameData
