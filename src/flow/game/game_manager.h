#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "data/records/all_game_gz.h"
#include "data/records/game_setting_gz.h"
#include "data/records/this_game_gz.h"
#include "framework/root/singleton.h"

namespace engine {
class Canvas;
class Joystick;
struct Material;
class KeyValueFile;
}  // namespace engine

/// Starts the game, holds its records for as long as it runs, and is the one door from scene to scene.
class GameManager : public VelkFrame::SingletonMonoSerialized<GameManager> {
public:
    static constexpr std::string_view kWhiteMaterialKey = "WhiteMaterial";
    static constexpr std::string_view kBlackMaterialKey = "BlackMaterial";
    static constexpr std::string_view kYellowMaterialKey = "YellowMaterial";

    void OnStart() override;
    void OnDisable() override { EventRemove(); }

    // Starting and saving

    /// Works out the shield scale, and loads the records or makes them.
    void Init();
    void UnInit() {}
    static void PoolInit();
    void EventAdd();
    void EventRemove();
    /// Writes the progress and the run, together.
    void SaveGame();
    /// Writes what the finished run will leave once it is over: its kills in the top list and a fresh run in its
    /// place. The records in memory stay as they are, for the screens that close the run.
    void SaveRunOver();
    void SaveGameSetting();
    /// Saves and quits. The window goes first, so that nobody looks at it while the records are written.
    void QuitGame();
    /// Asks the framework's slot saves to delete them all; it never touches the game's records. The game never sets the
    /// slot saves up, so the call throws and deletes nothing; nothing in the game calls it.
    static void Button_DelAllSave();

    // Scenes

    /// Closes all windows and loads the scene behind the loading bar. End the old scene's manager first.
    static void EnterNewScene(std::string_view nextScene);
    void LoadSceneOverEvent();
    void FindFirstInitManagerInScene();
    /// After a win: on to the ending, or to the next level's preparation.
    void CheckWinTo() const;
    /// Replaces the run by a fresh one, in memory only.
    void ThisGameOver();
    /// Leaves a battle or the preparation without writing anything of it back.
    void BackToMainMenu();
    /// Enters the run's kills in the top list, and shows the results.
    void ShowResults();

    // Services

    /// Replaces the progress of a closed achievement, and opens it, with a notice, once that is enough.
    void AddAchievementPro(std::string_view achievementName, int nowPro);
    bool IsCheckAchievementOpen(std::string_view achievementName) const;
    void Teaching01Enter();
    void Teaching01Left();
    void Teaching02Enter();
    void Teaching02Left();
    void OpenPausePanel();
    void ClosePausePanel();
    void OpenOptionPanel();
    void CloseOptionPanel();
    void SetLanguage() const;
    void SetBgmUI(const std::string& bgmName);
    /// Opens the game's store page in the browser.
    void SteamShop() const;

    // Requests that are accepted and do nothing: the window keeps the size that the player gives it, controls are
    // pointed at and never selected, and there is no community to join yet.
    void SetScreen() {}
    static void SetCurrentButton(engine::Node* /*gameObject*/) {}
    void QQGroup() {}
    void SteamInputSet() {}

    /// The records stay at their addresses; a new run is assigned over the old one.
    AllGameGZ allGameGz;
    ThisGameGZ thisGameGZ;
    GameSettingGZ gameSettingGz;

    engine::Ref<engine::Canvas> velkCanvasCamera;
    /// Pickup names by their place among a level's drop weights.
    engine::OrderedMap<int, std::string> fallPropDic;
    /// Stars for hit points, attack, speed of attack and range, by weapon kind.
    engine::OrderedMap<std::string, std::array<int, 4>> weaponStarDic;
    /// The charges of a shield with the boost at its highest level.
    int shieldMaxHpAll = 0;
    int shieldHpBase = 0;
    /// A hero's normal, locked and highlighted looks.
    const engine::Material* whiteMaterial = nullptr;
    const engine::Material* blackMaterial = nullptr;
    const engine::Material* yellowMaterial = nullptr;
    /// The finished run's place in the kill top list, or -1.
    int killRankId = 0;
    /// Heroes take no damage.
    bool isInvincible = false;
    /// Shown only in battle.
    engine::Ref<engine::Node> joystickGo;
    /// One stick serves both hands, so these are the same.
    engine::Ref<engine::Joystick> joystick1;
    engine::Ref<engine::Joystick> joystick2;
    std::string storeAddress;

private:
    void LoadRecords();
    void LoadRun();
    /// Writes these records together, and shows the player, the first time a save fails, where the game tried to
    /// write. Defined beside the saves, its only callers.
    void SaveRecords(const auto&... records);

    std::shared_ptr<engine::KeyValueFile> saveFile;
    bool isToldUnsaved = false;
};
