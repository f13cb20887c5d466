/*
 * Checks the free helpers of GameData one by one: weighted and random picks, list rotation,
 * animation switching, child visibility and the search for the nearest object. Random helpers are
 * tested by fixing the roll or by looking only at what holds for every outcome. The fixture's
 * world hosts the nodes that some tests create.
 */
#include "data/gamedata/game_data.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/core/console.h"
#include "engine/graphics/animator.h"
#include "engine/physics/physics.h"

namespace {

using engine::Node;
using engine::Vec2;
using testing::ElementsAre;

class GameDataHelpers : public testing::Test {
    engine::World world;
};

TEST_F(GameDataHelpers, TheWeightedPickNeverLandsOnAnEmptyWeight) {
    const std::vector weights{0, 1, 0, 3, 0};
    // The weights add up to 4, so a roll of 0.24 lands at 0.96, inside the first unit, and 0.25
    // lands at exactly 1, which belongs to the next weight. The extremes 0 and 1 must skip the
    // empty entries at both ends.
    for (const auto& [roll, index] : {std::pair(0.0f, 1), {0.24f, 1}, {0.25f, 3}, {0.99f, 3}, {1.0f, 3}}) {
        EXPECT_EQ(GameData::CircleTableAlgorithm(weights, roll), index) << roll;
    }
    // With no weight at all there is no valid index, so callers have to expect -1.
    EXPECT_EQ(GameData::CircleTableAlgorithm(std::vector{0, 0}), -1);
}

TEST_F(GameDataHelpers, ATurnIsAQuarterTurnAwayFromTheExcludedSide) {
    using Directions = std::set<std::pair<float, float>>;
    const auto turns = [](Vec2 heading, Vec2 excluded) {
        Directions seen;
        // Forty draws make it practically certain that both sides turn up where both are allowed.
        for (int i = 0; i < 40; ++i) {
            const Vec2 turn = GameData::GetRandomFaction(heading, excluded);
            seen.emplace(turn.x, turn.y);
        }
        return seen;
    };
    EXPECT_EQ(turns({0, 1}, {-1, 0}), (Directions{{1, 0}}));
    EXPECT_EQ(turns({-1, 0}, {0, -1}), (Directions{{0, 1}}));
    EXPECT_EQ(turns({0, -1}, {0, 0}), (Directions{{-1, 0}, {1, 0}}));

    std::string logged;
    const engine::console::Capture capture([&](engine::console::Level, std::string_view text) { logged = text; });
    // A diagonal heading has no quarter turn here: the result is the zero vector and an error is
    // logged, with no exception.
    EXPECT_EQ(GameData::GetRandomFaction({1, 1}, {0, 0}), Vec2(0));
    EXPECT_EQ(logged, "遍历错误");
}

TEST_F(GameDataHelpers, ListsAreRotatedAndSampled) {
    std::vector list{1, 2, 3, 4, 5};
    EXPECT_THAT(GameData::SwapList(list, 2), ElementsAre(3, 4, 5, 1, 2));
    // The first call rotated the list in place, so these start from 3, 4, 5, 1, 2. An index below
    // 0, equal to the size or above it leaves the list alone.
    for (const int outside : {-1, 5, 6}) EXPECT_THAT(GameData::SwapList(list, outside), ElementsAre(3, 4, 5, 1, 2));
    // Asking for more than there is gives every element once; the order is free.
    EXPECT_THAT(GameData::SelectRandomSubset(list, 9), testing::UnorderedElementsAreArray(list));
    EXPECT_THAT(GameData::SelectRandomSubset(list, 2), testing::AllOf(testing::SizeIs(2), testing::IsSubsetOf(list)));
    EXPECT_THROW(GameData::GetRandomList(std::vector<int>()), std::out_of_range);
}

TEST_F(GameDataHelpers, AStateIsPlayedOnceAndMovingClearsTheSkill) {
    static const engine::AnimationSet clips{{"移动"}, {"技能"}, {"待机"}};
    auto& anim = Node::Create("figure").Add<engine::Animator>(clips);
    const auto layers = [&] { return std::string(anim.State(0)) + "/" + std::string(anim.State(1)); };
    std::string playing;
    // The steps build on each other: moving empties the skill layer, while the last state changes
    // neither of the two layers shown.
    for (const auto& [state, expected] : {std::pair("技能", "/技能"), {"移动", "移动/"}, {"待机", "移动/"}}) {
        GameData::AnimSet(&anim, playing, state);
        EXPECT_EQ(layers(), expected);
    }
    // Pretends that the skill is already playing, so the call must not start it again and the
    // layers stay as they were.
    playing = "技能";
    GameData::AnimSet(&anim, playing, "技能");
    EXPECT_EQ(layers(), "移动/");
}

TEST_F(GameDataHelpers, ChildrenAreShownAndSwapped) {
    Node& row = Node::Create("row");
    for (const char* name : {"a", "b", "c", "d"}) row.AddChild(name);
    // Spells the children in order, with a dash for each hidden one.
    const auto shown = [&] {
        std::string names;
        for (const auto& child : row.Children()) names += child->IsActive() ? child->name : "-";
        return names;
    };
    GameData::SwapChildTran(row.Child("a"), row.Child("c"));
    EXPECT_EQ(shown(), "cbad");
    // Without the flag the number is a count, so the first two are shown. With it the number is a
    // position counted from 1, so 3 shows the third child alone.
    GameData::OpenChildActive(row, 2);
    EXPECT_EQ(shown(), "cb--");
    GameData::OpenChildActive(row, 3, true);
    EXPECT_EQ(shown(), "--a-");
}

TEST_F(GameDataHelpers, TheClosestObjectIsSoughtOnTheGivenLayers) {
    const auto place = [](float x, int layer) {
        Node& node = Node::Create("thing");
        node.layer = layer;
        node.SetPosition({x, 0, 0});
        node.Add<engine::CircleCollider>(0.1f);
        return &node;
    };
    place(3, 1);
    // The nearest of all, but on layer 2, which the mask does not include.
    place(1, 2);
    const Node* nearest = place(-2, 1);
    const Node& seeker = Node::Create("seeker");
    EXPECT_EQ(GameData::FindClosestObject(seeker, 5, 1u << 1), nearest);
    // The nearest match is 2 away with a radius of 0.1, so a search of 1.5 does not touch it.
    EXPECT_EQ(GameData::FindClosestObject(seeker, 1.5f, 1u << 1), nullptr);
}

}  // namespace
