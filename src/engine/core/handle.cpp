#include "engine/core/handle.h"

#include <stdexcept>
#include <string>

namespace engine {

void HandleTable::Refuse(Handle taken, const char* why) {
    throw std::logic_error("slot " + std::to_string(taken.index) + " of generation " +
                           std::to_string(taken.generation) + " was given back " + why);
}

}  // namespace engine
