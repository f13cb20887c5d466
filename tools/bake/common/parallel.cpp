/*
 * Shares out indices from one atomic counter, so that each thread takes a new job as soon as it is
 * free.
 */
#include "common/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::atomic_flag failed;
    std::exception_ptr failure;
    const auto drain = [&] {
        try {
            for (std::size_t index = next++; index < count && !failed.test(); index = next++) work(index);
        } catch (...) {
            if (!failed.test_and_set()) failure = std::current_exception();
        }
    };
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::jthread> workers(std::min(cores, count));
    for (auto& worker : workers) worker = std::jthread(drain);
    // Destroying the jthreads joins them, so `failure` is read only after its one possible write.
    workers.clear();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace bake
