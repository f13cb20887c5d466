#include <string>
#include <utility>

#include "battle/heroes/teammate_control_pre.h"
#include "battle/heroes/teammate_model_pre.h"
#include "battle/heroes/teammate_move.h"
#include "battle/layers.h"
#include "battle/managers/battle_manager_base.h"
#include "battle/spawn/canva_manager.h"
#include "data/gamedata/game_data.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "screens/hud/battle_hud.h"
#include "screens/kit/palette.h"

using engine::Channel;
using engine::Image;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
namespace palette = kit::palette;

namespace {

// The signs are laid out in art pixels from the hero's feet.
constexpr float kBarWidth = 30;
constexpr float kBarCentre = 9;
constexpr float kPipSize = 6;
/// Followers walk shoulder to shoulder, so their badges are smaller.
constexpr float kFollowerBadgeScale = 0.6f;
/// Just below the feet, so that the signs sort in front of their own hero.
constexpr float kSignsDrop = 0.01f;
/// Where the middle of a name is: over the head, since the bars hang below the feet and a name there would lie across
/// the bars of whoever stands just in front. The leader's goes over its pennant.
constexpr float kFollowerNameHeight = 62;
constexpr float kLeaderNameHeight = 106;

Image& AddImage(Node& parent, std::string_view sprite, Vec2 centre, Vec2 size, engine::Color color = {}) {
    auto& image = engine::AddRect(parent, sprite, engine::Centred(centre, size)).Add<Image>(sprite);
    image.color = color;
    return image;
}

Node& AddMark(Node& parent, std::string_view sprite, Vec2 position, float scale) {
    Node& node = parent.AddChild(sprite);
    node.LocalPosition() = {position, 0};
    node.LocalScale() = Vec3(scale * engine::kPixelsPerUnit);
    node.Add<engine::SpriteRenderer>(sprite);
    return node;
}

void BuildBadge(TeammateControlPre& hero, Node& badge) {
    hero.badge = badge;
    AddImage(badge, "marks/bar_back", {kBarCentre, -14.5f}, {kBarWidth + 4, 12});
    hero.hpWorldBar = AddImage(badge, "marks/bar_fill", {kBarCentre, -13}, {kBarWidth, 5}, palette::grass);
    hero.attProBar = AddImage(badge, "marks/bar_fill", {kBarCentre, -17.5f}, {kBarWidth, 2}, palette::ice);

    hero.expBarGo = badge.AddChild("Exp");
    for (int slot = 0; slot < GameData::heroMaxLv; ++slot) {
        const Vec2 centre(kBarCentre + (kPipSize - kBarWidth) / 2 + static_cast<float>(slot) * (kPipSize - 0.7f), -23);
        hero.expUiBgGo.emplace_back(AddImage(*hero.expBarGo, "marks/pip_empty", centre, Vec2(kPipSize + 1)).GetNode());
        hero.expUiYellowGo.emplace_back(
            AddImage(*hero.expBarGo, "marks/pip_full", centre, Vec2(kPipSize + 1)).GetNode());
    }

    hero.lvStarSp = AddImage(badge, "marks/star", {-17, -15}, Vec2(26));
    Node& number = hero.lvStarSp->GetNode().AddChild("Level");
    number.LocalPosition().y = -1;
    hero.lvText = number.Add<engine::Label>("", engine::TextStyle{.size = 13, .color = palette::ink});
}

void BuildLeaderMarks(TeammateControlPre& hero, Node& marks) {
    hero.flag = marks;
    AddMark(marks, "marks/leader_flag", {-2, 66}, 0.8f);
    // They say the same for the whole band, so they are seen on the leader alone.
    hero.notCanAtt = AddMark(marks, "marks/no_attack", {-22, 76}, 0.9f);
    hero.hasRecordTips = AddMark(marks, "marks/has_points", {37, -12}, 0.65f);
}

void BuildName(TeammateControlPre& hero, Node& name) {
    static const engine::AnimationSet clips{{"Introduce",
                                             TeammateControlPre::kNameSeconds,
                                             false,
                                             {{"", Channel::Alpha, {{0, 0}, {0.06f, 1}, {0.8f, 1}, {1, 0}}},
                                              {"", Channel::Y, {{0, 8}, {0.1f, 0}, {1, 0}}}}}};
    hero.nameText = name.Add<engine::Label>(
        "", engine::TextStyle{.size = 17, .color = palette::paper, .outline = 2.5f, .outlineColor = palette::ink});
    name.Add<engine::LocalisedLabel>();
    name.Add<engine::Animator>(clips, clips.front().name);
}

}  // namespace

void TeammateControlPre::SignsInit() {
    DrawAside(Vec2(0));
    flag->SetActive(isLeader);
    notCanAtt->SetActive(false);
    hasRecordTips->SetActive(false);
    badge->LocalScale() = Vec3(isLeader ? 1 : kFollowerBadgeScale);
    ExpBarSet();
    HpBarSet();
    lvStarSp->color = CanvaManager::Instance->lvColorDic.at(lv);
    nameTextLo->SetTerm(GameData::Joined(GameData::termPrefix_Hero, thisTeammateConfigGz->nameLo));
    nameText->GetNode().LocalPosition().y = isLeader ? kLeaderNameHeight : kFollowerNameHeight;
    // Names would cover each other, so only the newest is shown; of the band that opens the battle, the leader's.
    const BattleManagerBase& battle = *BattleManagerBase::Live();
    const bool isIntroduced = isLeader || battle.hud;
    nameText->GetNode().SetActive(isIntroduced);
    if (!isIntroduced) return;
    for (const auto& other : battle.teammateList) other->nameText->GetNode().SetActive(false);
}

void TeammateControlPre::DrawAside(Vec2 offset) {
    modelPre->DrawAside(offset);
    signs->GetNode().LocalPosition() = {offset.x, offset.y - kSignsDrop, 0};
}

void TeammateControlPre::HpBarSet() {
    hpWorldBar->fillAmount = static_cast<float>(hp) / static_cast<float>(hpMax);
    hpWorldBar->color = hp * 2 < hpMax ? palette::lava : palette::grass;
    // A follower's badge stays down in the crowd until it has a wound to show.
    const int followerLayer = hp < hpMax ? sortingLayer::bars : sortingLayer::figures;
    signs->sortingLayer = isLeader ? sortingLayer::leaderBars : followerLayer;
    BattleHud* hud = BattleManagerBase::Live()->hud;
    if (isLeader && hud) hud->DangerTipsSet(hp, hpMax);
}

void TeammateControlPre::ExpBarSet() {
    lvText->SetText(std::to_string(lv));
    for (std::size_t i = 0; i < expUiBgGo.size(); ++i) {
        expUiBgGo[i]->SetActive(std::cmp_less(i, lvUpNeedExp));
        expUiYellowGo[i]->SetActive(std::cmp_less(i, exp));
    }
    expBarGo->SetActive(lv < GameData::heroMaxLv);
}

void BuildTeammateControl(Node& root) {
    auto& hero = root.Add<TeammateControlPre>();
    root.Add<TeammateMove>();
    Node& signs = root.AddChild("Signs");
    signs.LocalScale() = Vec3(1 / engine::kPixelsPerUnit);
    hero.signs = signs.Add<engine::SortingGroup>();
    BuildBadge(hero, signs.AddChild("Badge"));
    BuildLeaderMarks(hero, signs.AddChild("Leader"));
    BuildName(hero, signs.AddChild("Name"));
}
