/*
 * Sets which collider layers meet and makes the tagged, layered nodes for their colliders; a pair
 * missing from the list, such as heroShot with enemyShot, passes through unnoticed.
 */
#include "battle/layers.h"

#include "engine/physics/physics.h"

void physicsLayer::SetPairs() {
    // Hell is paired with heroFoot alone, so a body overlapping it does not count.
    engine::Triggers().SetLayerPairs({{heroBody, enemy},
                                      {heroBody, dummy},
                                      {heroBody, enemyShot},
                                      {heroBody, pickup},
                                      {heroFoot, hell},
                                      {heroShot, enemy},
                                      {heroShot, dummy},
                                      {heroShot, border},
                                      {enemyShot, border}});
}

engine::Node& AddTriggerNode(engine::Node& parent, std::string_view name, std::string_view tag, int layer) {
    engine::Node& node = parent.AddChild(name);
    node.tag = tag;
    node.layer = layer;
    return node;
}
