/*
 * Builds one shop row's widgets on a card, with empty pictures and texts, and stores pointers to
 * them in members that this class does not declare itself.
 */
#include "meta/shop/ShopRow.h"

#include "foundation/kit/Kit.h"

namespace solvary {

void ShopRow::onCreate() {
    using namespace kit;
    // The card is 250 high, 30 less than the row's 280, which leaves a margin inside the row.
    Node& face = card(*this, {0, -12}, {980, height - 30});
    leftImage = &well(face, {-365, 2}, {190, 190}).addAt<PlayerPicture>({}, {140, 140});
    rightImage = &icon(face, {}, 96, {-185, 34});
    leftText1 = &label(face, "", type::display.sized(96).aligned(TextAnchor::MiddleLeft), {5, 36}, {250, 110});
    leftText2 = &label(face, "", type::caption.sized(44).aligned(TextAnchor::MiddleLeft), {-50, -56}, {360, 60});

    ExButton& watch = iconButton(face, "icons/video", {}, palette::orange, {270, 150});
    watch.setPosition({315, 2});
    rightButton = &watch;
    rightBtnImage = &watch.icon();

    leftBannerImage = &sliced(face, {}, 30, {-390, 116}, {170, 60});
    leftBannerImage->setRotation(6);
    leftBannerText = &label(*leftBannerImage, "", type::body.sized(42));
}

}  // namespace solvary
