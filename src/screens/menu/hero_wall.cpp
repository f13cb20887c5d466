/*
 * Builds two mirrored cabinets and recolours their alcoves as levels open. AddTo shares the weapon
 * kinds out between the cabinets, and AddColumn stores references to the nodes of a kind in the
 * columns map, under the kind's name. ShowOpen and Column work only through that map, so the wall
 * has to be built before either is called. Index 0 of a column is level 1, on the lowest shelf.
 */
#include "screens/menu/hero_wall.h"

#include "data/gamedata/game_data.h"
#include "engine/graphics/animator.h"
#include "screens/kit/kit.h"
#include "screens/menu/menu_wing.h"

using namespace engine;

namespace {

constexpr int kLevels = GameData::heroMaxLv;
// Shelves and alcoves take their colour from ranks by level index, so a new level needs a new
// colour too.
static_assert(std::size(kit::palette::ranks) == kLevels);
// Both cabinets take this many kinds, so the total has to be even: an odd one out would get no
// column.
constexpr std::size_t kKindsPerCabinet = GameData::weaponKinds.size() / 2;
/// The width and height of an alcove, and the height of the lowest shelf.
constexpr float kPitch = 81;
constexpr float kFloor = 50;
constexpr Vec2 kCabinetSize{kKindsPerCabinet * kPitch + 32, kFloor + kLevels* kPitch + 10};
constexpr Color kLockedTint = Color::Hex(0xb49cbc);
constexpr Color kLockedLight = Color::Hex(0x7d7096);

Color Paled(Color colour) {
    return {0.42f + colour.r / 2, 0.4f + colour.g / 2, 0.42f + colour.b / 2, 1};
}

const AnimationSet& LanternClips() {
    // The last key repeats the first, so that the loop closes without a jump.
    static const AnimationSet clips{{"Sway", 3.4f, true, {{"", Channel::Rotation, {{0, -5}, {0.5f, 5}, {1, -5}}}}}};
    return clips;
}

// Counts from 0: the shelves stand at 50, 131, 212 and so on.
float ShelfHeight(int index) {
    return kFloor + static_cast<float>(index) * kPitch;
}

}  // namespace

HeroWall& HeroWall::AddTo(Node& screen) {
    HeroWall& wall = AddRect(screen, "HeroWall").Add<HeroWall>();
    wall.AddCabinet(-1, 0);
    wall.AddCabinet(1, kKindsPerCabinet);
    return wall;
}

void HeroWall::AddCabinet(float side, std::size_t firstKind) {
    // The wing has no height of its own; the cabinet stands on its lower edge and rises from
    // there.
    MenuWing& wing = MenuWing::AddTo(GetNode(), side, 84, 0);
    Node& cabinet = kit::Picture(wing.GetNode(), "menu/cabinet", At(anchor::bottom, {0, 0}, kCabinetSize)).GetNode();
    wing.scaled = cabinet.Get<UiRect>();

    for (int i = 0; i < kLevels; ++i) {
        kit::Picture(cabinet, "menu/shelf", At(anchor::bottom, {0, ShelfHeight(i) - 8}, {kCabinetSize.x - 22, 9}),
                     kit::palette::ranks[i]);
    }
    kit::Picture(cabinet, "menu/roof", At(anchor::top, {0, 53}, {390, 68}));
    // The corner nearer the middle of the screen. The lantern's x offset changes sign with the
    // side, so on both cabinets it hangs 11 units beyond that corner.
    const Vec2 innerCorner = side < 0 ? anchor::topRight : anchor::topLeft;
    const Placement underTheEaves{innerCorner, innerCorner, {0.5f, 0.83f}, {-side * 11, 4}, {84, 88}};
    kit::Picture(cabinet, "menu/lantern", underTheEaves).GetNode().Add<Animator>(LanternClips(), "Sway");
    for (std::size_t i = 0; i < kKindsPerCabinet; ++i) {
        // Centres the columns on the cabinet: four of them, say, would stand at -1.5, -0.5, 0.5
        // and 1.5 pitches.
        const float fromMiddle = static_cast<float>(i) - (kKindsPerCabinet - 1) / 2.0f;
        AddColumn(cabinet, GameData::weaponKinds[firstKind + i], fromMiddle * kPitch);
    }
}

void HeroWall::AddColumn(Node& cabinet, std::string_view kind, float x) {
    Node& node = AddRect(cabinet, kind, At(anchor::bottom, {x, 0}, {kPitch, 0}));
    KindColumn& column = columns[std::string(kind)];
    for (int i = 0; i < kLevels; ++i) {
        Image& back = kit::Picture(node, "menu/niche", At(anchor::bottom, {0, ShelfHeight(i) - 2}, {kPitch - 3, 78}));
        Image& light = kit::Picture(back.GetNode(), "ui/disc", Centred({0, -2}, Vec2(62)));
        column.alcoves.push_back({back, light, nullptr});
    }
    Node& models = node.AddChild("Models");
    models.LocalPosition() = {0, kFloor + 3, 0};
    // One unit in here measures one pitch, so a model at y = 2 stands 162 units up, on the third
    // shelf.
    models.LocalScale() = {kPitch, kPitch, 1};
    column.models = models;
    // The locks come in a second pass, after the models' node, so that they lie over the figures
    // and not behind them.
    for (int i = 0; Alcove & alcove : column.alcoves) {
        const Placement corner = At(anchor::bottomRight, {-4, ShelfHeight(i++) + 2}, Vec2(20));
        alcove.lock = kit::Icon(node, "ui/icons/lock", corner).GetNode();
    }
    kit::Icon(node, GameData::IconName(kind), At(anchor::bottomLeft, {4, 12}, Vec2(32)));
    column.count =
        kit::Value(node, "Count", At(anchor::bottomLeft, {36, 12}, {46, 32}), kit::style::label.Sized(23).Left());
}

void HeroWall::ShowOpen(std::string_view kind, int openLv) {
    KindColumn& column = columns.at(kind);
    for (int i = 0; Alcove & alcove : column.alcoves) {
        // With openLv 2, indexes 0 and 1 get their rank's colours and the rest are locked; 0 locks
        // the whole column.
        alcove.back->color = i < openLv ? kit::palette::ranks[i] : kLockedTint;
        alcove.light->color = i < openLv ? Paled(kit::palette::ranks[i]) : kLockedLight;
        alcove.lock->SetActive(i >= openLv);
        ++i;
    }
    kit::ShowProgress(*column.count, openLv, kLevels);
}
