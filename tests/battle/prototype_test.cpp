/*
 * Runs three small behaviours alone in a bare world: a player steered by a key, an enemy that
 * patrols and an obstacle that rotates. Each test adds one component to the shared subject node,
 * steps the world by hand and checks where the node ends up.
 */
#include <gtest/gtest.h>

#include "battle/effects/obstacle_pre.h"
#include "battle/prototypes/test_enemy.h"
#include "battle/prototypes/test_player_control.h"
#include "engine/input/input.h"
#include "engine/store/assets.h"

using namespace engine;

namespace {

class Prototype : public testing::Test {
protected:
    void Run(float seconds) {
        // Rounding to whole frames keeps a quotient just below an integer from losing one: 3.5 s
        // is 175 frames.
        constexpr float kFrame = 0.02f;
        for (int frame = RoundToInt(seconds / kFrame); frame > 0; --frame) world.Step(kFrame);
    }

    // Members are built in this order, so the world exists before the two nodes are created.
    World world;
    // A box 4 wide around the origin, so its sides lie at x = -2 and 2.
    BoxCollider& bounds = Node::Create("Bounds").Add<BoxCollider>(Vec2(4));
    Node& node = Node::Create("Subject");
};

TEST_F(Prototype, ThePlayerStopsShortOfItsBoundsAndFiresBursts) {
    // Must be registered before the player fires, because the player refers to its bullet by this
    // name only.
    Store().RegisterTemplate("Bullet", [](Node& root) { root.Add<Test_PlayerBullet>().rb = root.Add<RigidBody>(); });
    auto& player = node.Add<Test_PlayerControl>();
    player.movementBounds = bounds;
    player.test_bulletGo = "Bullet";
    player.bulletArea = Node::Create("Bullets");
    Controls().FeedKey(Key::D, true);
    Run(3.5f);
    EXPECT_GT(node.Position().x, 1.85f);
    EXPECT_LE(node.Position().x, 2);
    ASSERT_EQ(player.bulletArea->ChildCount(), 3);
    EXPECT_NEAR(player.bulletArea->Child(0).Position().x, 7, 0.5f);
    Run(1);
    // One more second without a new burst, and the three bullets have removed themselves.
    EXPECT_EQ(player.bulletArea->ChildCount(), 0);
}

TEST_F(Prototype, TheEnemyTurnsBackEvenAfterALongFrame) {
    node.Add<Test_Enemy>().movementBounds = bounds;
    // The long frame and the 30 short ones after it last 0.6 s each, so the way out and the way
    // back cancel out and the enemy is at 0 again.
    world.Step(0.6f);
    Run(0.6f);
    EXPECT_NEAR(node.Position().x, 0, 0.01f);
    Run(0.8f);
    EXPECT_NEAR(node.Position().x, 0, 0.25f);
}

TEST_F(Prototype, AnObstacleTurnsOnHalfATurnAtATime) {
    // The value is the time for a half turn: 2 s give 180 degrees and 4 s give 360, which is not
    // wrapped to 0.
    node.Add<ObstaclePre>().rotateSpeed = 2;
    Run(2);
    EXPECT_NEAR(node.LocalRotation(), 180, 0.5f);
    Run(2);
    EXPECT_NEAR(node.LocalRotation(), 360, 0.5f);
}

}  // namespace
