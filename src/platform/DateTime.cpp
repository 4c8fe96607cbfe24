/*
 * Converts between tick counts, calendar fields, text and the packed serial number, with
 * std::chrono doing the calendar work. Parsing runs a Scanner over the text; its methods consume
 * what they match from the front, so they must be called in the order of the text. Arithmetic can
 * push ticks out of range, so the conversions to fields, dates and serials clamp through inRange,
 * whereas unixSeconds uses the raw ticks.
 */
#include "platform/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "platform/Text.h"

namespace solvary {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t secondsPerDay = 86'400;
constexpr std::int64_t ticksPerDay = secondsPerDay * TimeSpan::ticksPerSecond;
constexpr std::int64_t daysBefore1970 = 719'162;
constexpr std::int64_t daysBefore10000 = 3'652'059;
// The last tick of 9999-12-31.
constexpr std::int64_t maxTicks = daysBefore10000 * ticksPerDay - 1;
constexpr int kindShift = 62;
// maxTicks is about 3.16e18 and 2^62 about 4.61e18, so ticks in range never reach the two kind
// bits.
constexpr std::uint64_t ticksMask = (std::uint64_t{1} << kindShift) - 1;

/// Arithmetic may leave the years 1 to 9999; what is shown or stored never does.
std::int64_t inRange(std::int64_t ticks) {
    return std::clamp<std::int64_t>(ticks, 0, maxTicks);
}

chrono::year_month_day calendarDay(const DateTime::Fields& fields) {
    return chrono::year(fields.year) / fields.month / fields.day;
}

chrono::sys_days dayOf(std::int64_t ticks) {
    // Clamped ticks are not negative, so the division rounds down to the start of the day. Tick 0
    // gives day -719162 relative to 1970, which is 0001-01-01.
    return chrono::sys_days(chrono::days(inRange(ticks) / ticksPerDay - daysBefore1970));
}

/// Takes the parts of a date off the front of a text.
struct Scanner {
    std::string_view rest;

    bool atDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    bool skip(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // Needs exactly this many digits: with two, "07" gives 7 and "7-" fails. A failure has still
    // consumed the digits it found.
    bool number(int digits, int& value) {
        for (value = 0; digits > 0 && atDigit(); --digits) {
            value = value * 10 + (rest.front() - '0');
            rest.remove_prefix(1);
        }
        return digits == 0;
    }

    bool date(DateTime::Fields& f) {
        // The calendar check needs all three fields, so it comes last; it refuses days such as
        // 2023-02-30. Year 0000 is refused because ticks begin at year 1.
        return number(4, f.year) && skip('-') && number(2, f.month) && skip('-') && number(2, f.day) && f.year > 0 &&
               calendarDay(f).ok();
    }

    bool time(DateTime::Fields& f) {
        // Seconds may be left out, but a colon after the minutes demands them: "12:30" passes and
        // "12:30:" fails.
        return number(2, f.hour) && skip(':') && number(2, f.minute) && (!skip(':') || number(2, f.second)) &&
               f.hour < 24 && f.minute < 60 && f.second < 60;
    }

    TimeSpan fraction() {
        TimeSpan span;
        if (!skip('.')) return span;
        int digit = 0;
        // Each digit weighs a tenth of the one before: ".25" adds 2 * 1,000,000 + 5 * 100,000 =
        // 2,500,000 ticks. From the eighth digit on the weight is 0, so finer digits are consumed
        // but add nothing.
        for (auto weight = TimeSpan::ticksPerSecond / 10; number(1, digit); weight /= 10) span.ticks += digit * weight;
        return span;
    }

    // Takes "Z" or a sign with hours, colon and minutes: "-05:30" gives -330 minutes, while
    // "+0530" is refused.
    std::optional<TimeSpan> zoneOffset() {
        if (skip('Z')) return TimeSpan();
        const bool west = skip('-');
        DateTime::Fields offset;
        if (!(west || skip('+')) || !time(offset)) return std::nullopt;
        return TimeSpan::minutes((west ? -1 : 1) * (offset.hour * 60 + offset.minute));
    }
};

}  // namespace

DateTime DateTime::of(const Fields& fields, Kind kind) {
    // The fields must form a real date, which parse checks before it calls this. Chrono counts
    // days from 1970, so 1970-01-02 becomes day 1 + 719162.
    const std::int64_t days = chrono::sys_days(calendarDay(fields)).time_since_epoch().count() + daysBefore1970;
    const int seconds = (fields.hour * 60 + fields.minute) * 60 + fields.second;
    return {days * ticksPerDay + seconds * TimeSpan::ticksPerSecond, kind};
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    Scanner scanner{text::trimmed(text)};
    Fields fields;
    if (!scanner.date(fields)) return std::nullopt;
    if (scanner.rest.empty()) return of(fields);
    if (!(scanner.skip(' ') || scanner.skip('T')) || !scanner.time(fields)) return std::nullopt;

    const TimeSpan fraction = scanner.fraction();
    if (scanner.rest.empty()) return of(fields) + fraction;
    const auto offset = scanner.zoneOffset();
    if (!offset || !scanner.rest.empty()) return std::nullopt;
    // An offset says how far the written time is ahead of UTC, so it is subtracted: 12:00+02:00
    // becomes 10:00 Utc.
    return of(fields, Kind::Utc) + fraction - *offset;
}

std::optional<DateTime> DateTime::fromSerial(std::string_view text) {
    const auto serial = text::toInt64(text);
    if (!serial) return std::nullopt;
    // A Local value sets the top bit, so its serial text is negative; the unsigned cast keeps the
    // bits and makes the shift below bring in zeros.
    const auto bits = static_cast<std::uint64_t>(*serial);
    const auto ticks = static_cast<std::int64_t>(bits & ticksMask);
    if (ticks > maxTicks) return std::nullopt;
    // Two bits can also hold 3, which names no Kind; it is read as Local.
    return DateTime(ticks, std::min(static_cast<Kind>(bits >> kindShift), Kind::Local));
}

std::string DateTime::toSerial() const {
    const auto bits = static_cast<std::uint64_t>(inRange(ticks_)) | static_cast<std::uint64_t>(kind_) << kindShift;
    return std::to_string(static_cast<std::int64_t>(bits));
}

std::string DateTime::toString() const {
    const Fields f = fields();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour, f.minute, f.second);
}

DateTime::Fields DateTime::fields() const {
    const chrono::year_month_day day(dayOf(ticks_));
    const auto seconds = static_cast<int>(inRange(ticks_) % ticksPerDay / TimeSpan::ticksPerSecond);
    return {.year = static_cast<int>(day.year()),
            .month = static_cast<int>(static_cast<unsigned>(day.month())),
            .day = static_cast<int>(static_cast<unsigned>(day.day())),
            .hour = seconds / 3600,
            .minute = seconds / 60 % 60,
            .second = seconds % 60};
}

int DateTime::dayOfWeek() const {
    return static_cast<int>(chrono::weekday(dayOf(ticks_)).c_encoding());
}

DateTime DateTime::date() const {
    return {inRange(ticks_) / ticksPerDay * ticksPerDay, kind_};
}

std::int64_t DateTime::unixSeconds() const {
    // Dividing before subtracting rounds dates before 1970 down too, since their ticks still count
    // up from year 1: half a second before 1970 gives -1.
    return ticks_ / TimeSpan::ticksPerSecond - daysBefore1970 * secondsPerDay;
}

}  // namespace solvary
