/*
 * Ties an object's life to a slot in the present world's table, which its refs check.
 */
#include "engine/core/object.h"

#include <stdexcept>

namespace engine {

void detail::ThrowEmptyRef() {
    throw std::logic_error("followed an empty Ref: its object was destroyed, or it was never set");
}

Object::Object() : handle(World::Current().Objects().Take()) {}

Object::~Object() {
    if (World* world = World::IfAny()) world->Objects().GiveOrReport(handle);
}

void Object::EndLife() {
    // Refs read null from here on; the destructor gives the slot back later.
    World::Current().Objects().End(handle);
}

}  // namespace engine
