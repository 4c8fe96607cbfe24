#pragma once

#include "foundation/kit/ExButton.h"

namespace solvary::kit {

/// The game's background. It fills its parent, hides what lies behind it and stops fingers.
class Backdrop : public Node {
public:
    Backdrop();

    void draw(Painter& painter) const override;
};

/// The inside of a full screen: the area between its title bar and the banner.
class Page : public Node {
public:
    static constexpr float barHeight = 190;

    /// Builds the backdrop and the bar in `screen`, which must be this node's parent.
    Page(Node& screen, std::string title, Handler back);

    /// Its right end is free for a counter or a button.
    Node& bar() { return *bar_; }
    Label& title() { return *title_; }

private:
    Node* bar_;
    Label* title_;
};

}  // namespace solvary::kit
