#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "flow/game/scene_entry.h"
#include "framework/root/singleton.h"

class HeroWall;
class TeammateModelPre;
class UI_MainMenuPanel;

/// Runs the main menu, where every run starts and ends: fills the hero wall and carries out the buttons.
class MainMenuManager : public VelkFrame::SingletonMonoSerialized<MainMenuManager>,
                        public IEnterNewSceneFirstInitManagerIE {
public:
    static void BuildScene(engine::Scene& scene);
    static bool CanBeFirstHero(std::string_view kind);

    /// Also saves the game.
    void Init() override;
    void DataSet();
    /// Puts a model of every hero on the wall.
    void InsModel();
    /// Darkens the heroes whom the player has never fielded, and counts the others.
    void SetModel();
    /// Gives the wall's models back to their pools.
    void UnInit();

    /// Asks for the first hero of a new run, or goes on with the saved one.
    void StartNewGameEvent();
    void ChooseNewHero(std::string_view kind);
    void CloseChoosePanel();
    void EnterBattleReadyScene();
    /// Each refuses with a tip at its end of the open difficulties.
    void SubHardLv();
    void AddHardLv();

    void ShoppingEvent();
    void OptionEvent();
    void AchievementEvent();
    void ExitEvent();
    void MakerPlan();
    void EnterPlayerAudioEvent();
    /// These two only write to the log.
    void SaySomethingEvent();
    void QqGroupEvent();

    /// Reaches the run only when preparation is entered.
    int chooseHardLv = 0;
    /// The permanent record's own dictionary.
    const engine::OrderedMap<std::string, int>* weaponOpenMaxDic = nullptr;
    /// The kinds that are offered as a first hero, with their open levels.
    engine::OrderedMap<std::string, int> canChooseDic;
    /// The columns of the wall.
    engine::Ref<engine::Node> swordModelTran;
    engine::Ref<engine::Node> knifeModelTran;
    engine::Ref<engine::Node> spearModelTran;
    engine::Ref<engine::Node> axeModelTran;
    engine::Ref<engine::Node> bowModelTran;
    engine::Ref<engine::Node> blotModelTran;
    engine::Ref<engine::Node> fanModelTran;
    engine::Ref<engine::Node> wandModelTran;
    /// The wall's models, by hero name.
    engine::OrderedMap<std::string, engine::Ref<TeammateModelPre>> modelDic;
    /// A term after "MainMenu/Job/".
    std::string killTitle;
    bool isAudioPlayOpen = false;
    int openCount = 0;
    int allCount = 0;
    engine::Ref<UI_MainMenuPanel> panel;

private:
    engine::Ref<HeroWall> wall;
};
