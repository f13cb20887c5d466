#pragma once

#include "battle/heroes/teammate_model_pre.h"
#include "data/gamedata/names.h"
#include "engine/graphics/animator.h"

/// Undoes the pose that a menu gave a hero's model, and returns it to the pool from which the battles take it too.
inline void ReturnPosedModel(TeammateModelPre& model) {
    model.GetNode().LocalScale() = engine::Vec3(1);
    model.anim->Play(GameData::Anim_Pos);
    model.GetNode().LocalPosition() = engine::Vec3(0);
    model.UnInit();
}
