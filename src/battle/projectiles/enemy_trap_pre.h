#pragma once

#include "engine/core/node.h"

class TeammateControlPre;

/// Lies where a trapper left it and hurts the first hero to step on it.
class EnemyTrapPre : public engine::Component {
public:
    void Init(int damage, engine::Vec3 insPos);
    void Att(TeammateControlPre* hero);
    /// Also frees the trap's place under the battle's trap limit.
    void Des();
    void UnInit();

    int attValue = 0;
};

void BuildEnemyTrap(engine::Node& root);
