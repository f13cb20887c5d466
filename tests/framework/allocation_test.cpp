/*
 * Checks that pooled objects, trigger listeners and events stop allocating once warmed up. A test
 * hands its work over as a lambda, which runs once to warm up and then 200 times more, with the
 * allocation count compared before and after. The work has to undo what it sets up, so that later
 * rounds start from the same state.
 */
#include "crowd/allocation_count.h"
#include "framework/dispatch/velk_frame_extension.h"
#include "framework/event/event_system.h"
#include "framework/framework_fixture.h"
#include "framework/listener/velk_event_listener_extend.h"
#include "framework/res/res_system.h"

namespace VelkFrame {
namespace {

/// Longer than a string can hold without allocating.
constexpr std::string_view kKey = "a key that is too long to be stored in place";

class AllocationTest : public FrameworkTest {
protected:
    static std::int64_t AllocationsOf(const auto& work) {
        const std::int64_t before = AllocationCount();
        work();
        return AllocationCount() - before;
    }
    // A failed ASSERT_EQ returns from this helper alone, so the calling test still runs its
    // remaining checks.
    static void ExpectNoneAfterWarmUp(const auto& work) {
        EXPECT_GT(AllocationsOf(work), 0) << "the count sees the warm-up";
        for (int round = 0; round < 200; ++round) ASSERT_EQ(AllocationsOf(work), 0) << "round " << round;
    }
};

struct Enemy : engine::Component {
    void Touch() { ++touches; }
    void Hear(float, const std::string&) { ++touches; }
    int touches = 0;
};

TEST_F(AllocationTest, TakingAndParking) {
    engine::Store().RegisterTemplate(kKey, [](engine::Node& node) { node.Add<Enemy>(); });
    engine::Node& field = engine::Node::Create("Field");
    ExpectNoneAfterWarmUp([&field] {
        std::array<Enemy*, 7> enemies{};
        for (Enemy*& enemy : enemies) enemy = ResSystem::InstantiateGameObject<Enemy>(kKey, &field);
        // Parking waits until all seven are taken; done inside the first loop, it would let one
        // object serve every take and the count below would miss 7.
        for (Enemy* enemy : enemies) VelkFrameExtension::GameObjectPushPool(enemy);
        VelkFrameExtension::ObjectPushPool(ResSystem::GetOrNew<std::vector<int>>());
    });
    EXPECT_EQ(PoolSystem::GameObjectPools().Count(kKey), 7);
}

TEST_F(AllocationTest, HookingTriggeringAndUnhooking) {
    Enemy& enemy = engine::Node::Create("Enemy").Add<Enemy>();
    auto& collider = enemy.GetNode().Add<engine::CircleCollider>();
    // Built outside the measured work, since copying so long a key allocates.
    const std::string text(kKey);
    ExpectNoneAfterWarmUp([&] {
        enemy.touches = 0;
        VelkEventListenerExtend::OnTriggerEnter2D(collider, Bind<&Enemy::Touch>(&enemy));
        enemy.GetNode().Get<VelkEventListener>()->OnTriggerEnter(collider);
        VelkEventListenerExtend::RemoveOnTriggerEnter2D(collider, Bind<&Enemy::Touch>(&enemy));

        EventSystem::AddEventListener(kKey, Bind<&Enemy::Hear>(&enemy));
        EventSystem::EventTrigger(kKey, 1.0f, text);
        EventSystem::RemoveEventListener(kKey, Bind<&Enemy::Hear>(&enemy));
    });
    // The reset at the start of a round leaves the last round's two calls, one from the trigger
    // and one from the event.
    EXPECT_EQ(enemy.touches, 2);
}

}  // namespace
}  // namespace VelkFrame
