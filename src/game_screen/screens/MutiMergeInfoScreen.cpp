/*
 * Builds a fixed picture of five blocks turning into diamonds, with a line of explanation and an
 * OK button; opening it just plays a brief entrance.
 */
#include "game_screen/screens/MutiMergeInfoScreen.h"

#include "foundation/kit/Entrance.h"
#include "foundation/widgets/BlockDummy.h"
#include "game_screen/screens/parts/Showcase.h"

namespace solvary {

void MutiMergeInfoScreen::build() {
    // About 125.7, a little less than the side. Rows lie 0.866 pitches apart and are shifted by
    // half a pitch, which puts neighbouring centres one pitch apart, as in a honeycomb.
    constexpr float side = 132, pitch = side / 1.05f;
    // A honeycomb of three over two, in pitches.
    constexpr Vec2 cluster[] = {{-1, 0.433f}, {0, 0.433f}, {1, 0.433f}, {-0.5f, -0.433f}, {0.5f, -0.433f}};

    panel = &kit::dialog(*this, "MULTI MERGE");
    Node& window = panel->add<Showcase>(340).window();
    for (const Vec2 place : cluster) window.add<BlockDummy>(side, 3).setPosition(place * pitch - Vec2{160, 0});
    kit::icon(window, "icons/forward", 72, {84, 0});
    kit::halo(window, 340, {240, 0}, kit::palette::cyan);
    kit::icon(window, "icons/diamonds", 200, {240, 0});

    // The number comes from the picture, so adding a block to the cluster also changes the rule as
    // told.
    kit::message(*panel, fmt::format("Merge {} or more Blocks in one move to gain Free Diamonds.", std::size(cluster)));
    kit::button(*panel, "OK", HANDLER(OnBtnBack));
}

void MutiMergeInfoScreen::onOpen() {
    entrance::brief(*this, *panel);
}

}  // namespace solvary
