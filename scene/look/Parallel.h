#pragma once
#include <functional>
#include <vector>

namespace scene::look {

// Runs independent jobs of the start-up (painting textures, synthesizing sounds) on every core
// and returns when all are done. Each job must touch only what it alone owns.
void RunAll(const std::vector<std::function<void()>>& jobs);

}  // namespace scene::look
