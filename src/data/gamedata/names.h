#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/audio/audio_events.h"

/// The names of animation states, terms, events, saved records, scenes and assets.
namespace GameData {

// Animation states
inline constexpr std::string_view Anim_Pos = "位置";
inline constexpr std::string_view Anim_Idle = "待机";
inline constexpr std::string_view Anim_Skill = "技能";
inline constexpr std::string_view Anim_Move = "移动";
/// Holds no clip, so it clears the layer that it is played on.
inline constexpr std::string_view Anim_Empty = "New State";

// Terms of tips
inline constexpr std::string_view noOpen = "UITips/NoOpen";
inline constexpr std::string_view UI_heroLvMaxToMoney = "UITips/HeroLvMaxToMoney";
inline constexpr std::string_view NoChoose = "UITips/NoChoose";
inline constexpr std::string_view NoMoney = "UITips/NoMoney";
inline constexpr std::string_view UpLv = "UITips/UpLv";
inline constexpr std::string_view FullLv = "UITips/FullLv";
inline constexpr std::string_view E_UI_halfLvGiveCoin = "UITips/HalfLvGiveCoin";
inline constexpr std::string_view E_UI_halfTimeGiveCoin = "UITips/HalfTimeGiveCoin";
inline constexpr std::string_view E_UI_JumpLvTips = "UITips/NeedOverThisLv";
inline constexpr std::string_view E_UI_EatProp = "UITips/EatFlyPropAward";
inline constexpr std::string_view E_UI_Kill = "UITips/KillAward";
inline constexpr std::string_view addHard_addEnemyInsCountTimes = "UITips/AddHardEnemyCount";
inline constexpr std::string_view addHard_addEnemySpeedTimes = "UITips/AddHardEnemySpeed";
inline constexpr std::string_view addHard_subEnemyAttInsIntervalTimes = "UITips/AddHardEnemyCD";
inline constexpr std::string_view leaderDead = "UITips/LeaderDead";
inline constexpr std::string_view minHardLv = "UITips/MinHardLv";
inline constexpr std::string_view nextHardLvNotOpen = "UITips/NextHardLvNotOpen";
/// Followed by a space and the data folder.
inline constexpr std::string_view saveFailed = "UITips/SaveFailed";
inline constexpr std::string_view saveTooLarge = "UITips/SaveTooLarge";

// What goes before a table's localisation key to make a term
inline constexpr std::string_view termPrefix_Hero = "Hero/";
inline constexpr std::string_view termPrefix_Weapon = "Weapon/";
inline constexpr std::string_view termPrefix_Shop = "Shop/";
inline constexpr std::string_view termPrefix_Property = "Property/";
inline constexpr std::string_view termPrefix_Rank = "Rank/";
inline constexpr std::string_view termPrefix_BattleBuy = "BattleBuy/";
inline constexpr std::string_view termPrefix_KillTitle = "MainMenu/Job/";

// Events
inline constexpr std::string_view E_UI_moneyChange = "事件Ui钱变化";
inline constexpr std::string_view Event_GiveUp = "UITips/GiveUpGame";
inline constexpr std::string_view playNewBgm = VelkFrame::kNewBgmEvent;
inline constexpr std::string_view playNewBgmInAudioManager = "播放新的bgm在播放器里";
inline constexpr std::string_view bgmProInAudioManager = "BGMPro在播放器里";

// Save keys
inline constexpr std::string_view SaveAllGameGZ = "SaveAllGameGZ";
inline constexpr std::string_view SaveAllGameGZShopDic = "SaveAllGameGZShopDic";
inline constexpr std::string_view SaveAllGameGZAchievementDic = "SaveAllGameGZAchievementDic";
inline constexpr std::string_view SaveThisGameGZ = "SaveThisGameGZ";
inline constexpr std::string_view SaveThisGameGZList = "SaveThisGameGZList";
inline constexpr std::string_view SaveThisGameGZDic = "SaveThisGameGZDic";
inline constexpr std::string_view SaveGameSetting = "SaveGameSetting";

// Scenes
inline constexpr std::string_view sceneName_Logo = "Logo场景";
inline constexpr std::string_view sceneName_MainMenu = "游戏主界面";
inline constexpr std::string_view sceneName_BattleReady = "战斗准备场景";
inline constexpr std::string_view sceneName_Battle = "战斗场景";
inline constexpr std::string_view sceneName_BattleVampire = "吸血鬼场景";
inline constexpr std::string_view sceneName_End = "结局场景";
inline constexpr std::string_view sceneName_AudioPlay = "音乐播放器场景";

// Assets that are named after a key
inline constexpr std::string_view iconSuffix = "图标";
inline constexpr std::string_view backgroundSuffix = "背景";
inline constexpr std::string_view prefabSuffix = "预制体";

/// A key that is made of two, such as a term and its prefix.
inline std::string Joined(std::string_view first, std::string_view second) {
    return std::string(first).append(second);
}
/// The sprite of a weapon kind or a boost.
inline std::string IconName(std::string_view kind) {
    return Joined(kind, iconSuffix);
}
inline std::string BackgroundName(std::string_view mapKind) {
    return Joined(mapKind, backgroundSuffix);
}
/// The template of an enemy.
inline std::string PrefabName(std::string_view enemyName) {
    return Joined(enemyName, prefabSuffix);
}

/// What the art of a weapon kind's heroes is filed under, in the order of `weaponKinds`.
inline constexpr std::array<std::string_view, 8> heroArtIds{"sword", "broadsword", "spear", "axe",
                                                            "bow",   "crossbow",   "fan",   "staff"};

}  // namespace GameData
