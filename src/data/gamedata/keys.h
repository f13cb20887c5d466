/*
 * Defines the exact strings that name table rows and records, group by group, with arrays for code
 * that has to walk a group. The views point at string literals, so they stay valid for the whole
 * run and can be kept without a copy. Keys match byte for byte: one changed character, or another
 * text encoding of this source, and a key no longer finds its row. The arrays take their size from
 * their lists, so a new key is met by a loop only once it is added to its array too.
 * `weaponProperties` joins the weapon kinds to the keys of what is raised for them.
 */
#pragma once

#include <array>
#include <string_view>

/// The keys of table rows and records.
namespace GameData {

// Weapon kinds
inline constexpr std::string_view weapon_Sword = "剑";
// The art id at this place in `heroArtIds` is "broadsword", so art ids can't be derived from the
// names of these constants.
inline constexpr std::string_view weapon_Knife = "刀";
inline constexpr std::string_view weapon_Spear = "枪";
inline constexpr std::string_view weapon_Axe = "斧";
inline constexpr std::string_view weapon_Bow = "弓";
inline constexpr std::string_view weapon_Blot = "弩";
inline constexpr std::string_view weapon_Fan = "扇";
inline constexpr std::string_view weapon_Wand = "杖";
// `heroArtIds` follows this order by index: `weapon_Blot` at 5 goes with "crossbow". A kind that
// is added or moved here needs the same change there, where the size is fixed at 8.
inline constexpr std::array weaponKinds{weapon_Sword, weapon_Knife, weapon_Spear, weapon_Axe,
                                        weapon_Bow,   weapon_Blot,  weapon_Fan,   weapon_Wand};

// Boosts that last for one run
inline constexpr std::string_view propertyName_HpMax = "血量上限";
// `IconName` appends its suffix to a boost's key to name the sprite, here 移动速度图标, so renaming the
// key renames the asset that is looked for.
inline constexpr std::string_view propertyName_MoveSpeed = "移动速度";
inline constexpr std::string_view propertyName_ShieldHp = "护盾能量";
inline constexpr std::string_view propertyName_AttUp = "攻击提升";
inline constexpr std::string_view propertyName_CdUp = "攻速增加";
inline constexpr std::string_view propertyName_RecordPoint = "路径点数";
// The shield and the path points also stand in `bandProperties` under the same strings. For those
// two, the key alone doesn't tell a boost of one run from a raise bought in the shop.
inline constexpr std::array boostKinds{propertyName_HpMax, propertyName_MoveSpeed, propertyName_ShieldHp,
                                       propertyName_AttUp, propertyName_CdUp,      propertyName_RecordPoint};

// What the shop raises for one weapon kind
inline constexpr std::string_view propertyName_swordHp = "剑血量";
inline constexpr std::string_view propertyName_swordAtt = "剑攻击";
// The key is the kind's own string plus a suffix. This suffix is in Latin capitals, and a
// lower-case "cd" would not match.
inline constexpr std::string_view propertyName_swordCd = "剑CD";
inline constexpr std::string_view propertyName_knifeHp = "刀血量";
inline constexpr std::string_view propertyName_knifeAtt = "刀攻击";
inline constexpr std::string_view propertyName_knifeCd = "刀CD";
inline constexpr std::string_view propertyName_spearHp = "枪血量";
inline constexpr std::string_view propertyName_spearAtt = "枪攻击";
inline constexpr std::string_view propertyName_spearCd = "枪CD";
inline constexpr std::string_view propertyName_axeHp = "斧血量";
inline constexpr std::string_view propertyName_axeAtt = "斧攻击";
inline constexpr std::string_view propertyName_axeCd = "斧CD";
inline constexpr std::string_view propertyName_bowHp = "弓血量";
inline constexpr std::string_view propertyName_bowAtt = "弓攻击";
inline constexpr std::string_view propertyName_bowCd = "弓CD";
inline constexpr std::string_view propertyName_blotHp = "弩血量";
inline constexpr std::string_view propertyName_blotAtt = "弩攻击";
inline constexpr std::string_view propertyName_blotCd = "弩CD";
inline constexpr std::string_view propertyName_fanHp = "扇血量";
inline constexpr std::string_view propertyName_fanAtt = "扇攻击";
inline constexpr std::string_view propertyName_fanCd = "扇CD";
inline constexpr std::string_view propertyName_wandHp = "杖血量";
inline constexpr std::string_view propertyName_wandAtt = "杖攻击";
inline constexpr std::string_view propertyName_wandCd = "杖CD";

// Ties one weapon kind to its three keys, so that code can find them by kind without joining
// strings. The rows are filled by position and all four fields have the same type, so two swapped
// keys would still compile.
struct WeaponProperties {
    // Equals the entry of `weaponKinds` at the same index.
    std::string_view kind;
    std::string_view hp;
    std::string_view att;
    std::string_view cd;
};
// Row 4, for example, is the bow: 弓, 弓血量, 弓攻击, 弓CD. A new kind needs three keys above and a row
// here, at the place that it has in `weaponKinds`.
inline constexpr std::array weaponProperties{
    WeaponProperties{weapon_Sword, propertyName_swordHp, propertyName_swordAtt, propertyName_swordCd},
    WeaponProperties{weapon_Knife, propertyName_knifeHp, propertyName_knifeAtt, propertyName_knifeCd},
    WeaponProperties{weapon_Spear, propertyName_spearHp, propertyName_spearAtt, propertyName_spearCd},
    WeaponProperties{weapon_Axe, propertyName_axeHp, propertyName_axeAtt, propertyName_axeCd},
    WeaponProperties{weapon_Bow, propertyName_bowHp, propertyName_bowAtt, propertyName_bowCd},
    WeaponProperties{weapon_Blot, propertyName_blotHp, propertyName_blotAtt, propertyName_blotCd},
    WeaponProperties{weapon_Fan, propertyName_fanHp, propertyName_fanAtt, propertyName_fanCd},
    WeaponProperties{weapon_Wand, propertyName_wandHp, propertyName_wandAtt, propertyName_wandCd},
};

// What the shop raises for the whole band
inline constexpr std::string_view propertyName_freeze = "冻结效果时间";
inline constexpr std::string_view propertyName_attBuffTime = "攻击效果时间";
inline constexpr std::string_view propertyName_magnetBuffTime = "磁力效果时间";
inline constexpr std::string_view propertyName_chestCoinCount = "宝箱钱币数量";
inline constexpr std::string_view propertyName_bombHurt = "炸弹伤害";
inline constexpr std::string_view propertyName_propReply = "道具回复";
// This and the next are aliases, not second literals: a change to the boost's string changes the
// shop's property with it, so the two can't drift apart.
inline constexpr std::string_view propertyName_shieldHp = propertyName_ShieldHp;
inline constexpr std::string_view propertyName_recordPoint = propertyName_RecordPoint;
// These eight don't depend on a weapon kind. With the 24 keys of `weaponProperties` they make 32
// different properties.
inline constexpr std::array bandProperties{
    propertyName_freeze,   propertyName_attBuffTime, propertyName_magnetBuffTime, propertyName_chestCoinCount,
    propertyName_bombHurt, propertyName_propReply,   propertyName_shieldHp,       propertyName_recordPoint};

// Shop items
inline constexpr std::string_view shopping_swordLvUp = "强化剑";
// An item's key is never the key of a property: this item and 刀血量, 刀攻击 and 刀CD are separate
// strings, so one can't be used to look up the other.
inline constexpr std::string_view shopping_knifeLvUp = "强化刀";
inline constexpr std::string_view shopping_spearLvUp = "强化枪";
inline constexpr std::string_view shopping_axeLvUp = "强化斧";
inline constexpr std::string_view shopping_bowLvUp = "强化弓";
inline constexpr std::string_view shopping_blotLvUp = "强化弩";
inline constexpr std::string_view shopping_fanLvUp = "强化扇";
inline constexpr std::string_view shopping_wandLvUp = "强化杖";
// From here on the items are not tied to a weapon kind.
inline constexpr std::string_view shopping_coinFall = "金币掉落";
inline constexpr std::string_view shopping_baoZiReply = "回血量";
inline constexpr std::string_view shopping_attTime = "加攻时间";
inline constexpr std::string_view shopping_magnetTime = "磁铁时间";
inline constexpr std::string_view shopping_boomLv = "炸弹等级";
inline constexpr std::string_view shopping_shieldLv = "强化护盾";
inline constexpr std::string_view shopping_freezeTime = "冻结时间";
inline constexpr std::string_view shopping_chestLv = "宝箱质量";
// The first eight follow `weaponKinds`, so index 6 is the fan in both. The other eight do not
// follow the order of `bandProperties`, so an index can't be carried over between those two.
inline constexpr std::array shopItems{shopping_swordLvUp, shopping_knifeLvUp,  shopping_spearLvUp,  shopping_axeLvUp,
                                      shopping_bowLvUp,   shopping_blotLvUp,   shopping_fanLvUp,    shopping_wandLvUp,
                                      shopping_coinFall,  shopping_baoZiReply, shopping_attTime,    shopping_magnetTime,
                                      shopping_boomLv,    shopping_shieldLv,   shopping_freezeTime, shopping_chestLv};

// Enemies
inline constexpr std::string_view SwordWar = "曹军步兵";
// `PrefabName` makes the template's name from an enemy's key, here 曹军大刀兵预制体. Key and template have
// to be renamed together.
inline constexpr std::string_view KnifeSolider = "曹军大刀兵";
inline constexpr std::string_view Lancer = "曹军枪兵";
inline constexpr std::string_view Rider = "曹军骑兵";
inline constexpr std::string_view Archer = "曹军弓兵";
inline constexpr std::string_view FengShuiMaster = "曹军风水师";
inline constexpr std::string_view Ballista = "曹军弩车";
inline constexpr std::string_view Adviser = "曹军谋士";
inline constexpr std::string_view DrummerSolider = "曹军击鼓兵";
inline constexpr std::string_view Messenger = "曹军传令兵";
inline constexpr std::string_view Traper = "曹军陷阱兵";
inline constexpr std::string_view Boss = "曹军Boss";
inline constexpr std::string_view Dummy = "曹军靶子";
// Holds the boss and the dummy as well, so a loop that is meant for ordinary enemies has to leave
// them out itself.
inline constexpr std::array enemyNames{SwordWar, KnifeSolider,   Lancer,    Rider,  Archer, FengShuiMaster, Ballista,
                                       Adviser,  DrummerSolider, Messenger, Traper, Boss,   Dummy};

// What an enemy does when its turn comes
inline constexpr std::string_view EnemyAction_Shoot = "攻击";
// Doing nothing has a key of its own, so it is written out in full and not left blank.
inline constexpr std::string_view EnemyAction_Nothing = "无行为";
inline constexpr std::string_view EnemyAction_Trap = "陷阱";
// The same string as the pickup `Reply` below. Only the place that a value comes from tells which
// of the two is meant.
inline constexpr std::string_view EnemyAction_Reply = "回复";
inline constexpr std::array enemyActions{EnemyAction_Shoot, EnemyAction_Nothing, EnemyAction_Trap, EnemyAction_Reply};

// Pickups
inline constexpr std::string_view CopperCoin = "铜币";
inline constexpr std::string_view SilverCoin = "银币";
inline constexpr std::string_view GoldCoin = "金币";
inline constexpr std::string_view ExpBook = "经验书";
// A different key from the boost 护盾能量, though it begins with the same characters.
inline constexpr std::string_view Shield = "护盾";
inline constexpr std::string_view Freeze = "冻结";
inline constexpr std::string_view Magnet = "磁力";
inline constexpr std::string_view Bomb = "炸弹";
inline constexpr std::string_view Chest = "宝箱";
inline constexpr std::string_view Reply = "回复";
inline constexpr std::string_view AddAtt = "加攻";
/// In the order of a level's drop weights: first the coins, then what can also fly across the field.
inline constexpr std::array pickupNames{CopperCoin, SilverCoin, GoldCoin, ExpBook, Shield, Freeze,
                                        Magnet,     Bomb,       Chest,    Reply,   AddAtt};
// Splits `pickupNames` in two: indexes 0 to 2 are the coins, and index 3, `ExpBook`, is the first
// of the eight others. A new kind of coin has to go before `ExpBook` and raise this count, and the
// drop weights need a place for it at the same index.
inline constexpr int coinKindCount = 3;

// Grounds
inline constexpr std::string_view mapKind_Grass = "草地";
inline constexpr std::string_view mapKind_Mud = "泥地";
inline constexpr std::string_view mapKind_Desert = "沙漠";
inline constexpr std::string_view mapKind_Snow = "雪地";
inline constexpr std::string_view mapKind_Swamp = "沼泽";
inline constexpr std::string_view mapKind_Vampire = "竞技场";
// `BackgroundName` works on each of these keys alike, so 竞技场 gives 竞技场背景 just as 草地 gives 草地背景.
inline constexpr std::array mapKinds{mapKind_Grass, mapKind_Mud,   mapKind_Desert,
                                     mapKind_Snow,  mapKind_Swamp, mapKind_Vampire};

// What achievements count, and the two that open a feature
inline constexpr std::string_view achievementOpenNeed_Kill = "击杀要求";
inline constexpr std::string_view achievementOpenNeed_Lv = "关卡要求";
inline constexpr std::string_view achievementOpenNeed_Money = "金钱要求";
inline constexpr std::array achievementNeeds{achievementOpenNeed_Kill, achievementOpenNeed_Lv,
                                             achievementOpenNeed_Money};
// This and the next name the features themselves, not something that is counted, so they are not
// in `achievementNeeds`.
inline constexpr std::string_view achievementOpen_MusicPlayerOpen = "音乐播放器";
inline constexpr std::string_view achievementOpen_JumpLv = "跳关";

}  // namespace GameData
