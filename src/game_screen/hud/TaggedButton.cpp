/*
 * Lays a rounded tag over the lower edge of an icon button and widens the touch area to match. The
 * constructor builds the tag with its rim, and setTag() can then change its words and its diamond.
 */
#include "game_screen/hud/TaggedButton.h"

#include "foundation/kit/Kit.h"

namespace solvary {
namespace {

constexpr Vec2 tagSize{132, 50};
constexpr float diamondRoom = 36;

}  // namespace

TaggedButton::TaggedButton(Handler handler, Sprite icon, Color ink)
    : ExButton(std::move(handler), "", ink),
      tag(kit::sliced(*this, "ui/round", tagSize.y / 2, {0, -faceSize.y / 2 - 2}, tagSize)),
      diamond(kit::icon(tag, "icons/diamond", 44, {-tagSize.x / 2 + 26, 0})),
      tagText(kit::label(tag, "", kit::type::body.sized(38))) {
    setSize(faceSize);
    kit::icon(content(), std::move(icon), 96, {0, 5});
    tag.setColor(kit::palette::ink);
    auto& rim = kit::sliced(tag, "ui/ring", tagSize.y / 2, {}, tagSize);
    rim.setColor(lerp(ink, Color::white(), 0.25f));
    rim.sendToBack();
}

void TaggedButton::setTag(std::string text, bool withDiamond) {
    diamond.setActive(withDiamond);
    // The text is centred in what the diamond leaves free: the left inset grows by 36 when it
    // shows.
    tagText.fillParent({.left = kit::space::xs + (withDiamond ? diamondRoom : 0), .right = kit::space::xs});
    tagText.setText(std::move(text));
}

void TaggedButton::fadeIn(float seconds) {
    setActive(true);
    setAlpha(0);
    tween::alpha(*this, 1, seconds);
}

bool TaggedButton::contains(Vec2 local) const {
    // The tag's centre lies at y -72 and its lower edge at -97, which is 27 below the face. The
    // point is made relative to the tag before it is tested.
    return ExButton::contains(local) || tag.contains(local - tag.position());
}

}  // namespace solvary
