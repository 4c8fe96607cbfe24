#pragma once

#include <functional>
#include <optional>

#include "platform/MainQueue.h"
#include "platform/Picture.h"

namespace solvary {

class SdlPictures : public Pictures {
public:
    using Camera = std::function<Picture(const Rect& canvasRegion)>;

    explicit SdlPictures(Camera camera) : camera(std::move(camera)) {}
    /// The worker finishes its pictures while this is whole, as what it makes of them may ask for pictures too.
    ~SdlPictures() override { worker.reset(); }
    SdlPictures(const SdlPictures&) = delete;
    SdlPictures& operator=(const SdlPictures&) = delete;

    PicturePtr decode(std::string_view bytes) override;
    void decodeSmall(std::string bytes, int shorterSide, PictureWork then,
                     std::function<void(PicturePtr)> onDecoded) override;
    std::string encodePng(const Picture& picture) override;
    std::string encodeJpeg(const Picture& picture) override;
    PicturePtr art(std::string_view name, int width, int height) override;
    PicturePtr capture(const Rect& canvasRegion) override;

private:
    Camera camera;
    /// Made at the first picture, as tools that only draw have no main queue. Last, so that it finishes its
    /// pictures before the rest goes.
    std::optional<Worker> worker;
};

}  // namespace solvary
