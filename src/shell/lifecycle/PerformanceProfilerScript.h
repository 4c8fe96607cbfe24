#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Singleton.h"

namespace solvary {

/// Logs frame rates and heap sizes in coarse buckets, and hands the latest error to the crash reporter.
class PerformanceProfilerScript : public engine::Singleton<PerformanceProfilerScript> {
public:
    /// Bucket texts under "Average", "Min" and "Max".
    using Buckets = std::vector<std::pair<std::string, std::string>>;

    struct PerformanceStats {
        float average = 0;
        float min = std::numeric_limits<float>::infinity();
        float max = -std::numeric_limits<float>::infinity();

        void add(float value, std::int64_t earlierValues);
        std::string ToString() const;
    };

    /// The statistics are kept in any case; `debugLogs` writes them to the log every five seconds.
    explicit PerformanceProfilerScript(bool debugLogs) : Singleton("PerformanceProfilerScript"), debugLogs(debugLogs) {}

    /// The error listener hears the log only while the profiler is enabled.
    void onEnable() override;
    void onDisable() override;
    void update(float seconds) override;

    void addFrame(float seconds, float heapBytes);
    Buckets GetFPSStats() const;
    Buckets GetRamStats() const;
    /// The size in the largest unit that keeps it at 1 or more, and that unit.
    static std::pair<float, const char*> FormatMemorySize(float bytes);

protected:
    /// Starts the first window and the log of every five seconds.
    void Initialize() override;

private:
    void startWindow(double seconds);
    void LogTotalMemoryConsumed() const;

    const bool debugLogs;
    Owner listening;
    std::int64_t numberOfFrames = 0;
    /// The uptime at which the window ends.
    double targetTime = 0;
    PerformanceStats deltaTimeStates;
    PerformanceStats ramSizeStates;
};

}  // namespace solvary
