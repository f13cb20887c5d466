/*
 * Checks which trigger contacts begin and end as colliders move, switch off or change parents, and
 * what shape and circle queries find. Feelers write each meeting and parting to the console.
 * Contacts are worked out in a step, so a test changes the scene, steps and then compares the
 * lines.
 */
#include "engine/physics/physics.h"

#include "engine/core/random.h"
#include "engine/engine_fixture.h"
#include "engine/graphics/tile_layer.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Feeler : Component {
    void OnTriggerEnter(Collider& other) override {
        console::Log(GetNode().name + " meets " + other.GetNode().name);
        if (onEnter) onEnter(other.GetNode());
    }
    void OnTriggerExit(Collider& other) override { console::Log(GetNode().name + " leaves " + other.GetNode().name); }

    std::function<void(Node&)> onEnter;
};

class Contacts : public EngineFixture {
protected:
    static Node& Ball(std::string_view name, Vec2 at, int layer = 0) {
        Node& node = Node::Create(name);
        node.LocalPosition() = {at, 0};
        node.layer = layer;
        node.Add<CircleCollider>(0.25f);
        node.Add<Feeler>();
        return node;
    }
    void StepOnce() { Step(1, 0.0201f); }
};

TEST_F(Contacts, SwitchingOffOrDestroyingAColliderGivesTheOtherSideItsExit) {
    Ball("a", {0, 0});
    // The centres are 0.4 apart and the radii add up to 0.5, so the two overlap.
    Node& b = Ball("b", {0.4f, 0});
    StepOnce();
    // An overlap that lasts must not be reported again.
    StepOnce();
    EXPECT_THAT(Take(), ElementsAre("a meets b", "b meets a"));
    b.SetActive(false);
    StepOnce();
    EXPECT_THAT(Take(), ElementsAre("a leaves b"));
    b.SetActive(true);
    StepOnce();
    b.Destroy();
    StepOnce();
    EXPECT_THAT(Take(), ElementsAre("a meets b", "b meets a", "a leaves b"));
}

TEST_F(Contacts, AColliderRetakenWithinAStepIsAStrangerToTheContactsGatheredBefore) {
    // Only layers 1 and 2 meet, so "first" and "second" ignore each other although they share a
    // place.
    Triggers().SetLayerPairs({{1, 2}});
    Ball("first", {0, 0}, 1).Get<Feeler>()->onEnter = [](Node& arrow) {
        // Off and on again within the hook makes the arrow a new collider. Its overlap with
        // "second" was found earlier in the step and must be dropped.
        arrow.SetActive(false);
        arrow.LocalPosition().x = 9;
        arrow.SetActive(true);
    };
    Ball("second", {0, 0}, 1);
    Ball("arrow", {0, 0}, 2);
    StepOnce();
    StepOnce();
    EXPECT_THAT(Take(), ElementsAre("first meets arrow", "first leaves arrow"));
}

TEST_F(Contacts, ATileLayerIsOneCollider) {
    const Tile lava;
    Node& hell = Node::Create("hell");
    auto& tiles = hell.Add<TileLayer>();
    // The foot crosses from one neighbouring tile to the next, which must give no second meeting.
    for (const int x : {-1, 0, 3}) tiles.SetTile({x, 0}, &lava);
    hell.Add<TileCollider>();
    Node& foot = Ball("foot", {-2, 0.5f});
    for (; foot.LocalPosition().x < 2; foot.LocalPosition().x += 0.25f) StepOnce();
    EXPECT_THAT(Take(), ElementsAre("foot meets hell", "foot leaves hell"));
}

TEST_F(Contacts, ATurnedBoxHitsOnlyAlongItsLength) {
    const Shape spear = Shape::Box({0, 0}, {2, 0.1f}, Normalized(Vec2(1, 1)));
    EXPECT_TRUE(spear.Overlaps(Shape::Circle({1.2f, 1.2f}, 0.1f)));
    // The circle lies 1.7 to the side of the spear, beyond 0.1 + 0.5.
    EXPECT_FALSE(spear.Overlaps(Shape::Circle({1.2f, -1.2f}, 0.5f)));
    EXPECT_TRUE(spear.Overlaps(Shape::Box({-1, -1}, Vec2(0.2f))));
    EXPECT_FALSE(spear.Overlaps(Shape::Box({-1, 1}, Vec2(0.6f))));
}

TEST_F(Contacts, AColliderIsWhereItsAncestorsHavePutItAtTheStep) {
    Node& team = Node::Create("team");
    Node& member = team.AddChild("member");
    member.LocalPosition() = {1, 0, 0};
    member.Add<CircleCollider>(0.25f);
    member.Add<Feeler>();
    Ball("post", {5, 0});
    StepOnce();
    EXPECT_THAT(Take(), IsEmpty());
    // The member now stands at 3 + 2 * 1 = 5, on the post.
    team.LocalPosition() = {3, 0, 0};
    team.LocalScale() = {2, 1, 1};
    StepOnce();
    EXPECT_THAT(Take(), ElementsAre("member meets post", "post meets member"));
    // Keeping the local place puts it back at 1.
    member.SetParent(nullptr, false);
    StepOnce();
    EXPECT_THAT(Take(), ElementsAre("member leaves post", "post leaves member"));
}

TEST_F(Contacts, QueriesOverACrowdAgreeWithTryingEveryone) {
    Triggers().SetLayerPairs({});
    std::vector<Collider*> crowd;
    const auto anywhere = [] { return Vec2{Rng().Range(-30.f, 30.f), Rng().Range(-8.f, 8.f)}; };
    for (int i = 0; i < 400; ++i) {
        crowd.push_back(Ball("foe", anywhere(), i % 3).Get<Collider>());
        // The last 49 are added after the step, and queries must find them too.
        if (i == 350) StepOnce();
    }
    for (int i = 0; i < 400; i += 7) crowd[i]->SetEnabled(false);

    std::vector<Collider*> found;
    for (int round = 0; round < 100; ++round) {
        const Vec2 centre = anywhere();
        std::vector<Collider*> expected = crowd;
        std::erase_if(expected, [&](const Collider* one) {
            const Node& node = one->GetNode();
            // The limit is the query's radius of 3 plus the ball's 0.25. The mask 0b101 lets in
            // layers 0 and 2, so 1 is left out.
            return !one->IsEnabled() || node.layer == 1 || glm::distance(Vec2(node.Position()), centre) >= 3.25f;
        });
        Triggers().OverlapCircle(centre, 3, 0b101, found);
        // Compares order too: the crowd's order of creation.
        EXPECT_EQ(found, expected);
    }
    EXPECT_THAT(Take(), IsEmpty());
}

}  // namespace
