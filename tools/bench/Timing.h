#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace solvary::bench {

template <class Work>
double millisecondsFor(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The sample that this share of all samples does not exceed.
inline double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(
        std::min(samples.size() - 1, static_cast<std::size_t>(share * static_cast<double>(samples.size()))));
}

}  // namespace solvary::bench
