#include "framework/log/stack_trace.h"

#include <cstdint>
#include <iterator>

#include <backtrace.h>
#include <fmt/format.h>

#include "framework/root/type_name.h"

namespace Velk::Log {
namespace {

struct Walk {
    backtrace_state* state;
    int framesToSkip;
    std::string text;
};

/// A build without line tables still gives a trace, only with less in it.
void IgnoreError(void* /*data*/, const char* /*message*/, int /*number*/) {}

const char* SymbolAt(backtrace_state* state, std::uintptr_t address) {
    const char* symbol = nullptr;
    const auto keep = [](void* result, std::uintptr_t, const char* name, std::uintptr_t, std::uintptr_t) {
        *static_cast<const char**>(result) = name;
    };
    backtrace_syminfo(state, address, keep, IgnoreError, static_cast<void*>(&symbol));
    return symbol ? symbol : "";
}

int AppendFrame(void* data, std::uintptr_t address, const char* file, int line, const char* function) {
    Walk& walk = *static_cast<Walk*>(data);
    const bool pastOutermostFrame = address == UINTPTR_MAX;
    if (walk.framesToSkip-- > 0 || pastOutermostFrame) return 0;

    // Only mangled names are demangled: a plain "f" would be read as the type float.
    const char* symbol = function ? function : SymbolAt(walk.state, address);
    const std::string method = std::string_view(symbol).starts_with("_Z") ? VelkFrame::Demangle(symbol) : symbol;
    fmt::format_to(std::back_inserter(walk.text), "\n  {0}:{1} line:{2}", file ? file : "", method, line);
    return 0;
}

}  // namespace

std::string BuildTrace(int skipFrameCount) {
    // Reading the line tables is slow and their memory cannot be given back, so the process keeps one state.
    static backtrace_state* const state = backtrace_create_state(nullptr, 0, IgnoreError, nullptr);
    Walk walk{state, skipFrameCount, {}};
    if (state) backtrace_full(state, 0, AppendFrame, IgnoreError, &walk);
    return walk.text;
}

}  // namespace Velk::Log
