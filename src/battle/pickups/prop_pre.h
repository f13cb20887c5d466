#pragma once

#include <string>

#include "data/config/prop_config.h"
#include "engine/graphics/sprite_renderer.h"

class BattleManagerBase;

/// A pickup, dropped or flying. Its row's name says what it does for the band.
class PropPre : public engine::Component {
public:
    /// A hero has touched it: it heals the leader, takes effect and goes back to its pool.
    void TriggerEvent();
    void UnInit();

    const PropConfigGZ* thisGz = nullptr;
    /// It is on the field.
    bool isOpen = false;
    /// The weapon kind that an experience book trains.
    std::string expBookKind;
    engine::Ref<engine::SpriteRenderer> sp;

protected:
    /// Puts it on the field. An experience book draws its weapon kind, and shows it.
    void Open(engine::Vec3 pos, const PropConfigGZ& row);
    bool IsExpBook() const;

    /// One frame of its life.
    virtual void Step(float seconds) = 0;
    /// What only its kind of pickup gives when it is taken.
    virtual void OnTaken(BattleManagerBase& battle) = 0;
    virtual void OnPooled() {}

private:
    engine::Routine AnimIE();
    void SetExpBookAva();
    void TakeEffect(BattleManagerBase& battle) const;
};

/// Gives `root` the body that both kinds have, with a trigger around `centre`, and returns that body.
engine::Node& BuildPropBody(engine::Node& root, std::string_view tag, int layer, engine::Vec2 centre, float radius);
