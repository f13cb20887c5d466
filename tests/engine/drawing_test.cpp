/*
 * Builds small scenes and reads back the draw list that Renderer::Render returns, so that order,
 * positions and colours are checked as data and not as pictures. Sprites from Numbered each have
 * their own page, which makes the pages of the batches spell out the drawing order. The animation,
 * particle and camera tests first advance the world in fixed steps and then look at the list, the
 * nodes or the camera.
 */
#include <deque>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/tile_layer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Drawing : public testing::Test {
protected:
    /// A sprite one unit wide that lies on a page of its own, by which it is known in a draw list.
    Sprite* Numbered(int page) {
        // A deque keeps earlier sprites where they are as it grows, so the pointers handed out
        // stay valid.
        Sprite& sprite = sprites.emplace_back();
        sprite.page = page;
        sprite.box = sprite.quad = Rect::Around(Vec2(0), Vec2(32));
        sprite.texels = {Vec2(0), Vec2(128)};
        return &sprite;
    }
    Node& Show(Node& node, int page, float height = 0, int layer = 0) {
        node.LocalPosition().y = height;
        node.Add<SpriteRenderer>(Numbered(page), layer);
        return node;
    }
    std::vector<int> Pages() {
        std::vector<int> pages;
        // Neighbours on the same page share a batch, so sprites need different pages to be told
        // apart here.
        for (const DrawList::Batch& batch : renderer.Render().batches) pages.push_back(batch.page);
        return pages;
    }
    void Run(float seconds, float step) {
        // Rounds the number of steps, because a quotient such as 0.2f / 0.05f need not be exactly
        // whole.
        for (int i = RoundToInt(seconds / step); i > 0; --i) world.Step(step);
    }

    // Declared before the world, so the sprites outlive the nodes that point to them.
    std::deque<Sprite> sprites;
    /// 64 pixels to the unit.
    World world{{.windowSize = {1280, 640}}};
    Camera& camera = Node::Create("camera").Add<Camera>();
    Renderer renderer;
};

TEST_F(Drawing, GoesByCanvasThenLayerThenHeightAndKeepsGroupsTogether) {
    Show(Node::Create("front canvas"), 8).Add<Canvas>(0);
    Show(Node::Create("upper layer"), 7, 4, 1);
    Show(Node::Create("lowest"), 6, -1);
    Node& group = Node::Create("group");
    group.Add<SortingGroup>();
    // Inside a group neither height, layer nor an inner group counts, just the order of the
    // children. The group as a whole sorts by its own height of 0, between highest and lowest.
    Show(group.AddChild("first"), 4, -3, 9);
    Show(group.AddChild("second"), 5, 3).Add<SortingGroup>(-9);
    Show(Node::Create("highest"), 3, 1);
    Show(Node::Create("lower layer"), 2, -4, -1);
    Show(Node::Create("back canvas"), 1).Add<Canvas>(-1);

    // The view is 10 units high and reaches up to 5, while this sprite begins at 5.5.
    Show(Node::Create("off screen"), 90, 6);
    Show(Node::Create("inactive"), 91).SetActive(false);
    Node& faded = Node::Create("faded");
    faded.Add<CanvasGroup>().alpha = 0;
    Show(faded.AddChild("child"), 92);
    EXPECT_THAT(Pages(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(Drawing, AGlowSharesTheBatchOfWhatItLiesOn) {
    Material glow;
    glow.additive = true;
    Show(Node::Create("plain"), 1).Get<SpriteRenderer>()->color = {1, 0, 0, 0.2f};
    Show(Node::Create("glow"), 1).Get<SpriteRenderer>()->material = &glow;
    const DrawList& list = renderer.Render();
    ASSERT_EQ(list.batches.size(), 1);
    // Colours are multiplied by their alpha: 0.2 * 255 = 51. A glow keeps its colour but has alpha
    // 0, so it adds light without covering, and both fit one way of blending.
    EXPECT_EQ(list.vertices.front().color, (Texel{51, 0, 0, 51}));
    EXPECT_EQ(list.vertices.back().color, (Texel{255, 255, 255, 0}));
}

TEST_F(Drawing, CornerPiecesFollowTheCellsAroundThem) {
    Tile tile;
    Tile::Pass& pass = tile.looks["default"].emplace_back(Tile::Pass{.corners = true});
    // The page of a piece is its mask: 1 for a tile at the upper left of the corner, 2 upper
    // right, 4 lower left, 8 lower right.
    for (int mask = 0; mask < 16; ++mask) pass.sprites.push_back(Numbered(mask));
    TileLayer& layer = Node::Create("tiles").Add<TileLayer>();
    // An L, painted so that the layer has to grow leftwards and upwards.
    for (const Vec2i cell : {Vec2i(0, -1), Vec2i(-1, -1), Vec2i(-1, 0)}) layer.SetTile(cell, &tile);
    // Rows run from top to bottom. The middle corner touches three tiles, 1 + 4 + 8 = 13; corners
    // without a tile draw nothing.
    EXPECT_THAT(Pages(), ElementsAre(8, 4, /**/ 10, 13, 4, /**/ 2, 3, 1));
    layer.SetTile({-1, -1}, nullptr);
    // Without the tile at the bend the middle corner keeps 1 + 8 = 9, and the lower left corner
    // vanishes.
    EXPECT_THAT(Pages(), ElementsAre(8, 4, /**/ 2, 9, 4, /**/ 2, 1));
}

TEST_F(Drawing, ASlicedBarKeepsItsCapsAsItEmpties) {
    Sprite* bar = Numbered(1);
    bar->border = {Vec2(16, 0), Vec2(16, 0)};
    Node& node = Node::Create("bar");
    // Makes one unit of the layout one pixel on the screen, so the edges can be read as pixels.
    node.LocalScale() = Vec3(1 / kPixelsPerUnit);
    Place(node, At(anchor::left, {0, 0}, {200, 20}));
    Image& image = node.Add<Image>(bar);
    const auto edges = [&](float fill) {
        image.fillAmount = fill;
        std::set<int> found;
        for (const auto& vertex : renderer.Render().vertices) found.insert(RoundToInt(vertex.position.x) - 640);
        return found;
    };
    EXPECT_THAT(edges(1), ElementsAre(0, 16, 184, 200));
    EXPECT_THAT(edges(0.5f), ElementsAre(0, 16, 84, 100));
    // The bar is now 10 pixels wide, less than its two caps of 16, so they shrink to 5 each.
    EXPECT_THAT(edges(0.05f), ElementsAre(0, 5, 10));
    EXPECT_THAT(edges(0), ElementsAre());
}

const AnimationSet kClips{
    {"walk", 1, true, {{"arm", Channel::X, {{0, 0}, {1, 4}}, false}, {"arm", Channel::Y, {{0, 1}}}}},
    {"strike", 1, false, {{"arm", Channel::X, {{0, -2}}}}},
};

TEST_F(Drawing, PosesMoveThePictureAndNothingElse) {
    Node& figure = Node::Create("figure");
    Node& arm = Show(figure.AddChild("arm"), 1);
    Animator& animator = figure.Add<Animator>(kClips, "walk");
    // Vertex 0 is a corner of the sprite; half its 64 pixels leads to the centre.
    const auto armOnScreen = [&] { return renderer.Render().vertices.at(0).position + 32.f; };
    Run(1.25f, 0.25f);
    // The looping clip is at 1.25 - 1 = 0.25 seconds, where X is a quarter of the way from 0 to 4.
    EXPECT_EQ(armOnScreen(), camera.WorldToScreen({1, 1}));
    animator.Play("strike", 1);
    EXPECT_EQ(armOnScreen(), camera.WorldToScreen({-2, 1})) << "the upper layer wins only where it has a track";
    EXPECT_EQ(arm.Position(), Vec3(0));

    figure.SetActive(false);
    figure.SetActive(true);
    // Switching the figure off and on starts walk from its beginning and drops the clip on the
    // upper layer.
    EXPECT_EQ(armOnScreen(), camera.WorldToScreen({0, 1}));
}

TEST_F(Drawing, AClipEndsOnceAndAtTheSpeedOfEachMoment) {
    Animator& animator = Node::Create("figure").Add<Animator>(kClips, "walk");
    int ends = 0;
    animator.onClipEnd = [&] { ++ends; };
    animator.Play("strike");
    Run(0.5f, 0.05f);
    animator.SetSpeed(0);
    Run(2, 0.05f);
    animator.SetSpeed(2);
    // The clip gets 0.5 seconds at normal speed, nothing while stopped, and 0.2 * 2 = 0.4 now. The
    // next step adds the missing 0.1.
    Run(0.2f, 0.05f);
    EXPECT_EQ(ends, 0);
    Run(0.05f, 0.05f);
    EXPECT_EQ(ends, 1);

    animator.Play("strike");
    animator.Play("walk");
    Run(2, 0.05f);
    EXPECT_EQ(ends, 1) << "neither a replaced clip nor a looping one ends";

    animator.onClipEnd = [&] {
        // Starting the same clip from within its own end callback must work. Three plays of one
        // second raise the count from 1 to 4.
        if (++ends < 4) animator.Play("strike");
    };
    animator.Play("strike");
    Run(3, 0.05f);
    EXPECT_EQ(ends, 4);
}

TEST_F(Drawing, ParticlesReportTheirEndAndLeaveTheRulesNumbersAlone) {
    struct Listener : Component {
        void OnParticlesStopped() override { ++stops; }
        int stops = 0;
    };
    // A copy of the shared generator. If the particles drew from the shared one, the next values
    // would differ at the end.
    Random untouched = Rng();
    Node& node = Node::Create("sparks");
    const Listener& listener = node.Add<Listener>();
    node.Add<ParticleSystem>(ParticleSettings{.sprite = Numbered(1), .burst = 3, .rate = 8, .duration = 0.25f}).Play();
    Run(0.375f, 0.125f);
    // Three from the burst and 8 * 0.25 = 2 from the rate, with four vertices each. Emission is
    // over, but the end is reported later, when the particles are gone.
    EXPECT_EQ(renderer.Render().vertices.size(), (3 + 2) * 4);
    EXPECT_EQ(listener.stops, 0);
    Run(1, 0.125f);
    EXPECT_EQ(listener.stops, 1);
    EXPECT_EQ(Rng().Value(), untouched.Value());
}

TEST_F(Drawing, TheCameraStaysInItsConfinerAndIsCentredWhereThatIsTooSmall) {
    FollowCamera& follower = camera.GetNode().Add<FollowCamera>();
    follower.confiner = Node::Create("confiner");
    follower.confiner->LocalPosition() = {5, 2, 0};
    follower.confiner->LocalScale() = {30, 6, 1};
    Node& hero = Node::Create("hero");
    follower.Follow(&hero);
    hero.LocalPosition() = {100, 100, 0};
    world.Step(0.01f);
    // The confiner spans -10 to 20 across and -1 to 5 upwards. Half the view is 10 wide, so x
    // stops at 10; the view is taller than the confiner, so y takes its middle, 2.
    EXPECT_EQ(camera.GetNode().Position(), Vec3(10, 2, 0));
    camera.orthographicSize = 6;
    world.Step(0.01f);
    // The view is now 24 wide and has to move back to x = 8 to keep its right edge at 20.
    EXPECT_EQ(camera.View().max.x, 20);
}

TEST_F(Drawing, TheCameraTrailsByTheSameDistanceHoweverUnevenTheFrames) {
    Node& hero = Node::Create("hero");
    camera.GetNode().Add<FollowCamera>().Follow(&hero);
    const auto trailAfter = [&](float seconds) {
        // The hero runs at a steady 4 units a second whatever the frame length, so a change in the
        // gap comes from the camera.
        hero.LocalPosition().x += 4 * seconds;
        world.Step(seconds);
        return hero.LocalPosition().x - camera.GetNode().Position().x;
    };
    for (int i = 0; i < 40; ++i) trailAfter(0.05f);
    const float settled = trailAfter(0.05f);
    // A camera glued to the hero would pass the loop below with a gap of 0, so a real gap is
    // required first.
    EXPECT_GT(settled, 0.1f);
    for (const float seconds : {0.004f, 0.05f, 0.016f, 0.033f}) EXPECT_NEAR(trailAfter(seconds), settled, 1e-4f);
}

}  // namespace
}  // namespace engine
