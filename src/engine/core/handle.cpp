#include "engine/core/handle.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {

std::string Refusal(std::uint32_t index, std::uint32_t generation, const char* why) {
    return "slot " + std::to_string(index) + " of generation " + std::to_string(generation) + " was given back " + why;
}

}  // namespace

void detail::RefuseGiveBack(std::uint32_t index, std::uint32_t generation, const char* why) {
    throw std::logic_error(Refusal(index, generation, why));
}

}  // namespace engine
