/*
 * Checks what the desktop passes on to the system: which links may be opened, what happens when a
 * link is empty, and how a country is read from the locale.
 */
#include <gtest/gtest.h>

#include "platform/desktop/DesktopDevice.h"
#include "support/PlatformTest.h"

namespace solvary {
namespace {

TEST(DesktopDevice, OpensOnlyWebAndMailLinks) {
    for (const char* url : {"https://example.org/a?b=c", "HTTP://example.org", "mailto:a@example.org"}) {
        EXPECT_TRUE(isWebOrMailLink(url)) << url;
    }
    // "--help" would be taken as an option by a program that is given the link, and a file path
    // would open something local. The scheme is compared without regard to case, as the accepted
    // list shows.
    for (const char* url : {"", "http", "file:///etc/passwd", "--help", "/bin/sh", "https://a\nb"}) {
        EXPECT_FALSE(isWebOrMailLink(url)) << url;
    }
}

using DesktopDeviceTest = PlatformTest;

TEST_F(DesktopDeviceTest, SaysSoWhenALinkHasNoAddress) {
    DesktopDevice desktop;
    testing::MockFunction<void(const std::string&)> notice;
    desktop.showNotice = notice.AsStdFunction();
    // One notice for each of the two calls below; the expectation has to stand before them.
    EXPECT_CALL(notice, Call(testing::HasSubstr("not available"))).Times(2);
    desktop.openUrl("");
    desktop.share({.title = "A link that is not set"});
}

TEST(DesktopDevice, FindsTheCountryOfALocale) {
    EXPECT_EQ(countryOfLocale("de_AT.UTF-8"), "AT");
    EXPECT_EQ(countryOfLocale("ca_ES@valencia"), "ES");
    // "es_419" names a region by number, which is not a country code, so the result is empty as
    // for a locale without any region.
    for (const char* locale : {"", "C", "C.UTF-8", "es_419"}) EXPECT_EQ(countryOfLocale(locale), "") << locale;
}

}  // namespace
}  // namespace solvary
