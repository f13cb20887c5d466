#include <cstdlib>

#include "framework/dispatch/velk_frame_extension.h"
#include "framework/event/event_system.h"
#include "framework/framework_fixture.h"
#include "framework/listener/velk_event_listener_extend.h"
#include "framework/res/res_system.h"

namespace {
thread_local int allocationCount = 0;
}

// The address sanitizer owns the allocator, and calls a hook; elsewhere this program brings its own `operator new`.
#ifdef __SANITIZE_ADDRESS__
extern "C" void __sanitizer_malloc_hook(const volatile void* /*memory*/, std::size_t /*size*/) {
    ++allocationCount;
}
#else
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
#endif

namespace VelkFrame {
namespace {

/// Longer than a string can hold without allocating.
constexpr std::string_view kKey = "a key that is too long to be stored in place";

class AllocationTest : public FrameworkTest {
protected:
    static int AllocationsOf(const auto& work) {
        const int before = allocationCount;
        work();
        return allocationCount - before;
    }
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
        for (Enemy* enemy : enemies) VelkFrameExtension::GameObjectPushPool(enemy);
        VelkFrameExtension::ObjectPushPool(ResSystem::GetOrNew<std::vector<int>>());
    });
    EXPECT_EQ(PoolSystem::GameObjectPools().Count(kKey), 7);
}

TEST_F(AllocationTest, HookingTriggeringAndUnhooking) {
    Enemy& enemy = engine::Node::Create("Enemy").Add<Enemy>();
    auto& collider = enemy.GetNode().Add<engine::CircleCollider>();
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
    EXPECT_EQ(enemy.touches, 2);
}

}  // namespace
}  // namespace VelkFrame
