#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace solvary {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t ticksPerSecond = 10'000'000;

    std::int64_t ticks = 0;

    static constexpr TimeSpan seconds(double n) { return {static_cast<std::int64_t>(n * ticksPerSecond)}; }
    static constexpr TimeSpan minutes(double n) { return seconds(n * 60); }
    static constexpr TimeSpan hours(double n) { return minutes(n * 60); }
    static constexpr TimeSpan days(double n) { return hours(n * 24); }

    constexpr double totalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }
    constexpr double totalMinutes() const { return totalSeconds() / 60; }
    constexpr double totalHours() const { return totalMinutes() / 60; }
    constexpr double totalDays() const { return totalHours() / 24; }

    constexpr TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
    constexpr TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

/// A clock reading: ticks since 0001-01-01. Comparisons ignore the kind. The default is the minimum date.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    struct Fields {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };

    constexpr DateTime() = default;
    constexpr DateTime(std::int64_t ticks, Kind kind) : ticks_(ticks), kind_(kind) {}

    static DateTime of(const Fields& fields, Kind kind = Kind::Unspecified);
    /// "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss" or ISO 8601.
    static std::optional<DateTime> parse(std::string_view text);
    /// The decimal text of the 64-bit serial value: ticks in the low 62 bits, the kind in the top two.
    static std::optional<DateTime> fromSerial(std::string_view text);

    std::string toSerial() const;
    /// "yyyy-MM-dd HH:mm:ss".
    std::string toString() const;
    Fields fields() const;
    /// 0 for Sunday.
    int dayOfWeek() const;
    /// Midnight of the same day.
    DateTime date() const;
    /// Whole seconds since 1970-01-01 on the same clock.
    std::int64_t unixSeconds() const;
    constexpr std::int64_t ticks() const { return ticks_; }
    constexpr Kind kind() const { return kind_; }

    constexpr DateTime operator+(TimeSpan span) const { return {ticks_ + span.ticks, kind_}; }
    constexpr DateTime operator-(TimeSpan span) const { return {ticks_ - span.ticks, kind_}; }
    constexpr TimeSpan operator-(DateTime o) const { return {ticks_ - o.ticks_}; }
    constexpr auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }
    constexpr bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }

private:
    std::int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
};

}  // namespace solvary
