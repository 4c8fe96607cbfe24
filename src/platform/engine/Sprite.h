#pragma once

#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/Picture.h"

namespace solvary {

/// Names a picture to draw. Cheap to copy and compare. The empty sprite draws as a plain fill.
class Sprite {
public:
    Sprite() = default;
    /// Our own art: "icons/hammer" is assets/art/icons/hammer.svg.
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
    Sprite(PicturePtr picture) : picture_(std::move(picture)) {}

    static constexpr std::string_view flagPrefix = "flag:";
    /// The installed flag of a two-letter country code, 4 by 3.
    static Sprite flag(std::string_view countryCode);

    /// The same art with its `currentColor` painted in that colour.
    Sprite inked(Color ink) const;

    /// Null unless this is art or a flag. Equal names have equal addresses.
    const std::string* name() const { return name_; }
    /// 0xRRGGBB.
    unsigned ink() const { return ink_; }
    const PicturePtr& picture() const { return picture_; }

    explicit operator bool() const { return name_ || picture_; }
    bool operator==(const Sprite&) const = default;

private:
    const std::string* name_ = nullptr;
    unsigned ink_ = 0xFFFFFF;
    PicturePtr picture_;
};

}  // namespace solvary
