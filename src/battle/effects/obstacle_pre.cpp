/*
 * Keeps its own node turning with an endless tween, in which each half turn carries on from where
 * the last one ended.
 */
#include "battle/effects/obstacle_pre.h"

#include "engine/time/tween.h"

void ObstaclePre::OnStart() {
    midPoint = GetNode();
    engine::TweenLocalRotation(*midPoint, 180, rotateSpeed).SetLoop(engine::Loop::Incremental);
}
