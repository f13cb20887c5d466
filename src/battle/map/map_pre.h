#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/gamedata/map_ground.h"
#include "engine/core/node.h"

namespace engine {
class Collider;
class TileLayer;
struct Tile;
}  // namespace engine

struct LvConfigGZ;

/// Builds a battlefield around the origin: ground, hell cells, walls, and the border that ends projectiles.
class MapPre : public engine::Component {
public:
    enum class TileType { Ground, Hell };

    void OnCreate() override;
    void Init(const LvConfigGZ& row);
    void UnInit();
    /// Once the battle is won, hell fades and stops hurting.
    void WinHellSet(bool isWin);
    /// Shows a cell as reclaimed.
    void SetRecordGird(engine::Vec3i cell);

    const LvConfigGZ* thisGz = nullptr;
    /// In cells; always even.
    engine::Vec2i mapGirdSize{0};
    /// The ground spans from `-mapSize` to `mapSize`.
    engine::Vec2 mapSize{0};
    std::string mapKind;
    /// By column and row, counted from the lower left corner.
    std::vector<std::vector<TileType>> hellMapArr;
    /// From a cell to its column and row.
    engine::Vec3 mapCenterPosition{0};
    /// Which cells can turn to hell, and how likely each is to.
    MapGround ground;
    /// The safe cells, column by column.
    std::vector<engine::Vec3i> emptyGirdV2List;

    engine::Ref<engine::TileLayer> tilemapBg;
    engine::Ref<engine::TileLayer> tilemapRecord;
    engine::Ref<engine::TileLayer> tilemapSide;
    engine::Ref<engine::TileLayer> tilemapHell;
    engine::Ref<engine::TileLayer> tilemapWallBaseArea;
    engine::Ref<engine::TileLayer> tilemapWall;
    engine::Ref<engine::TileLayer> tilemapDesArea;
    engine::Ref<engine::Collider> hellCo;
    /// Stretches the camera's confiner, its child, to the size of the map.
    engine::Ref<engine::Node> cameraSizeCol;
    engine::Ref<engine::Node> mapLittleElementArea;
    /// Holds what stands on the walls and beyond them.
    engine::Ref<engine::Node> sceneryArea;
    engine::Ref<engine::Node> emberArea;

    const engine::Tile* tileBase = nullptr;
    const engine::Tile* tileRecord = nullptr;
    const engine::Tile* tileSide = nullptr;
    const engine::Tile* tileHell = nullptr;
    const engine::Tile* tileWallBaseArea = nullptr;
    const engine::Tile* tileDesArea = nullptr;
    /// From the top left to the bottom right, row by row.
    std::array<const engine::Tile*, 8> wallTile{};

private:
    void DataSet();
    void LoadTiles();
    void PaintGroundAndRings();
    void InsHellTileMapData();
    void GenerateHellMaps();
    void InsValid();
};

MapPre& BuildMap(engine::Node& node);
/// A tuft or a bone that sways on the ground.
void BuildMapDecoration(engine::Node& node);
