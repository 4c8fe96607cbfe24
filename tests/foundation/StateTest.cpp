/*
 * Checks the process-wide state that the foundation sets up: the version number, the block colours
 * of both looks, and the stored settings.
 */
#include "FoundationTest.h"
#include "foundation/util/Utillites.h"
#include "platform/Preferences.h"

namespace solvary {
namespace {

using StateTest = FoundationTest;

TEST_F(StateTest, EveryCharacterOfTheVersionIsOneDigit) {
    platform->device.description.appVersion = "2.10.1";
    foundation.emplace();
    EXPECT_EQ(globals().AppVersion, "2.1.0.1");
    EXPECT_EQ(globals().AppVersionNumeric, 2101);
}

TEST_F(StateTest, BlockColoursRepeatPerLook) {
    const struct {
        bool newLook;
        int exp;
        unsigned rgb;
    } cases[] = {{true, 18, 0xA93D5A},  {true, 19, 0xEB8030},  {true, 999, 0xED5254},  {true, 1000, 0xFB5470},
                 {false, 24, 0x00C2E9}, {false, 25, 0xF5832E}, {false, 1000, 0x1B82F5}};
    for (const auto& each : cases) {
        uiGlobals().isBlockNewUI = each.newLook;
        EXPECT_EQ(UIGlobals::getBlockColor(each.exp).rgb(), each.rgb) << each.exp;
    }
    uiGlobals().isBlockNewUI = true;
    // These parts times 255 give EB, 80 and 30, the colour of 19 above: the new look starts over
    // after 18 colours, the other one after 24.
    EXPECT_EQ(UIGlobals::getBlockColor(1), (Color{0.922f, 0.502f, 0.188f, 1}));
}

TEST_F(StateTest, LoadingTheSettingsStoresOnlyWhatIsMissing) {
    prefs().setInt("vibrate", 2);
    Utillites::loadSettings();
    EXPECT_TRUE(globals().gameSettings.sounds);
    EXPECT_FALSE(globals().gameSettings.vibrate);
    const std::pair<const char*, int> stored[] = {{"music", 0}, {"sounds", 1}, {"vibrate", 2}, {"themeId", 701}};
    // The fallback of -1 makes a missing key fail, and the 2 stored beforehand must survive
    // although it reads as off.
    for (const auto& [key, value] : stored) EXPECT_EQ(prefs().getInt(key, -1), value) << key;
}

}  // namespace
}  // namespace solvary
