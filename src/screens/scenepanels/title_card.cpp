/*
 * Builds the animated title picture from layers, starting at the back: sky, sun, three strips of
 * land, the band with its embers, and the title. Drift gives the land, sun and band one slow
 * steady slide each, lasting longer than the card is shown. The band and embers sit in a group
 * that starts transparent and fades in shortly after, while the other layers are visible at once.
 */
#include "screens/scenepanels/title_card.h"

#include "battle/figure.h"
#include "engine/graphics/particle_system.h"
#include "engine/ui/canvas.h"
#include "screens/interface_effects.h"
#include "screens/kit/kit.h"

using namespace engine;

namespace {

/// Longer than the card is ever shown, so that nothing comes to rest.
constexpr float kDriftSeconds = 8;
// Where the band's feet are placed above the bottom edge, to stand on the road.
constexpr float kRoadHeight = 66;

// The goal is worked out from the present position, so the node must be placed before this is
// called.
void Drift(Node& node, Vec2 way) {
    TweenLocalMove(node, node.LocalPosition() + Vec3(way, 0), kDriftSeconds).SetEase(Ease::Linear);
}

/// The nearer a strip of land, the further it slides as the band passes.
void AddLand(Node& screen, std::string_view sprite, float slide) {
    // Starts half the slide to the left, so the strip is centred midway: the road, with a slide of
    // 150, goes from -75 to 75.
    Image& land = kit::Picture(screen, sprite, At(anchor::bottom, {-slide / 2, -1}, {}));
    land.SetNativeSize();
    Drift(land.GetNode(), {slide, 0});
}

void AddSun(Node& screen) {
    // A point without size that carries both rays and disc. They sink together by 44, while only
    // the rays turn.
    Node& sun = AddRect(screen, "Sun", At(anchor::bottom, {0, 205}, {0, 0}));
    Node& rays = kit::Picture(sun, "logo/rays", Centred({0, 0}, Vec2(1300))).GetNode();
    TweenLocalRotation(rays, -14, kDriftSeconds).SetEase(Ease::Linear);
    kit::Picture(sun, "logo/sun", Centred({0, 0}, Vec2(300)));
    Drift(sun, {0, -44});
}

void AddBand(Node& screen) {
    constexpr float pitch = 94;
    // The figures are built in world units, so they are scaled up by the pixels per unit to suit
    // the canvas.
    constexpr float scale = 1.3f * kPixelsPerUnit;
    Node& band = AddRect(screen, "Band", At(anchor::bottom, {-250, kRoadHeight}, {0, 0}));
    int place = 0;
    for (const char* doll : {"doll/sword_6", "doll/bow_4", "doll/axe_3", "doll/spear_5", "doll/crossbow_2",
                             "doll/broadsword_4", "doll/fan_3", "doll/staff_4"}) {
        Node& hero = band.AddChild(doll);
        hero.LocalPosition().x = pitch * static_cast<float>(place);
        hero.LocalScale() = {scale, scale, 1};
        Animator& walk = Figure::Build(hero, doll);
        // The speeds go 0.55, 0.59, 0.63 and round again, so neighbours do not step in time. The
        // count goes up here, after the position above has used it.
        walk.SetSpeed(0.55f + 0.04f * static_cast<float>(place++ % 3));
        // The ring is only for telling friend from foe.
        if (Node* ring = walk.GetNode().Child(0).Find("shadow")) ring->SetActive(false);
    }
    // The band moves left while the land moves right, so against the road it covers 190 + 150 =
    // 340 units.
    Drift(band, {-190, 0});
}

void AddEmbers(Node& screen) {
    AddRect(screen, "Embers", At(anchor::bottom, {0, 170}, {0, 0}))
        .Add<ParticleSystem>(ParticleSettings{.sprite = LoadSprite("effects/glow"),
                                              .burst = 40,
                                              .rate = 16,
                                              .loop = true,
                                              .area = {840, 170},
                                              .lifetime = {2.5f, 5},
                                              .speed = {25, 70},
                                              .direction = {40, 90},
                                              .size = {7, 17},
                                              .startColor = kit::palette::glow,
                                              .endColor = kit::palette::lava.WithAlpha(0),
                                              .additive = true})
        .Play();
}

/// What is drawn from the main atlas comes in a moment late, so that the game's first picture need not wait for it.
Node& AddLatecomers(Node& screen) {
    constexpr float waitSeconds = 0.15f;
    constexpr float fadeSeconds = 0.5f;
    // The group's alpha applies to its whole subtree, so one fade brings in the figures and the
    // embers together. They are fully visible after 0.15 + 0.5 = 0.65 seconds.
    auto& group = AddRect(screen, "Latecomers").Add<CanvasGroup>();
    group.alpha = 0;
    group.CallLater(waitSeconds, [&group] { TweenFade(group, 1, fadeSeconds); });
    return group.GetNode();
}

}  // namespace

void BuildTitleCard(Node& screen) {
    kit::Picture(screen, "logo/sky", Fill(-20, -4, -20, -4));
    AddSun(screen);
    AddLand(screen, "logo/far_peaks", 24);
    AddLand(screen, "logo/near_peaks", 60);
    AddLand(screen, "logo/road", 150);
    Node& latecomers = AddLatecomers(screen);
    AddBand(latecomers);
    AddEmbers(latecomers);
    // Added after the latecomers, so that the title stays in front of them when they fade in.
    Image& title = kit::Picture(screen, "logo/large_title", Centred({0, 165}, {}));
    title.SetNativeSize();
    title.GetNode().Add<MoveUI>(7.0f, 2.5f);
}
