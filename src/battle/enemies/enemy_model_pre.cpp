/*
 * Builds, readies and pools the visible body that a walking enemy wears. BuildEnemyModel lays out
 * the node tree from one row of the look table, and OnCreate finds those nodes again by name and
 * position, so the two must change together. Init prepares a body for use, while UnInit undoes the
 * mirroring and the changes to the sign before it pools the body.
 */
#include "battle/enemies/enemy_model_pre.h"

#include <array>

#include "battle/layers.h"
#include "data/gamedata/keys.h"
#include "framework/dispatch/velk_frame_extension.h"

using namespace engine;

namespace {

constexpr std::string_view kFirePos = "FirePos";
constexpr std::string_view kBodyTri = "BodyTri";
constexpr std::string_view kFactionSign = "FactionSign";
constexpr Vec2 kOnFoot{0.5f, 0.72f};

}  // namespace

void EnemyModelPre::OnCreate() {
    factionTran = GetNode().Child(0);
    const Node& body = factionTran->Child(0);
    attPoint = body.Child(kFirePos);
    bodyCol = body.Child(kBodyTri).Get<BoxCollider>();
    anim = body.Child("Anim").Get<Animator>();
    factionSign = body.Child(kFactionSign);
    factionSignSpr = factionSign->Child(0).Get<SpriteRenderer>();
    bodySpr = Figure::SpritesOf(*anim);
}

void EnemyModelPre::Init() {
    GetNode().LocalPosition() = Vec3(0);
    bodyCol->SetEnabled(true);
}

void EnemyModelPre::UnInit() {
    if (!GetNode().IsActive()) return;
    // Back to unmirrored, which EnemyUnit::InsModel counts on when it sets facesRight to false.
    factionTran->LocalScale() = Vec3(1);
    factionSign->SetActive(true);
    factionSignSpr->color = colors::white;
    bodyCol->SetEnabled(false);
    VelkFrame::VelkFrameExtension::GameObjectPushPool(this);
}

std::span<const EnemyLook> EnemyLooks() {
    using enum Figure::Strike;
    constexpr Vec2 kLong{0.8f, 0.72f};
    // Static, because the returned span still points into this array after the function has ended.
    static constexpr std::array<EnemyLook, 12> looks{{
        {GameData::SwordWar, "doll/footman", Swing, kOnFoot},
        {GameData::KnifeSolider, "doll/broadsword_man", Swing, kOnFoot},
        {GameData::Lancer, "doll/lancer", Thrust, kOnFoot},
        {GameData::Rider, "doll/rider", Swing, kLong},
        {GameData::Archer, "doll/archer", Shoot, kOnFoot},
        {GameData::FengShuiMaster, "doll/geomancer", Cast, kOnFoot},
        {GameData::Ballista, "doll/ballista_cart", Shoot, kLong},
        {GameData::Adviser, "doll/adviser", Cast, kOnFoot},
        {GameData::DrummerSolider, "doll/drummer", Cast, kOnFoot},
        {GameData::Messenger, "doll/messenger", Swing, kOnFoot},
        {GameData::Traper, "doll/trapper", Swing, kOnFoot},
        {GameData::Boss, "doll/boss", Swing, {0.95f, 1.15f}},
    }};
    return looks;
}

void BuildEnemyModel(Node& root, const EnemyLook& look) {
    // The boss gets 1.15 / 0.72, about 1.6. A rider is wider than a footman but just as tall, so
    // it stays at 1.
    root.Add<EnemyModelPre>().stature = look.bodySize.y / kOnFoot.y;
    // Unit, model root, Faction, Body, trigger: these are the four steps down that
    // EnemyUnit::kDepth counts, so a node added in between changes that number.
    Node& body = root.AddChild("Faction").AddChild("Body");
    // Half the height, so that the box stands on the ground: 0.36 for a footman, whose box reaches
    // from 0 to 0.72.
    const float chest = look.bodySize.y / 2;

    // Heroes aim at this node, so it lies in the middle of the body.
    Node& trigger = AddTriggerNode(body, kBodyTri, tags::enemy, physicsLayer::enemy);
    trigger.LocalPosition().y = chest;
    trigger.Add<BoxCollider>(look.bodySize);

    Figure::Build(body, look.dollKey, look.strike);

    Node& sign = body.AddChild(kFactionSign);
    // Beside its feet, where it covers neither face nor weapon.
    sign.LocalPosition().x = -look.bodySize.x / 2 - 0.25f;
    sign.AddChild("Arrow").Add<SpriteRenderer>("marks/direction");

    Node& firePos = body.AddChild(kFirePos);
    firePos.LocalPosition().y = chest;
    // Leaves room for the hit effect, so that the first blow on each of a crowd does not allocate.
    firePos.AddChild({}).DestroyNow();
}
