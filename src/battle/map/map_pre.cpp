/*
 * Lays out a battlefield centred on the origin and repaints parts of it as the battle goes on.
 * BuildMap makes the node tree with its tile layers; Init rolls the size, paints the ground with
 * its wall and border rings, and asks MapGround cell by cell where hell lies. These steps share
 * mapSize, mapKind and ground, which DataSet fills, so it has to run ahead of them. SetRecordGird
 * and WinHellSet later change the finished map, and UnInit hands the decorations back to the pool.
 */
#include "battle/map/map_pre.h"

#include <algorithm>

#include "battle/layers.h"
#include "battle/managers/battle_scene_manager.h"
#include "battle/map/scenery.h"
#include "battle/spawn/instance_manager.h"
#include "data/config/data_config.h"
#include "data/gamedata/game_data.h"
#include "data/records/this_game_gz.h"
#include "data/resources/rescoures_manager.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/tile_layer.h"
#include "engine/physics/collider.h"
#include "framework/dispatch/velk_frame_extension.h"
#include "framework/res/res_system.h"

using engine::Node;
using engine::TileLayer;
using engine::Vec2;
using engine::Vec2i;
using engine::Vec3;

namespace {

// BuildMap names the child with this and OnCreate looks it up by the same text, so both must go on
// using the constant.
constexpr std::string_view kDecorationArea = "细节";
// In the order that WallIndex counts: LoadTiles copies the keys place by place into `wallTile`,
// which has exactly eight slots.
constexpr std::array kWallTileKeys{"wall/top_left", "wall/top",         "wall/top_right", "wall/left",
                                   "wall/right",    "wall/bottom_left", "wall/bottom",    "wall/bottom_right"};
/// By how many cells, on both sides together, the camera may see past the ground.
constexpr int kConfinerMargin = 6;
constexpr float kDisarmedHellAlpha = 0.3f;
constexpr std::string_view kBlighted = "blighted";
/// The tint of a decoration until its cell is reclaimed.
constexpr auto kWithered = engine::Color::Hex(0xc4a4f0);

const engine::Tile* LoadTile(std::string_view key) {
    return VelkFrame::ResSystem::LoadAsset<engine::Tile>(key);
}

/// The place in `wallTile` of a cell of the wall ring.
std::size_t WallIndex(Vec2i cell, Vec2i half) {
    // Ground cells run from -half to half - 1, so a cell at +half is already wall. With a half of
    // (5, 4), cell (5, 0) gives column 2, row 1 and place 5, which becomes 4 once the middle is
    // skipped: the right wall.
    const std::size_t column = cell.x < -half.x ? 0 : cell.x < half.x ? 1 : 2;
    const std::size_t row = cell.y >= half.y ? 0 : cell.y >= -half.y ? 1 : 2;
    const std::size_t place = row * 3 + column;
    // The middle of the three by three is the ground.
    return place > 4 ? place - 1 : place;
}

TileLayer& AddTiles(Node& node, int layer) {
    auto& tiles = node.Add<TileLayer>();
    tiles.sortingLayer = layer;
    return tiles;
}

}  // namespace

void MapPre::OnCreate() {
    mapLittleElementArea = GetNode().Child(kDecorationArea);
}

void MapPre::Init(const LvConfigGZ& row) {
    thisGz = &row;
    emptyGirdV2List.clear();
    tilemapBg->Clear();
    tilemapHell->Clear();
    DataSet();
    // Half the margin falls on each side: a map of 10 by 8 cells gives a scale of 16 by 14, three
    // cells past each edge.
    cameraSizeCol->LocalScale() = Vec3(mapGirdSize + kConfinerMargin, 0);
    LoadTiles();
    // GenerateHellMaps subtracts this from its array indexes, so it must be set before that call.
    mapCenterPosition = Vec3(mapSize, 0);
    PaintGroundAndRings();
    InsHellTileMapData();
    GenerateHellMaps();
    InsValid();
    WinHellSet(false);
    BuildScenery(*sceneryArea, Vec2i(mapSize));
}

void MapPre::DataSet() {
    engine::Random& rng = engine::Rng();
    Vec2i half;
    half.x = rng.Range(thisGz->mapGirdSizeX[0], thisGz->mapGirdSizeX[1]);
    half.y = rng.Range(thisGz->mapGirdSizeY[0], thisGz->mapGirdSizeY[1]);
    // Without a battle manager the size stays as rolled and nothing here blights the ground.
    if (const BattleSceneManager* battle = BattleSceneManager::Instance) {
        half += Vec2i(battle->addZ, battle->addD);
        // Each level above the first adds one to the half size on a random axis, so two cells
        // across: level 3 takes two such steps.
        for (int step = 1; step < battle->thisGameGz->hardLv; ++step) ++half[rng.Range(0, 2)];
        // Only land that can be reclaimed is blighted.
        tilemapBg->look = kBlighted;
    }
    mapSize = half;
    mapKind = thisGz->mapKind;
    mapGirdSize = half * 2;
    ground = MapGround::Of(half, thisGz->polluteCoe);
}

void MapPre::LoadTiles() {
    tileHell = LoadTile("Hell");
    tileWallBaseArea = LoadTile("WallBase");
    tileDesArea = LoadTile("DesArea");
    tileSide = LoadTile("Side");
    tileRecord = tileBase = LoadTile(mapKind);
    std::ranges::transform(kWallTileKeys, wallTile.begin(), LoadTile);
}

void MapPre::PaintGroundAndRings() {
    const Vec2i half(mapSize);
    // Reaches two cells beyond the ground on each side, one for the wall and one for the border.
    // For a half of 5, x runs from -7 to 6.
    for (int x = -half.x - 2; x < half.x + 2; ++x) {
        for (int y = -half.y - 2; y < half.y + 2; ++y) {
            const Vec2i cell(x, y);
            const int ring = CellsOutside(cell, half);
            if (ring <= 0) {
                tilemapBg->SetTile(cell, tileBase);
            } else if (ring == 1) {
                tilemapWallBaseArea->SetTile(cell, tileWallBaseArea);
                tilemapWall->SetTile(cell, wallTile[WallIndex(cell, half)]);
            } else {
                tilemapDesArea->SetTile(cell, tileDesArea);
            }
        }
    }
}

void MapPre::InsHellTileMapData() {
    const std::vector column(static_cast<std::size_t>(mapGirdSize.y), TileType::Ground);
    hellMapArr.assign(static_cast<std::size_t>(mapGirdSize.x), column);
}

void MapPre::GenerateHellMaps() {
    for (std::size_t i = 0; i < hellMapArr.size(); ++i) {
        for (std::size_t j = 0; j < hellMapArr[i].size(); ++j) {
            // Index (0, 0) is the lower left cell: with a half of (5, 4), i = 0 and j = 0 give
            // (-5, -4), while i = 9 and j = 7 give (4, 3). A cell is either marked as hell or
            // listed in `emptyGirdV2List`, not both.
            const Vec2i cell = Vec2i(i, j) - Vec2i(mapCenterPosition);
            if (ground.DrawsHell(cell)) {
                hellMapArr[i][j] = TileType::Hell;
                tilemapHell->SetTile(cell, tileHell);
                AddEmbers(*emberArea, cell);
            } else {
                emptyGirdV2List.emplace_back(cell, 0);
            }
        }
    }
}

void MapPre::InsValid() {
    const auto& sprites = RescouresManager::GetConfig<DataConfig>()->mapElementDic.at(mapKind);
    for (int i = 0; i < GameData::mapValidCount; ++i) {
        const Vec3 pos(GameData::GetRandomMapPos(mapSize), 0);
        const engine::Sprite* sprite = RescouresManager::GetSpriteRes(GameData::GetRandomList(sprites));
        auto* picture = InstanceManager::InsMapValidGo(pos, sprite, mapLittleElementArea);
        // Withered on blighted ground only; SetRecordGird turns the picture white once its cell is
        // reclaimed.
        picture->color = tilemapBg->look == kBlighted ? kWithered : engine::colors::white;
    }
}

void MapPre::WinHellSet(bool isWin) {
    hellCo->SetEnabled(!isWin);
    tilemapHell->color = engine::colors::white.WithAlpha(isWin ? kDisarmedHellAlpha : 1);
    emberArea->SetActive(!isWin);
}

void MapPre::SetRecordGird(engine::Vec3i cell) {
    tilemapRecord->SetTile(Vec2i(cell), tileRecord);
    tilemapSide->SetTile(Vec2i(cell), tileSide);
    // One cell, measured from its lower left corner, so decorations in neighbouring cells keep
    // their tint.
    const engine::Rect square{Vec2(cell), Vec2(cell) + 1.f};
    for (const auto& decoration : mapLittleElementArea->Children()) {
        if (square.Contains(decoration->Position()))
            decoration->Get<engine::SpriteRenderer>()->color = engine::colors::white;
    }
}

void MapPre::UnInit() {
    // Runs from the last child down, so the indexes still to come hold even if a pooled node
    // leaves the area.
    for (int i = mapLittleElementArea->ChildCount() - 1; i >= 0; --i) {
        VelkFrame::VelkFrameExtension::GameObjectPushPool(mapLittleElementArea->Child(i));
    }
}

MapPre& BuildMap(Node& node) {
    auto& map = node.Add<MapPre>();
    map.tilemapBg = AddTiles(node.AddChild("Ground"), sortingLayer::ground);
    map.tilemapRecord = AddTiles(node.AddChild("Reclaimed"), sortingLayer::reclaimed);
    map.tilemapRecord->look = "reclaimed";
    map.tilemapSide = AddTiles(node.AddChild("Rim"), sortingLayer::rim);
    map.tilemapWallBaseArea = AddTiles(node.AddChild("WallBase"), sortingLayer::wallBase);
    map.tilemapWall = AddTiles(node.AddChild("Wall"), sortingLayer::wall);

    Node& hell = AddTriggerNode(node, "Hell", tags::hellGround, physicsLayer::hell);
    map.tilemapHell = AddTiles(hell, sortingLayer::hell);
    // A separate component on the node of the hell tiles, so WinHellSet can switch it off and
    // leave the tiles in view.
    map.hellCo = hell.Add<engine::TileCollider>();
    Node& border = AddTriggerNode(node, "Border", tags::desArea, physicsLayer::border);
    map.tilemapDesArea = AddTiles(border, sortingLayer::outside);
    border.Add<engine::TileCollider>();

    map.cameraSizeCol = node.AddChild("Confiner");
    map.sceneryArea = node.AddChild("Scenery");
    map.emberArea = node.AddChild("Embers");
    node.AddChild(kDecorationArea);
    return map;
}

void BuildMapDecoration(Node& node) {
    static const engine::AnimationSet clips{
        {"Sway", 1.6f, true, {{"", engine::Channel::Rotation, {{0, -6}, {0.5f, 6}, {1, -6}}}}}};
    node.Add<engine::SpriteRenderer>().sortingLayer = sortingLayer::decor;
    node.Add<engine::Animator>(clips, clips.front().name);
}
