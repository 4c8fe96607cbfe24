#pragma once

#include <functional>

#include "platform/Picture.h"

namespace solvary {

class SdlPictures : public Pictures {
public:
    using Camera = std::function<Picture(const Rect& canvasRegion)>;

    explicit SdlPictures(Camera camera) : camera(std::move(camera)) {}

    PicturePtr decode(std::string_view bytes) override;
    std::string encodePng(const Picture& picture) override;
    std::string encodeJpeg(const Picture& picture) override;
    PicturePtr art(std::string_view name, int width, int height) override;
    PicturePtr capture(const Rect& canvasRegion) override;

private:
    Camera camera;
};

}  // namespace solvary
