/*
 * Starts the state that the screens share and turns a block's exponent into its colour. The look
 * chosen in isBlockNewUI decides which palette is used, and the exponent picks the entry, wrapping
 * round at the end.
 */
#include "foundation/state/UIGlobals.h"

#include <algorithm>
#include <cmath>

#include "foundation/state/Constants.h"
#include "platform/AppSettings.h"
#include "platform/Clock.h"

namespace solvary {
namespace {

constexpr std::array newColorsList_A{0xF5832E, 0x3952CB, 0xDC0179, 0x711498, 0x0B882C, 0x6A2F2E, 0x048ABF, 0xEB4746,
                                     0x957CBF, 0xE19F00, 0xC73FCF, 0x890D55, 0x79BA04, 0x06B07F, 0x0B5C91, 0x1B82F5,
                                     0x6D4D37, 0x7678ED, 0xB70B01, 0x691EE4, 0x5EB555, 0xD17AF6, 0x007F82, 0x00C2E9};
constexpr std::array newColorsList_B{0xEB8030, 0x7E46D9, 0xE45887, 0x1B97D1, 0x0D8081, 0xA4A854,
                                     0xB5776D, 0xC04BD2, 0xED5254, 0x7D9AAA, 0x17A17A, 0x2D9CF0,
                                     0xA65486, 0x7ABA06, 0xC774E8, 0x0080A2, 0x56754E, 0xA93D5A};
constexpr Color infinityColor = Color::hex(0xFB5470);

// The palettes hold each channel to three decimals.
Color paletteColor(unsigned rgb) {
    const Color exact = Color::hex(rgb);
    // The hex byte 0xF5 is 245/255 = 0.96078, which is held as 0.961.
    const auto held = [](float channel) { return std::round(channel * 1000) / 1000; };
    return {held(exact.r), held(exact.g), held(exact.b), 1};
}

}  // namespace

UIGlobals::UIGlobals() : sceneLoadTime(now()), developerIds(AppSettings::instance().list("developer.ids")) {}

Color UIGlobals::getBlockColor(int exp) {
    const auto from = [exp](const auto& palette) {
        // Exponents start at 1, so 1 takes entry 0 and, in the old look, 25 takes entry 0 again
        // (24 % 24). Raising lower values to 1 keeps a negative number out of the unsigned
        // remainder, where it would pick an unrelated entry.
        return paletteColor(palette[(std::max(exp, 1) - 1) % palette.size()]);
    };
    if (!instance().isBlockNewUI) return from(newColorsList_A);
    // Only the new look has a colour for infinity; in the old one exponent 1000 wraps like any
    // other, to entry 15 (999 % 24).
    return exp >= Constants::infinityExp ? infinityColor : from(newColorsList_B);
}

}  // namespace solvary
