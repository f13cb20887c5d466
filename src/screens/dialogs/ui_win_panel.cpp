/*
 * Shows the victory scene and waits for a key or touch to leave the battle. OnShow dresses the
 * cheering band from the current team, hides the heroes on the field and starts the petals;
 * OnClose undoes the last two. Update watches the input and passes on to ButtonEvent. Build must
 * run first, as it makes the band and the particle system that these methods use.
 */
#include "screens/dialogs/ui_win_panel.h"

#include "battle/managers/battle_manager_base.h"
#include "data/gamedata/keys.h"
#include "data/resources/rescoures_manager.h"
#include "engine/graphics/animator.h"
#include "engine/input/input.h"
#include "flow/game/game_manager.h"
#include "screens/kit/kit.h"

using namespace engine;

namespace {

/// The light breaks, the banner lands on it, and the band and the hint follow.
const AnimationSet& Motions() {
    // Key times are shares of a clip's length. The hint starts to appear at 0.7 of 1.1 s, or 0.77
    // s; the rays turn once in 40 s; a cheer rises 12 units in 0.21 s, lands at 0.42 s and rests
    // until 0.7 s. The names in "Enter" must match the nodes in Build.
    static const AnimationSet clips{
        {"Enter",
         1.1f,
         false,
         {{"Shade", Channel::Alpha, {{0, 0}, {0.25f, 1}}},
          {"Light", Channel::Scale, {{0, 0}, {0.15f, 0}, {0.5f, 1}}},
          {"Banner", Channel::Scale, {{0, 2.2f}, {0.22f, 0.92f}, {0.34f, 1.04f}, {0.44f, 1}}},
          {"Banner", Channel::Alpha, {{0, 0}, {0.15f, 1}}},
          {"Band", Channel::Y, {{0, -50}, {0.3f, -50}, {0.55f, 12}, {0.68f, 0}}},
          {"Band", Channel::Alpha, {{0, 0}, {0.3f, 0}, {0.5f, 1}}},
          {"Hint", Channel::Alpha, {{0, 0}, {0.7f, 0}, {1, 1}}}}},
        {"Turn", 40, true, {{"", Channel::Rotation, {{0, 0}, {1, -360}}, false}}},
        {"Cheer", 0.7f, true, {{"", Channel::Y, {{0, 0}, {0.3f, 12}, {0.6f, 0}, {1, 0}}}}},
    };
    return clips;
}

ParticleSettings Petals() {
    return {.sprite = LoadSprite("effects/petal"),
            .burst = 70,
            .rate = 22,
            .loop = true,
            .area = {220, 30},
            .lifetime = {2.2f, 3.6f},
            .speed = {200, 760},
            .spin = {-240, 240},
            .size = {18, 34},
            .gravity = {0, -170},
            .drag = 0.8f};
}

}  // namespace

void UI_WinPanel::Build(Node& node) {
    auto& self = node.Add<UI_WinPanel>();
    kit::FillScreen(node);
    kit::Dimmer(AddRect(node, "Shade"), 0.66f);

    // Shared by the light, the petals and the banner, so that they stay centred on one point.
    const Vec2 heart{0, 120};
    Node& light = AddRect(node, "Light", Centred(heart, Vec2(900)));
    kit::Picture(light, "ui/glow", Fill(60), kit::palette::gold.WithAlpha(0.5f));
    kit::Picture(light, "ui/rays", Fill(), kit::palette::glow.WithAlpha(0.6f))
        .GetNode()
        .Add<Animator>(Motions(), "Turn");
    self.pa = AddRect(node, "Petals", Centred(heart, Vec2(0))).Add<ParticleSystem>(Petals());

    Node& banner = AddRect(node, "Banner", Centred(heart, {520, 150}));
    kit::Clouds(banner, 2.2f);
    kit::Panel(banner, Fill(), kit::Surface::Lacquer);
    kit::Medallion(banner, "ui/icons/sprout", At(anchor::top, {0, 66}, Vec2(92)), kit::Surface::Paper);
    kit::Caption(banner, "Outcome/Victory", Fill(40, 24, 40, 16), kit::style::title.Sized(84));

    self.band = AddRect(node, "Band", Centred({0, -80}, {920, 170}));
    // The negative gap makes the figures overlap: each is 140 wide but starts 108 after the last,
    // so eight take 896 of the band's 920.
    self.band->Add<RowLayout>(-32.0f);
    // Makes one figure for each weapon kind, which is also the most heroes that ShowBand can
    // display.
    for (std::size_t i = 0; i < GameData::weaponKinds.size(); ++i) {
        Node& hero = kit::Icon(*self.band, "", Centred({0, 0}, {140, 170})).GetNode();
        // Speeds of 1, 1.07 and 1.14 take turns, so neighbours drift out of step instead of
        // hopping as one.
        hero.Add<Animator>(Motions(), "Cheer").SetSpeed(1 + 0.07f * static_cast<float>(i % 3));
    }

    Node& hint = kit::Plate(AddRect(node, "Hint"), Centred({0, -236}, {400, 54}));
    kit::Caption(hint, "Outcome/TapToContinue", Fill(20, 8, 20, 10), kit::style::label.Sized(24));
    node.Add<Animator>(Motions(), "Enter");
}

void UI_WinPanel::OnShow() {
    UI_WindowBase::OnShow();
    ShowBand();
    ShowFieldBand(false);
    pa->Play();
}

void UI_WinPanel::OnClose() {
    UI_WindowBase::OnClose();
    pa->Stop();
    ShowFieldBand(true);
}

void UI_WinPanel::Update() {
    // A press counts only while the horizontal axis reads zero, so a player still steering
    // sideways as the battle ends does not skip the scene.
    if (Controls().AnyKeyWentDown() && Controls().AxisRaw(kHorizontalAxis) == 0) ButtonEvent();
}

void UI_WinPanel::ButtonEvent() {
    BattleManagerBase::Live()->WinLeftScene();
}

void UI_WinPanel::ShowFieldBand(bool isShown) {
    BattleManagerBase* battle = BattleManagerBase::Live();
    // OnCreate calls OnClose, and so this method, so it has to cope with there being no battle or
    // band.
    if (!battle || !battle->teammateArea) return;
    Node& heroes = *battle->teammateArea;
    auto* group = heroes.Get<CanvasGroup>();
    if (!group) {
        // Heroes without a group are already fully visible, so one is added only at the first
        // hiding.
        if (isShown) return;
        group = &heroes.Add<CanvasGroup>();
        group->blocksPointer = false;
    }
    group->alpha = isShown ? 1 : 0;
}

void UI_WinPanel::ShowBand() {
    const auto& heroes = GameManager::Instance->thisGameGZ.teamList;
    std::size_t place = 0;
    for (const auto& figure : band->Children()) {
        // Figures past the end of the team are hidden, and the check below keeps heroes[place]
        // within range: with three heroes, only places 0 to 2 get a sprite.
        figure->SetActive(place < heroes.size());
        if (figure->IsActive())
            figure->Get<Image>()->sprite = RescouresManager::GetSpriteRes(heroes[place].thisGZ->bodySprName);
        ++place;
    }
}
