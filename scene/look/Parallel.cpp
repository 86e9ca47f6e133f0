#include "scene/look/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace scene::look {

void RunAll(const std::vector<std::function<void()>>& jobs) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t workers = std::min<size_t>(cores, jobs.size());
    if (workers <= 1) {
        for (const auto& job : jobs) job();
        return;
    }
    // Workers take the next job as they free up, so long and short jobs even out.
    std::atomic<size_t> next{0};
    std::vector<std::jthread> pool;
    for (size_t w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
        });
}

}  // namespace scene::look
