#pragma once

#include <string>

#include "platform/engine/Sprite.h"

namespace solvary {

/// The content of one row. A row shows as much of it as it has parts for.
struct ListViewItemDesc {
    std::string rowIndex{};
    /// An address goes before the sprite.
    std::string leftImage1Url{};
    std::string leftImage2Url{};
    std::string leftText1{};
    std::string leftText2{};
    std::string rightText1{};
    std::string notiText{};
    Sprite rightImage1Sprite{};
    Sprite leftImage1Sprite{};
    Sprite leftImage2Sprite{};
    std::string rightBtnText = "Button";
    Color rightBtnColor = Color::hex(0x2CCA90);
    Sprite rightBtnSprite{};
    Sprite backgroundSprite{};
    /// Without one the banner is hidden.
    Sprite leftBannerSprite{};
    Color leftBannerColor = Color::hex(0x975CB6);
    std::string leftBannerText{};
    bool leftImageMaskStatus = false;
    bool notiImageStatus = false;
    /// The row's key, which the list's events carry.
    std::string hiddenField1{};
    std::string hiddenField2{};
};

}  // namespace solvary
