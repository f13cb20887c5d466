#include "engine/core/handle.h"

#include <stdexcept>
#include <string>

#include "engine/core/console.h"

namespace engine {

namespace {

std::string Refusal(std::uint32_t index, std::uint32_t generation, const char* why) {
    return "slot " + std::to_string(index) + " of generation " + std::to_string(generation) + " was given back " + why;
}

}  // namespace

void detail::RefuseGiveBack(std::uint32_t index, std::uint32_t generation, const char* why) {
    throw std::logic_error(Refusal(index, generation, why));
}

void detail::ReportGiveBack(std::uint32_t index, std::uint32_t generation, const char* why) noexcept {
    // Only a failure to write the line itself, such as a lack of memory, is passed over.
    try {
        console::Error(Refusal(index, generation, why) + "; it is left as it was");
    } catch (...) {  // NOLINT(bugprone-empty-catch): a destructor has nowhere to send it.
    }
}

}  // namespace engine
