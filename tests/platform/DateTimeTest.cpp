/*
 * Checks how dates are parsed, stored as a serial number and calculated with. Input that cannot be
 * read gives an empty result, not an exception or a nearby date.
 */
#include <gtest/gtest.h>

#include "platform/DateTime.h"

namespace solvary {
namespace {

TEST(DateTime, ParsesWhatItKnowsAndRefusesTheRest) {
    // A zone offset is converted to UTC: 01:00 at +02:30 is 22:30 on the day before. Fractions of
    // a second are read and dropped from the text, however many digits they have. February 29
    // passes in 2024 and not in 2026.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-02", "2026-03-02 00:00:00"},
        {" 2024-02-29 23:59:59 ", "2024-02-29 23:59:59"},
        {"2026-03-02T10:00:00.1234567890Z", "2026-03-02 10:00:00"},
        {"2026-03-02T01:00:00+02:30", "2026-03-01 22:30:00"},
        {"0001-01-01 00:00:00", "0001-01-01 00:00:00"},
        {"2026-02-29", "refused"},
        {"2026-03-02 24:00:00", "refused"},
        {"2026-03-02 10:00:00 and more", "refused"},
        {"0000-01-01", "refused"},
        {"", "refused"},
    };
    for (const auto& [text, expected] : cases) {
        const auto date = DateTime::parse(text);
        EXPECT_EQ(date ? date->toString() : "refused", expected) << text;
    }
}

TEST(DateTime, SerialValueHoldsTicksAndKind) {
    using Kind = DateTime::Kind;
    // The lower 62 bits count ticks of 100 ns since year 1 and the top two hold the kind. Utc adds
    // 2^62 to the 621355968000000000 ticks of 1970; Local sets the sign bit, hence the negative
    // number.
    const std::pair<DateTime, const char*> cases[] = {
        {DateTime(), "0"},
        {DateTime::of({1970}), "621355968000000000"},
        {DateTime::of({1970}, Kind::Utc), "5233041986427387904"},
        {DateTime::of({1970}, Kind::Local), "-8602016068854775808"},
    };
    for (const auto& [date, serial] : cases) {
        EXPECT_EQ(date.toSerial(), serial);
        EXPECT_EQ(DateTime::fromSerial(serial), date);
        EXPECT_EQ(DateTime::fromSerial(serial)->kind(), date.kind());
    }
    // The third is 2^62 - 1, more ticks than year 9999 reaches; the last does not fit into 64
    // bits.
    for (const char* bad : {"", "soon", "4611686018427387903", "99999999999999999999"}) {
        EXPECT_FALSE(DateTime::fromSerial(bad)) << bad;
    }
}

TEST(DateTime, KnowsTheCalendar) {
    const DateTime monday = DateTime::of({2026, 3, 2, 10, 30, 5});
    EXPECT_EQ(monday.dayOfWeek(), 1);
    EXPECT_EQ(monday.unixSeconds(), 1'772'447'405);
    EXPECT_EQ((monday.date() - TimeSpan::days(2)).toString(), "2026-02-28 00:00:00");
    // Going back before the first day stops at zero instead of wrapping around.
    EXPECT_EQ((DateTime() - TimeSpan::days(1)).toSerial(), "0");
}

}  // namespace
}  // namespace solvary
