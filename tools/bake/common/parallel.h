#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` for 0 to count - 1 on all cores; the first exception stops the rest and is thrown to the caller.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace bake
