#pragma once

#include "foundation/kit/ExButton.h"

namespace solvary {

/// A square picture button with a tag across its lower edge, for a price, a reward or a word.
class TaggedButton : public kit::ExButton {
public:
    static constexpr Vec2 faceSize{140, 140};

    TaggedButton(Handler handler, Sprite icon, Color ink);

    void setTag(std::string text, bool withDiamond);
    /// Activates it and lets it come up from nothing.
    void fadeIn(float seconds);

    /// The tag belongs to the button.
    bool contains(Vec2 local) const override;

private:
    Image& tag;
    Image& diamond;
    Label& tagText;
};

}  // namespace solvary
