#pragma once

#include <algorithm>

#include "foundation/kit/Kit.h"
#include "platform/Text.h"

namespace solvary {

/// The red bubble on a menu entry, in one of three widths by the length of its text.
class NotiSpriteChanger : public Image {
public:
    explicit NotiSpriteChanger(const std::string& str)
        : Image("ui/round", kit::palette::red), label(&kit::label(*this, "", kit::type::body.sized(38))) {
        setSliced(height / 2);
        label->fillParent(Insets::all(4));
        updateText(str);
    }

    void updateText(const std::string& str) {
        const auto extraCharacters = std::clamp<std::size_t>(text::utf16Length(str), 2, 4) - 2;
        setSize({height + 20 * static_cast<float>(extraCharacters), height});
        label->setText(str);
    }

private:
    static constexpr float height = 56;

    Label* label;
};

}  // namespace solvary
