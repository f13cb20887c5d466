#include "engine/core/object.h"

#include <stdexcept>

namespace engine {

namespace {
std::vector<std::uint32_t> freeSlots;
}

void detail::ThrowEmptyRef() {
    throw std::logic_error("followed an empty Ref: its object was destroyed, or it was never set");
}

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(detail::generations.size()));
        detail::generations.push_back(0);
    }
    slot = freeSlots.back();
    freeSlots.pop_back();
    generation = detail::generations[slot];
}

Object::~Object() {
    Retire();
    freeSlots.push_back(slot);
}

void Object::Retire() {
    if (IsAlive()) ++detail::generations[slot];
}

}  // namespace engine
