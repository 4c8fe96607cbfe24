/*
 * Collects the duration and heap size of every frame into running statistics, which start afresh
 * after a first window of 10 seconds and then after each window of 60. A scheduled event reads
 * them every five seconds and logs them as ranges of ten, not as exact figures. Apart from that, a
 * log listener passes the stack trace of each error to the crash reporter.
 */
#include "shell/lifecycle/PerformanceProfilerScript.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include "foundation/ports/CrashLog.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/StackTrace.h"
#include "platform/engine/Stage.h"
#include "shell/SchedulerManager.h"

namespace solvary {
namespace {

constexpr double firstWindowSeconds = 10;
constexpr double windowSeconds = 60;
constexpr double logIntervalSeconds = 5;

// 59.9 gives "50-60", 60 gives "60-70" and exactly 100 still gives "100-110"; beyond that the unit
// is dropped. Infinity is caught by the first test. NaN and minus infinity pass it and count as 0,
// because converting them to int is undefined.
std::string bucket(float value, const std::string& unit = {}) {
    constexpr int width = 10;
    constexpr float highest = 100;
    if (value > highest) return "> 100";
    const int low = std::isfinite(value) ? width * static_cast<int>(value / width) : 0;
    return fmt::format("{}-{}{}", low, low + width, unit);
}

std::string memoryBucket(float bytes) {
    const auto [value, unit] = PerformanceProfilerScript::FormatMemorySize(bytes);
    return bucket(value, std::string(" ") + unit);
}

std::string line(std::string text, const PerformanceProfilerScript::Buckets& buckets) {
    for (const auto& [key, value] : buckets) text += ":" + key + ":" + value;
    return text;
}

/// The listener is called from the line's writer, so the trace leads to whatever wrote the error.
void HandleLog(LogLevel level, std::string_view) {
    // The crash reporter may not exist when an error is logged, hence `find` and the test for
    // null.
    auto* crashLog = CrashLog::find();
    if (crashLog && level == LogLevel::Error)
        crashLog->setCrashlyticsStateKeyValue("Execption_Stacktrace", stackTrace());
}

}  // namespace

void PerformanceProfilerScript::PerformanceStats::add(float value, std::int64_t earlierValues) {
    // A running mean that needs no sum: with an average of 10 over 2 values, adding 16 gives 10 +
    // 6 / 3 = 12.
    average += (value - average) / static_cast<float>(earlierValues + 1);
    min = std::min(min, value);
    max = std::max(max, value);
}

std::string PerformanceProfilerScript::PerformanceStats::ToString() const {
    return fmt::format("Avg:{}:Min:{}:Max:{}", average, min, max);
}

void PerformanceProfilerScript::onEnable() {
    Log::instance().listen(listening, HandleLog);
}

void PerformanceProfilerScript::onDisable() {
    listening.dropPending();
}

void PerformanceProfilerScript::Initialize() {
    startWindow(firstWindowSeconds);
    SchedulerManager::instance().addNewEvent(guarded([this] { LogTotalMemoryConsumed(); }), logIntervalSeconds, true,
                                             "LogTotalMemoryConsumed");
}

void PerformanceProfilerScript::update(float) {
    // The frame is added before the clock is checked, so the one that crosses the end still
    // belongs to the old window.
    addFrame(stage().unscaledDeltaTime(), static_cast<float>(device().heapBytes()));
    if (Clock::instance().uptime() >= targetTime) startWindow(windowSeconds);
}

void PerformanceProfilerScript::addFrame(float seconds, float heapBytes) {
    // Both calls need the count from before this frame, so it goes up only after them.
    deltaTimeStates.add(seconds, numberOfFrames);
    ramSizeStates.add(heapBytes, numberOfFrames);
    ++numberOfFrames;
}

void PerformanceProfilerScript::startWindow(double seconds) {
    deltaTimeStates = ramSizeStates = {};
    numberOfFrames = 0;
    targetTime = Clock::instance().uptime() + seconds;
}

PerformanceProfilerScript::Buckets PerformanceProfilerScript::GetFPSStats() const {
    const auto& times = deltaTimeStates;
    // The longest frame gives the lowest rate, so `max` and `min` trade places: a longest frame of
    // 0.04 seconds is a minimum of 25, shown as "20-30". The average is the inverse of the mean
    // duration, not the mean of the rates.
    return {{"Average", bucket(1 / times.average)}, {"Min", bucket(1 / times.max)}, {"Max", bucket(1 / times.min)}};
}

PerformanceProfilerScript::Buckets PerformanceProfilerScript::GetRamStats() const {
    const auto& sizes = ramSizeStates;
    return {
        {"Average", memoryBucket(sizes.average)}, {"Min", memoryBucket(sizes.min)}, {"Max", memoryBucket(sizes.max)}};
}

std::pair<float, const char*> PerformanceProfilerScript::FormatMemorySize(float bytes) {
    constexpr std::array units{"Bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    constexpr float step = 1024;
    std::size_t unit = 0;
    // 1536 bytes become 1.5 KB. The second condition stops at the last unit, however large the
    // number still is.
    for (; bytes >= step && unit + 1 < units.size(); ++unit) bytes /= step;
    return {bytes, units[unit]};
}

void PerformanceProfilerScript::LogTotalMemoryConsumed() const {
    if (!debugLogs) return;
    try {
        log::debug("{}\n{}", line("FPS", GetFPSStats()), line("Memory", GetRamStats()));
    } catch (const std::exception& exception) {
        log::debug("Exception:{}", exception.what());
    }
}

}  // namespace solvary
