/*
 * Holds two small effects that start from a known state whenever their node is enabled.
 */
#include "screens/interface_effects.h"

void FlashUI::OnCreate() {
    cg = GetNode().Get<engine::CanvasGroup>();
}

void FlashUI::OnEnable() {
    cg->alpha = 1;
}

void MoveUI::OnCreate() {
    y = GetNode().LocalPosition().y;
}

void MoveUI::OnEnable() {
    engine::Node& node = GetNode();
    // A bob killed midway can leave the node displaced, so it goes back to its rest height first.
    node.LocalPosition() = {node.LocalPosition().x, y, 0};
    bob = engine::TweenLocalMoveY(node, y + yPos, moveTime).SetLoop(engine::Loop::Yoyo);
}

void MoveUI::OnDisable() {
    bob.Kill();
}
