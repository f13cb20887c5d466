/*
 * Builds and dresses the figure of a hero. The builder lays out a fixed tree of nodes, OnCreate
 * finds its parts in that tree, and the other methods change sprites, material, tint, scale and
 * sorting on them. Because models are pooled and shared with the menus, Init returns a model to
 * its plain look, so marking or enlarging has to come after it. `isPlain` records whether the
 * sprites themselves were swapped and need to be restored.
 */
#include "battle/heroes/teammate_model_pre.h"

#include <array>

#include "battle/figure.h"
#include "battle/heroes/teammate_control_pre.h"
#include "battle/layers.h"
#include "data/gamedata/names.h"
#include "engine/graphics/doll.h"
#include "engine/physics/collider.h"
#include "flow/game/game_manager.h"
#include "framework/dispatch/velk_frame_extension.h"

using engine::Channel;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr std::string_view kBattleDolls = "doll/";
constexpr std::string_view kLargeDolls = "large_doll/";
constexpr std::string_view kFirePoint = "FirePoint";
constexpr std::string_view kFootCol = "Col";
constexpr std::string_view kBodyCol = "BodyCol";
constexpr float kFollowerScale = 0.74f;
constexpr const char* kShimmer = "Shimmer";
constexpr const char* kFlinch = "Flinch";

/// In the order of `GameData::weaponKinds`.
constexpr std::array kStrikes{Figure::Strike::Swing, Figure::Strike::Swing, Figure::Strike::Thrust,
                              Figure::Strike::Swing, Figure::Strike::Shoot, Figure::Strike::Shoot,
                              Figure::Strike::Cast,  Figure::Strike::Cast};

engine::AnimationSet Reactions() {
    constexpr int kHalfPulses = 12;
    engine::Track pulses{"", Channel::Alpha, {}};
    // Thirteen keys alternate between full alpha and 0.7, which makes six dips. The number of half
    // pulses has to stay even, or the shimmer would end on a dip and leave the figure faint.
    for (int i = 0; i <= kHalfPulses; ++i) {
        pulses.keys.push_back({static_cast<float>(i) / kHalfPulses, i % 2 == 0 ? 1 : 0.7f});
    }
    return {{kShimmer, TeammateControlPre::kProtectSeconds, false, {pulses}},
            {kFlinch,
             0.28f,
             false,
             {{"", Channel::Rotation, {{0, -18}, {0.5f, 6}, {1, 0}}},
              {"", Channel::ScaleY, {{0, 0.78f}, {0.5f, 1.06f}, {1, 1}}},
              {"", Channel::X, {{0, 0.1f}, {1, 0}}}}}};
}

}  // namespace

void TeammateModelPre::OnCreate() {
    // The lookups by position and name rely on the tree from BuildTeammateModel: the faction node
    // first, the body inside it, and the triggers and fire point under the body. The builder adds
    // this component before those nodes, so this must not run until the builder is done.
    faction = GetNode().Child(0);
    const Node& body = faction->Child(0);
    reactions = body.Get<engine::Animator>();
    // Both names refer to one node, so moving either moves the other.
    bubbleArea = firePoint = body.Child(kFirePoint);
    footCol = body.Child(kFootCol).Get<engine::Collider>();
    bodyCol = body.Child(kBodyCol).Get<engine::BoxCollider>();
    anim = body.Child("Anim").Get<engine::Animator>();
    bodySprArray = Figure::SpritesOf(*anim);
}

void TeammateModelPre::Init() {
    Tint(engine::colors::white);
    // The menus share their pools with the battle, and leave locked heroes black.
    SetMaterial(nullptr);
    anim->GetNode().Get<engine::SortingGroup>()->sortingLayer = sortingLayer::figures;
    // Undoes MarkAsFollower, which does not clear `isPlain` because it changes no sprite.
    anim->GetNode().LocalScale() = Vec3(1);
    anim->GetNode().LocalPosition() = Vec3(0);
    // Dolls are loaded again only if MarkAsLeader or Enlarge has replaced sprites since the last
    // Init.
    if (!isPlain) Wear(kBattleDolls);
    isPlain = true;
}

void TeammateModelPre::UnInit() {
    if (!GetNode().IsActive()) return;
    Tint(engine::colors::white);
    // Init leaves the facing alone, so a hero released while facing right would otherwise pass
    // that on to the model's next user.
    faction->LocalScale() = Vec3(1);
    VelkFrame::VelkFrameExtension::GameObjectPushPool(this);
}

void TeammateModelPre::SetWhite() {
    SetMaterial(GameManager::Instance->whiteMaterial);
}

void TeammateModelPre::SetBlack() {
    SetMaterial(GameManager::Instance->blackMaterial);
}

void TeammateModelPre::SetYellow() {
    SetMaterial(GameManager::Instance->yellowMaterial);
}

void TeammateModelPre::SetMaterial(const engine::Material* material) {
    for (const auto& sprite : bodySprArray) sprite->material = material;
}

void TeammateModelPre::Tint(engine::Color color) {
    Figure::Tint(bodySprArray, color);
}

void TeammateModelPre::Enlarge() {
    Wear(kLargeDolls);
    isPlain = false;
}

void TeammateModelPre::Wear(std::string_view dollPrefix) {
    const auto* doll = engine::Store().Load<engine::Doll>(GameData::Joined(dollPrefix, dollId));
    // Without a doll the figure keeps the sprites it has.
    if (!doll) return;
    for (std::size_t i = 0; i < bodySprArray.size(); ++i) {
        // `at` throws if the doll has fewer parts than the figure, which also covers the plain
        // index on the next line. Positions are taken along with the sprites, because they belong
        // to the same doll.
        bodySprArray[i]->sprite = doll->parts.at(i).sprite;
        bodySprArray[i]->GetNode().LocalPosition() = {doll->parts[i].position, 0};
    }
}

void TeammateModelPre::MarkAsLeader() {
    // Every doll's first part is the ring that it stands on.
    bodySprArray.front()->sprite = engine::LoadSprite("hero/leader_ring");
    anim->GetNode().Get<engine::SortingGroup>()->sortingLayer = sortingLayer::leader;
    // The ring has replaced a sprite of the plain doll, so the next Init has to dress the figure
    // again.
    isPlain = false;
}

void TeammateModelPre::MarkAsFollower() {
    // Only the drawn figure's node is scaled. The triggers hang beside it under the body, which is
    // why they keep their size.
    anim->GetNode().LocalScale() = Vec3(kFollowerScale);
}

// With the faction's x scale at -1, an offset of 0.3 is stored as -0.3, and the mirroring turns it
// back into 0.3 on screen.
void TeammateModelPre::DrawAside(Vec2 offset) {
    // The figure's own x is mirrored with its facing.
    anim->GetNode().LocalPosition() = {offset.x * faction->LocalScale().x, offset.y, 0};
}

void TeammateModelPre::ShowWalking(bool isWalking) {
    const std::string_view state = isWalking ? GameData::Anim_Move : GameData::Anim_Idle;
    // TeammateMove asks for this every frame while it is started, so a clip is played only when
    // the state differs.
    if (anim->State() != state) anim->Play(state);
}

void TeammateModelPre::Shimmer() {
    reactions->Play(kShimmer);
}

void TeammateModelPre::Flinch() {
    reactions->Play(kFlinch, 1);
}

// An index beyond `kStrikes` throws instead of reading past the table.
void BuildTeammateModel(Node& node, std::size_t kindIndex, std::string_view artId) {
    // Made on the first call and used for every model built after it.
    static const engine::AnimationSet reactions = Reactions();
    node.Add<TeammateModelPre>(artId);
    Node& body = node.AddChild("Faction").AddChild("Body");
    body.Add<engine::Animator>(reactions);
    // On the figure rather than the model, so that a figure drawn aside sorts where it is seen.
    Figure::Build(body, GameData::Joined(kBattleDolls, artId), kStrikes.at(kindIndex))
        .GetNode()
        .Add<engine::SortingGroup>();
    body.AddChild(kFirePoint).LocalPosition() = {-0.15f, 0.4f, 0};
    // Small, so that brushing past a hell cell is safe.
    AddTriggerNode(body, kFootCol, tags::player, physicsLayer::heroFoot).Add<engine::CircleCollider>(0.06f);
    // The box is 0.72 high and centred at 0.36, so it reaches from the feet at 0 up to 0.72.
    AddTriggerNode(body, kBodyCol, tags::player, physicsLayer::heroBody)
        .Add<engine::BoxCollider>(Vec2(0.46f, 0.72f), Vec2(0, 0.36f));
}
