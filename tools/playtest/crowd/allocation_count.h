#pragma once

#include <cstdint>

/// How often this thread has taken memory from the heap. A program that calls this counts all its allocations.
std::int64_t AllocationCount();
