#pragma once

#include <functional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Node;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

class DisEffectPre;
class EnemyBoomPre;
class EnemyBulletPre;
class EnemyControlPre;
class EnemyControlPreVampire;
class EnemyDummyPre;
class EnemyGZ;
class EnemyModelPre;
class EnemyTeamPre;
class EnemyTrapPre;
class FlyPropPre;
class InsEnemyTipPre;
class ParticalEffpre;
class PropBoomPre;
class TeammateBoomPre;
class TeammateBulletPre;
class TeammateControlPre;
class TeammateModelPre;
struct BulletConfigGZ;
struct PropConfigGZ;
struct TeammateGZ;

/// Takes a battle's objects from their pools and makes them ready. A key without a template is logged and gives null.
/// Table rows have to outlive what is spawned from them.
namespace InstanceManager {

// Actors

/// Also notes in the permanent record that a hero of this level has been fielded.
TeammateControlPre* InsTeammateControlPre(const TeammateGZ& thisGz, bool isLeader, engine::Node* par,
                                          engine::Vec3 insPos);
TeammateModelPre* InsTeammateModelPre(std::string_view modelName, engine::Node* modelTran);
EnemyTeamPre* InsEnemyTeamPre(int count, engine::Node* par);
::InsEnemyTipPre* InsEnemyTipPre(std::function<void()> overAction, engine::Vec3 insPos, engine::Node* par,
                                 std::function<void()> desAction = {});
EnemyControlPre* InsEnemyControl(const EnemyGZ& eGZ, engine::Vec3 insPos, engine::Vec3 faction, EnemyTeamPre& teamPre,
                                 engine::Node* par, int teamID);
EnemyModelPre* InsEnemyModel(std::string_view modelName, engine::Node* modelTran);
EnemyDummyPre* InsEnemyDummyPre(const EnemyGZ& eGZ, engine::Vec3 insPos, engine::Node* par);
EnemyControlPreVampire* InsEnemyControlVampire(const EnemyGZ& eGZ, engine::Vec3 insPos, engine::Node* par);
void InsFallProp(engine::Vec3 pos, const PropConfigGZ& fallGZ);
FlyPropPre* InsFlyProp(engine::Vec3 pos, engine::Vec2 faction, const PropConfigGZ& fallGZ);

// Projectiles

TeammateBulletPre* InsBulletPreTeammate(const BulletConfigGZ& bGZ, engine::Node* area, bool isVampire,
                                        engine::Vec3 target, engine::Vec3 insPos, int lv, int att, float shootAngle);
TeammateBoomPre* InsBoomPreTeammate(std::string_view boomPreResName, engine::Node* area, bool isVampire,
                                    engine::Vec3 insPos, int lv, int att);
EnemyBulletPre* InsBulletPreEnemy(const BulletConfigGZ& bGZ, engine::Node* area, engine::Vec3 target,
                                  engine::Vec3 insPos, int att, float shootAngle);
EnemyBoomPre* InsBoomPreEnemy(std::string_view boomPreResName, engine::Node* area, engine::Vec3 insPos, int att);
PropBoomPre* InsPropBoomPre(engine::Vec3 insPos, engine::Node* area);
EnemyTrapPre* InsTrapPreEnemy(int att, engine::Node* area, engine::Vec3 insPos);

// Effects. Those without a position of their own sit on their parent's origin.

engine::Node* InsHitEffectPre(engine::Node* par);
DisEffectPre* InsDisEffPre(engine::Vec3 insPos, engine::Node* area);
ParticalEffpre* InsDustParticle(engine::Vec3 insPos, engine::Node* parent);
ParticalEffpre* InsReplyParticle(engine::Node* parent);
engine::Node* InsFreezeGo(engine::Node* parent);
engine::Node* InsSlowGo(engine::Node* parent);
/// `sp` receives the shield's picture, at full opacity.
engine::Node* InsShieldGo(engine::Node* parent, engine::SpriteRenderer*& sp);
/// A decoration of the map, swaying at a speed of its own.
engine::SpriteRenderer* InsMapValidGo(engine::Vec3 pos, const engine::Sprite* sp, engine::Node* parent);

}  // namespace InstanceManager
