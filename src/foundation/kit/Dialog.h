#pragma once

#include <optional>

#include "foundation/kit/ExButton.h"
#include "foundation/kit/Stack.h"

namespace solvary::kit {

/// Darkens the whole canvas and stops every finger. It fades in as its screen pops up instead of growing with it.
class Dimmer : public Graphic {
public:
    Dimmer();

    bool contains(Vec2) const override { return true; }
    void draw(Painter& painter) const override;
};

/// The inside of a dialog: what is added stands in a column, and the panel round it grows to fit.
/// The panel is scaled down on tall screens, and further if it would reach the banner.
class Dialog : public Stack {
public:
    /// Builds the panel in `frame`, which must be this node's parent. Without a title the panel has no band.
    Dialog(Node& frame, std::optional<std::string> title, Handler close);

    /// The whole panel, to move, shake, hide or photograph.
    Node& frame() { return frame_; }
    Label& title() { return *title_; }
    ExButton& closeButton() { return *close_; }
    void setBandInk(Color ink);
    void setWinter(bool winter) { snow->setActive(winter); }
    /// The panel is then scaled down only to clear the banner.
    void keepSizeOnTallScreens();
    /// Grows the panel from nothing.
    void popIn(float seconds = 0.464f, float delay = 0);

    void onResize() override { fit(); }
    void fit();

private:
    Node& frame_;
    Image* band;
    Image* snow;
    Label* title_;
    ExButton* close_;
    /// What the band takes off the top of the panel: nothing when there is no title.
    const float bandRoom;
    float fittedScale = 0;
    bool shrinksOnTallScreens = true;
};

/// (16 / 9) / (height / width), and never above 1.
float tallScreenScale();

}  // namespace solvary::kit
