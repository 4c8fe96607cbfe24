/*
 * Builds the parts of a screen by adding nodes to a parent and handing back references to them.
 * Pictures go through one sized image call, and the plump buttons are one class with different
 * icons, inks and texts. The parent holds what is added, so a returned reference is good only as
 * long as that node lives.
 */
#include "foundation/kit/Kit.h"

namespace solvary::kit {
namespace {

constexpr float surfaceCorner = 56;
constexpr float tallestMessage = 980;

/// Refits its dialog when the window changes shape.
class DialogLayer : public Node {
public:
    void onResize() override {
        // The layer is sized before its dialog is made, so a resize can come while there is
        // nothing to fit.
        if (dialog) dialog->fit();
    }

    Dialog* dialog = nullptr;
};

}  // namespace

Dialog& dialog(Node& screen, std::optional<std::string> title, Handler close) {
    auto& layer = screen.add<DialogLayer>();
    layer.fillParent({.bottom = space::banner});
    layer.add<Dimmer>();
    // The dialog gets a frame of its own, added after the dimmer, and is told of it as well as
    // being its child.
    Node& frame = layer.add();
    layer.dialog = &frame.add<Dialog>(frame, std::move(title), std::move(close));
    // The first fit is asked for here; later ones come from the layer's resizes.
    layer.dialog->fit();
    return *layer.dialog;
}

Page& page(Node& screen, std::string title, Handler back) {
    return screen.add<Page>(screen, std::move(title), std::move(back));
}

Stack& row(Node& parent, float gap) {
    return parent.add<Stack>(Stack::Axis::Across, gap);
}

Stack& column(Node& parent, float gap) {
    return parent.add<Stack>(Stack::Axis::Down, gap);
}

Node& area(Node& parent, float height) {
    return parent.addAt({}, {space::dialog, height});
}

Image& image(Node& parent, Sprite sprite, Vec2 position, Vec2 size) {
    return parent.addAt<Image>(position, size, std::move(sprite));
}

Image& icon(Node& parent, Sprite sprite, float side, Vec2 position) {
    return image(parent, std::move(sprite), position, {side, side});
}

Image& sliced(Node& parent, Sprite sprite, float corner, Vec2 position, Vec2 size) {
    Image& made = image(parent, std::move(sprite), position, size);
    made.setSliced(corner);
    return made;
}

Image& well(Node& parent, Vec2 position, Vec2 size) {
    return sliced(parent, "ui/well", surfaceCorner, position, size);
}

Image& card(Node& parent, Vec2 position, Vec2 size, Color ink) {
    return sliced(parent, Sprite("ui/card").inked(ink), surfaceCorner, position, size);
}

Node& halo(Node& parent, float side, Vec2 position, Color color) {
    constexpr float secondsPerTurn = 10;
    // Glow and rays share an empty node, so the halo can be moved or scaled as one while only the
    // rays turn, at 36 degrees a second.
    Node& made = parent.addAt(position, {side, side});
    icon(made, "ui/glow", side).setColor(color.faded(0.55f));
    Image& rays = icon(made, "ui/rays", side);
    rays.setColor(color.faded(0.6f));
    tween::rotateBy(rays, -360, secondsPerTurn).loop();
    return made;
}

Label& label(Node& parent, std::string text, const TextStyle& style, Vec2 position, Vec2 size) {
    return parent.addAt<Label>(position, size, std::move(text), style);
}

Label& message(Node& parent, std::string text, const TextStyle& style) {
    // The width is fixed at that of a dialog and the height starts at 0, to be set from the text
    // by the next call.
    Label& made = label(parent, std::move(text), style.wrapped(), {}, {space::dialog, 0});
    made.setAutoHeight(style.size, tallestMessage);
    return made;
}

TextField& textField(Node& parent, Vec2 size) {
    // The limit is three body sizes, 144: the default height of 120 gives one line of larger text,
    // while 200 gives wrapped body text.
    const bool multiline = size.y > 3 * type::body.size;
    auto& field = well(parent, {}, size).add<TextField>(multiline ? type::body.wrapped() : type::body.sized(54));
    field.fillParent({space::m, space::s, space::m, space::s});
    return field;
}

ExButton& button(Node& parent, std::string text, Handler handler, Color ink, Vec2 size) {
    return parent.addAt<ExButton>({}, size, std::move(handler), std::move(text), ink);
}

ExButton& iconButton(Node& parent, Sprite icon, Handler handler, Color ink, Vec2 size) {
    // Without text the button leaves out the gap beside the icon, which therefore stands in the
    // middle.
    return parent.addAt<ExButton>({}, size, std::move(handler), "", ink, std::move(icon));
}

ExButton& priceButton(Node& parent, Sprite icon, Handler handler, Vec2 size) {
    // The "0" stands until the caller sets the price with `setPrice`.
    return parent.addAt<ExButton>({}, size, std::move(handler), "0", palette::green, std::move(icon), "icons/diamond");
}

ExButton& videoButton(Node& parent, std::string text, Handler handler, Vec2 size) {
    return parent.addAt<ExButton>({}, size, std::move(handler), std::move(text), palette::orange, "icons/video");
}

Button& linkButton(Node& parent, std::string text, Handler handler) {
    auto& made = parent.add<Button>(std::move(handler));
    const Label& words = label(made, std::move(text), type::body.colored(palette::muted));
    // The words are measured once, here. A longer text set on the label later does not widen the
    // area that takes the press.
    made.setSize({words.preferredSize().x + space::l, 84});
    return made;
}

Label& caption(Node& above, std::string text) {
    Label& made = label(above, std::move(text), type::caption, {}, {above.size().x + space::l, 48});
    // The box is 48 high and its middle lies 34 below the edge, which leaves a gap of 10 under the
    // node.
    made.pin(anchor::bottom, {0, -34});
    return made;
}

void shake(Node& node) {
    tween::cancel(node, true);
    tween::moveX(node, node.position().x - 30, 0.5f).ease(Ease::Punch);
}

void pulse(Node& node, float scale, float seconds) {
    tween::cancel(node);
    // A pulse that was cut short leaves the node at some size in between, so the new one starts
    // again from 1.
    node.setScale(1);
    tween::scale(node, scale, seconds).ease(Ease::InOutSine).pingPong();
}

}  // namespace solvary::kit
