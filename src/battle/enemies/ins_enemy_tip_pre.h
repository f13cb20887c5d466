#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/time/tween.h"

/// Marks the spot on which an enemy is about to appear.
class InsEnemyTipPre : public engine::Component {
public:
    using Action = std::function<void()>;

    /// Ends in `overAction`, or in `desAction` if a hero stands on the spot; in neither once the battle is decided.
    void Init(Action overAction, engine::Vec3 insPos, Action desAction = {});
    /// True when the spot is clear of heroes.
    bool CheckRoundHasPlayer();
    void UnInit();
    /// Pools every warning among the children of `parent`, without running its actions.
    static void CancelAllUnder(engine::Node& parent);

    engine::Ref<engine::SpriteRenderer> tipSpr;
    engine::Tween tw;

private:
    void Complete();

    Action onClear;
    Action onTaken;
    std::vector<engine::Collider*> nearby;
};

void BuildInsEnemyTip(engine::Node& root);
