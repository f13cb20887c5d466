/*
 * Holds the clips of the game as members that load themselves by key when the object is
 * constructed, and offers one named method per sound. Methods for frequent sounds pair a clip or
 * list with a hold flag of their own, while the others pass their clip straight on. Music goes to
 * the single background channel, so a new track replaces the last one. Loading must already work
 * when the manager is created, since the member initialisers call it.
 */
#pragma once

#include <string_view>
#include <vector>

#include "framework/root/singleton.h"

namespace engine {
// Names are enough here, because clips are held by pointer and controls are passed by reference.
struct AudioClip;
class Control;
class Toggle;
}  // namespace engine

/// The catalogue of the game's music and sounds: everything that is heard is asked for here, by name.
class AudioManager : public VelkFrame::SingletonMonoSerialized<AudioManager> {
public:
    using Clip = const engine::AudioClip*;
    using Clips = std::vector<Clip>;

    // Music

    void PlayBGMMainMenu();
    // Unlike the battle tracks, the ending and menu music start without an announcement.
    void PlayEndBgm();
    /// Each draws a track other than the one that is playing, and announces its name.
    void PlayBGMBattle() { PlayFreshTrack(bgmArrayBattle); }
    // Draws from a list of its own. Coming from a battle track, no name here is likely to match,
    // and then the whole list is open to the draw.
    void PlayBGMVampire() { PlayFreshTrack(bgmArrayVampire); }
    // Also clears the channel's clip, so the next battle draw has no playing track to leave out.
    void BgmStop();
    /// Half and full volume.
    void BGMSub();
    // Sets the channel's factor to 1, not to what it was before BGMSub. The global volume and the
    // player's setting still multiply it.
    void BGMNormal();

    // Controls. Each call adds a listener, so wire a control once.

    void MouseEnterAudioEventAdd(engine::Control& control, int id);
    // The id is an index into clickAudio from 0, checked at the click and not here, so a wrong id
    // shows up as a logged error when the control is used.
    void MouseClickAudioEventAdd(engine::Control& button, int id);
    // A toggle passed as its own type picks this overload and so takes its sound from togAudio.
    // Passed as a plain Control it would use clickAudio, with the same id meaning another clip.
    void MouseClickAudioEventAdd(engine::Toggle& toggle, int id);

    // Frequent sounds: a burst of calls plays once.

    void HurtSoundArrayOnShot() { PlayHeld(hurtSoundArray, isHurtSoundHold); }
    // A single clip takes the overload without a draw, but is held in the same way.
    void ReplyFullSoundArrayOnShot() { PlayHeld(replyFullSound, isReplyFullSoundHold); }
    void BingoSoundArrayOnShot() { PlayHeld(bingoSoundArray, isBingoSoundHold); }
    // Ten kills in one frame give one sound, from one randomly drawn clip.
    void KillEnemySoundArrayOnShot() { PlayHeld(killEnemySoundArray, isEnemyKillHold); }
    void NearAttSoundArrayOnShot() { PlayHeld(nearAttSoundArray, isNearAttSoundHold); }
    void LongAttSoundArrayOnShot() { PlayHeld(longAttSoundArray, isLongAttSoundHold); }
    void FootSoundArrayOnShot() { PlayHeld(footSoundArray, isFootSoundHold); }
    // Coins are held, unlike the other pickups below, which sound each time.
    void GetCoinSoundArrayOnShot() { PlayHeld(getCoinSoundArray, isGetCoinHold); }
    // Can be called again and again while the hero stays on the spot: the sound then repeats once
    // per hold time.
    void HeroInHellGridAudio() { PlayHeld(hellSound, isHeroInHellGirdTimeHold); }
    void AchievementUnlockedAudio() { PlayHeld(achievementUnlockedSound, isAchievementUnlockedHold); }
    void PlayerBoomSoundArrayOnShot() { PlayHeld(playerBoomSoundArray, isPlayerBoomHold); }
    void EnemySelfBoomSoundArrayOnShot() { PlayHeld(enemySelfBoomSoundArray, isEnemySelfBoomHold); }
    // Each weapon has its own flag, so a knife does not silence a sword that strikes in the same
    // moment.
    void KnifeSoundArrayOnShot() { PlayHeld(knifeSound, isKnifeHold); }
    void SwordSoundArrayOnShot() { PlayHeld(swordSound, isSwordHold); }
    void SpearSoundArrayOnShot() { PlayHeld(spearSound, isSpearHold); }
    void AxeSoundArrayOnShot() { PlayHeld(axeSound, isAxeHold); }
    void BowSoundArrayOnShot() { PlayHeld(bowSound, isBowHold); }
    void BlotSoundArrayOnShot() { PlayHeld(blotSound, isBlotHold); }
    void FanSoundArrayOnShot() { PlayHeld(fanSound, isFanHold); }
    void WandSoundArrayOnShot() { PlayHeld(wandSound, isWandHold); }

    // Sounds that play at every call.

    void LogoSoundOnShot() const { Play(logoSound); }
    // Plays the fixed clip under the bare key, not one of the numbered clips that wired controls
    // use.
    void ClickSoundOnShot() const { Play(clickSound); }
    void ShieldHurtSoundOnShot() const { Play(shieldHurtSound); }
    void ShieldDelSoundOnShot() const { Play(shieldDelSound); }
    void AttAddSoundOnShot() const { Play(attAddSound); }
    void TeammateDeadSoundOnShot() const { Play(teammateDeadSound); }
    void HalfLvAwardSoundOnShot() const { Play(halfLvAwardSound); }
    // Two pickups in the same frame sound twice, as no flag is involved. These methods can be
    // const for the same reason.
    void GetMagnetSoundArrayOnShot() const { Play(getMagnetSound); }
    void GetShieldSoundArrayOnShot() const { Play(getShieldSound); }
    void GetBaoZiSoundArrayOnShot() const { Play(getBaoZiSound); }
    void GetExpSoundArrayOnShot() const { Play(getExpSound); }
    void GetNewHeroSoundArrayOnShot() const { Play(getNewHeroSound); }
    void GetAttUpSoundArrayOnShot() const { Play(getAttUpSound); }
    void GetFreezeSoundArrayOnShot() const { Play(getFreezeSound); }
    void GetBombSoundArrayOnShot() const { Play(getBombSound); }
    void GetChestSoundArrayOnShot() const { Play(getChestSound); }
    void WinSoundOnShot() const { Play(winSound); }
    void LoseSoundOnShot() const { Play(loseSound); }
    void JumpLvOnShot() const { Play(jumpSceneSound); }
    void TestSoundOnShot() const { Play(testSound); }
    void PageSoundOnShot() const { Play(pageAudio); }
    void EndFireSoundOnShot() const { Play(endFireAudio); }
    void EndContentSoundOnShot() const { Play(endContentAudio); }
    void EndLockedSoundOnShot() const { Play(endLockedAudio); }
    // ShoppingManager::UpLv ends a purchase with this sound, and plays the error sound when the
    // money falls short.
    void ShopUpLvSoundOnShot() const { Play(shopUpLvAudio); }
    void ErrorSoundOnShot() const { Play(errorAudio); }
    void KillBossSoundOnShot() const { Play(killBossAudio); }
    void BossAwardSoundOnShot() const { Play(bossAwardAudio); }
    void OpenInvincibleOnShot() const { Play(openInvincibleAudio); }

    // The clips. A list takes every baked clip that is numbered under its key, so a new variant needs no code.

    Clip bgmMainMenu = Single("music/menu");
    // A fixed track has one unnumbered key; if it fails to load, the pointer stays null.
    Clip bgmEnd = Single("music/ending");
    // Filled with numbered keys from music/battle_1 upwards, and reduced to the tracks not now
    // playing at each draw.
    Clips bgmArrayBattle = Variants("music/battle");
    Clips bgmArrayVampire = Variants("music/survival");

    /// By the index that a control is wired with.
    Clips enterAudio = Variants("sound/enter");
    // Order matters in the three control lists, as ids are positions. A variant added at the end
    // keeps the existing ids valid, while renumbering changes what the wired controls play.
    Clips clickAudio = Variants("sound/click");
    Clips togAudio = Variants("sound/tog");

    // Order does not matter in the lists for frequent sounds, since a clip is drawn at random.
    Clips hurtSoundArray = Variants("sound/hurt");
    Clip replyFullSound = Single("sound/reply_full");
    Clips bingoSoundArray = Variants("sound/bingo");
    Clips killEnemySoundArray = Variants("sound/kill_enemy");
    Clips nearAttSoundArray = Variants("sound/near_att");
    Clips longAttSoundArray = Variants("sound/long_att");
    Clips footSoundArray = Variants("sound/foot");
    Clips getCoinSoundArray = Variants("sound/get_coin");
    Clip hellSound = Single("sound/hell");
    Clip achievementUnlockedSound = Single("sound/achievement_unlocked");
    Clips playerBoomSoundArray = Variants("sound/player_boom");
    Clips enemySelfBoomSoundArray = Variants("sound/enemy_self_boom");
    Clip knifeSound = Single("sound/knife");
    Clip swordSound = Single("sound/sword");
    Clip spearSound = Single("sound/spear");
    Clip axeSound = Single("sound/axe");
    Clip bowSound = Single("sound/bow");
    Clip blotSound = Single("sound/blot");
    Clip fanSound = Single("sound/fan");
    Clip wandSound = Single("sound/wand");
    Clip logoSound = Single("sound/logo");
    // Separate from clickAudio: this is sound/click, while that list begins at sound/click_1.
    Clip clickSound = Single("sound/click");
    Clip shieldHurtSound = Single("sound/shield_hurt");
    Clip shieldDelSound = Single("sound/shield_del");
    Clip attAddSound = Single("sound/att_add");
    Clip teammateDeadSound = Single("sound/teammate_dead");
    Clip halfLvAwardSound = Single("sound/half_lv_award");
    Clip getMagnetSound = Single("sound/get_magnet");
    Clip getShieldSound = Single("sound/get_shield");
    Clip getBaoZiSound = Single("sound/get_bao_zi");
    Clip getExpSound = Single("sound/get_exp");
    Clip getNewHeroSound = Single("sound/get_new_hero");
    Clip getAttUpSound = Single("sound/get_att_up");
    Clip getFreezeSound = Single("sound/get_freeze");
    Clip getBombSound = Single("sound/get_bomb");
    Clip getChestSound = Single("sound/get_chest");
    Clip winSound = Single("sound/win");
    Clip loseSound = Single("sound/lose");
    Clip jumpSceneSound = Single("sound/jump_scene");
    Clip testSound = Single("sound/test");
    Clip pageAudio = Single("sound/page");
    Clip endFireAudio = Single("sound/end_fire");
    Clip endContentAudio = Single("sound/end_content");
    Clip endLockedAudio = Single("sound/end_locked");
    Clip shopUpLvAudio = Single("sound/shop_up_lv");
    Clip errorAudio = Single("sound/error");
    Clip killBossAudio = Single("sound/kill_boss");
    Clip bossAwardAudio = Single("sound/boss_award");
    Clip openInvincibleAudio = Single("sound/open_invincible");

private:
    // Used by the initialisers above. It is static, so it does not depend on members that are not
    // yet constructed.
    static Clip Single(std::string_view key);
    // Returns the clips in number order and stops at the first missing number; an empty list means
    // that number 1 was missing.
    static Clips Variants(std::string_view key);
    // Accepts null and then does nothing, which lets the named methods pass their clip unchecked.
    static void Play(Clip clip);
    static void PlayAt(const Clips& clips, int id);
    // Takes the whole list and filters a copy, so the member list is never shortened.
    static void PlayFreshTrack(const Clips& tracks);
    // Sets the flag even for a null clip, and clears it after the hold time. Not static, because
    // the timer is started on this object.
    void PlayHeld(Clip clip, bool& hold);
    // Draws a clip and hands it to the overload above, unless the flag is set.
    void PlayHeld(const Clips& clips, bool& hold);

    // One flag for each frequent sound, true from a play until its timer runs out. Two sounds
    // sharing a flag would silence each other.
    bool isHurtSoundHold = false;
    bool isReplyFullSoundHold = false;
    bool isBingoSoundHold = false;
    bool isEnemyKillHold = false;
    bool isNearAttSoundHold = false;
    bool isLongAttSoundHold = false;
    bool isFootSoundHold = false;
    bool isGetCoinHold = false;
    bool isHeroInHellGirdTimeHold = false;
    bool isAchievementUnlockedHold = false;
    bool isPlayerBoomHold = false;
    bool isEnemySelfBoomHold = false;
    bool isKnifeHold = false;
    bool isSwordHold = false;
    bool isSpearHold = false;
    bool isAxeHold = false;
    bool isBowHold = false;
    bool isBlotHold = false;
    bool isFanHold = false;
    bool isWandHold = false;
};
