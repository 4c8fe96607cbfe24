/*
 * Builds the shared pieces in layers: a tag is a caption on a plate. Each function returns the
 * node it made, so that callers can adjust it further.
 */
#include "platform/local/PlaceholderLook.h"

namespace solvary {

namespace placeholder {

Image& plate(Node& parent, Vec2 position, Vec2 size, Color color, float corner) {
    auto& image = parent.addAt<Image>(position, size, "ui/round", color);
    image.setSliced(corner);
    return image;
}

Label& caption(Node& parent, Vec2 position, Vec2 size, std::string words, float em, Color color) {
    return parent.addAt<Label>(position, size, std::move(words),
                               TextStyle{}.sized(em).colored(color).wrapped().plain());
}

Node& tag(Node& parent, Vec2 position, Vec2 size, std::string words) {
    // Half the height as corner gives round ends: a tag 56 high gets corners of 28 and text of
    // about 32.
    auto& pill = plate(parent, position, size, amber, size.y / 2);
    caption(pill, {}, {size.x - size.y / 2, size.y}, std::move(words), size.y * 0.58f, ink);
    return pill;
}

}  // namespace placeholder

}  // namespace solvary
