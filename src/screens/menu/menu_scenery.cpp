/*
 * Composes the scene behind the main menu from back to front: what is added later lies over what
 * came before, so the order of calls in BuildMenuScenery matters. A hero is a doll whose parts are
 * assembled under a figure node, where an Animator moves them by name with one clip that all three
 * heroes share. After building, only the components on the nodes keep the scene moving.
 */
#include "screens/menu/menu_scenery.h"

#include "engine/graphics/animator.h"
#include "engine/graphics/doll.h"
#include "engine/graphics/particle_system.h"
#include "screens/interface_effects.h"
#include "screens/kit/kit.h"

using namespace engine;

namespace {

// Goes from one value to the other and back, ending where it began so that a looping clip does not
// jump.
Track Swell(std::string part, Channel channel, float from, float to) {
    return {std::move(part), channel, {{0, from}, {0.5f, to}, {1, from}}};
}

const AnimationSet& StandingClips() {
    // Head and plumes rise by the same 0.035, so that the plumes stay on the head while the body
    // stretches. The weapon turns against the cape.
    static const AnimationSet clips{
        {"Breathe",
         2.4f,
         true,
         {Swell("body", Channel::ScaleY, 1, 1.03f), Swell("head", Channel::Y, 0, 0.035f),
          Swell("plumes", Channel::Y, 0, 0.035f), Swell("plumes", Channel::Rotation, -3, 3),
          Swell("cape", Channel::Rotation, -3, 5), Swell("weapon", Channel::Rotation, 3, -3)}}};
    return clips;
}

/// `scale` is negative for a hero who faces right.
void AddHero(Node& screen, std::string_view doll, Vec2 feet, float scale, float pace) {
    // A size must not be negative, hence the absolute value: a scale of -0.74 still gives a disc
    // of about 56 by 15.
    kit::Picture(screen, "ui/disc", Centred(feet, Vec2(76, 20) * std::abs(scale)), kit::palette::ink.WithAlpha(0.3f));
    // The outer rectangle only marks where the feet are; scale, parts and clip belong to the
    // child.
    Node& hero = AddRect(screen, doll, Centred(feet, {0, 0})).AddChild("Figure");
    // The sign goes into x alone, which mirrors the figure; in y it would turn the hero upside
    // down.
    hero.LocalScale() = {scale * kPixelsPerUnit, std::abs(scale) * kPixelsPerUnit, 1};
    // If the doll does not load, the figure stays empty and the rest is still built.
    if (const auto* parts = Store().Load<Doll>(doll)) parts->Assemble(hero);
    // The setting sun stands in for a halo, and the ring is only for telling friend from foe.
    for (const char* part : {"shadow", "halo"}) {
        // This has to follow Assemble, since the parts do not exist before it. A doll may lack
        // either part.
        if (Node* unwanted = hero.Find(part)) unwanted->SetActive(false);
    }
    // Each hero gets a different pace, so that the three do not breathe in step.
    hero.Add<Animator>(StandingClips(), "Breathe").SetSpeed(pace);
}

/// Keeps the particles on its node playing from the first frame.
class Fireflies : public Component {
public:
    // Relies on a ParticleSystem on the same node, which AddFireflies adds before this component.
    void OnStart() override { GetNode().Get<ParticleSystem>()->Play(); }
};

void AddFireflies(Node& screen) {
    Node& node = AddRect(screen, "Fireflies", Centred({0, -80}, {0, 0}));
    node.Add<ParticleSystem>(ParticleSettings{.sprite = LoadSprite("ui/glow"),
                                              .burst = 16,
                                              .rate = 9,
                                              .loop = true,
                                              .area = {820, 120},
                                              .lifetime = {3, 6},
                                              .speed = {10, 34},
                                              .direction = {55, 125},
                                              .size = {8, 18},
                                              .startColor = kit::palette::glow,
                                              .endColor = kit::palette::lava.WithAlpha(0),
                                              .additive = true});
    node.Add<Fireflies>();
}

}  // namespace

void BuildMenuScenery(Node& screen) {
    kit::Backdrop(screen, "menu/valley");
    AddFireflies(screen);
    AddHero(screen, "large_doll/bow_4", {-116, -98}, 0.74f, 1.13f);
    AddHero(screen, "large_doll/axe_3", {118, -98}, -0.74f, 0.87f);
    // The largest hero comes last, to stand in front of the other two.
    AddHero(screen, "large_doll/sword_6", {2, -96}, 1.08f, 1);
    kit::Icon(screen, "logo/title", At(anchor::top, {0, -14}, {370, 203})).GetNode().Add<MoveUI>(5.0f, 2.2f);
}
