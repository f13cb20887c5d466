#pragma once

#include <string>

namespace Velk::Log {

/// One row for each frame of the call stack, inlined ones included, with its file, function and line. Leaves out the
/// `skipFrameCount` innermost frames, of which this function is the first.
[[gnu::noinline]] std::string BuildTrace(int skipFrameCount);

}  // namespace Velk::Log
