#pragma once

#include "battle/projectiles/strike_pre.h"

/// A blast: it hurts each target that comes into it, for as long as its animation runs.
class BoomPre : public StrikePre {
protected:
    void Explode(engine::Vec3 insPos, int att);

private:
    void Release() override;
};

/// The blast of a hero's projectile.
class TeammateBoomPre final : public BoomPre, public HurtsEnemies {
public:
    void Init(engine::Vec3 insPos, int heroLv, int att, bool inVampire);
    void Att(EnemyTarget* enemy) override;

    int lv = 0;
    bool isVampire = false;
};

/// The blast of an enemy's projectile.
class EnemyBoomPre final : public BoomPre {
public:
    void Init(engine::Vec3 insPos, int att) { Explode(insPos, att); }
    void Att(TeammateControlPre* hero);
};

/// The blast of the bomb pickup, which shows no damage numbers.
class PropBoomPre final : public BoomPre, public HurtsEnemies {
public:
    void Init(engine::Vec3 insPos);
    void Att(EnemyTarget* enemy) override;
};
