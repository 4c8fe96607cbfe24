#pragma once

#include <optional>
#include <string>

#include "platform/engine/Graphic.h"
#include "platform/engine/TextLayout.h"

namespace solvary {

/// Text in the node's rectangle, shrunk to fit it. A label without a size is as big as its text.
class Label : public Graphic {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});

    const std::string& text() const { return text_; }
    /// What a reader sees.
    std::string plainText() const { return style_.richText ? withoutTags(text_) : text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    /// Also takes the style's colour.
    void setStyle(const TextStyle& style);
    void setFontSize(float em);
    void setAlignment(TextAnchor alignment);

    /// From now on the height follows the text, between these limits.
    void setAutoHeight(float least, float most);

    const TextLayout& layout() const;
    /// The room that the text would take unshrunk at that width; 0 for no limit.
    Vec2 preferredSize(float width = 0) const;

    void draw(Painter& painter) const override;

private:
    void forgetLayout();

    std::string text_;
    TextStyle style_;
    float minHeight = 0;
    float maxHeight = 0;
    mutable std::optional<TextLayout> cached;
    mutable Rect cachedBox;
};

}  // namespace solvary
