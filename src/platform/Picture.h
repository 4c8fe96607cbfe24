#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Singleton.h"

namespace solvary {

/// RGBA with straight alpha, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

using PicturePtr = std::shared_ptr<const Picture>;
/// What is made of a decoded picture on the worker thread that decoded it.
using PictureWork = std::function<PicturePtr(const PicturePtr&)>;

class Pictures : public Singleton<Pictures> {
public:
    virtual ~Pictures() = default;

    /// PNG or JPEG; null for anything undecodable or huge.
    virtual PicturePtr decode(std::string_view bytes) = 0;
    /// The same on a worker thread, shrunk until its shorter side is at most that long, then handed to `then` there
    /// when it is given, so that neither a large picture nor what is made of it holds up a frame. Answers on the main
    /// thread, in a later frame, with what `then` made; null for what `decode` refuses.
    virtual void decodeSmall(std::string bytes, int shorterSide, PictureWork then,
                             std::function<void(PicturePtr)> onDecoded) = 0;
    virtual std::string encodePng(const Picture& picture) = 0;
    virtual std::string encodeJpeg(const Picture& picture) = 0;
    /// One of our own pictures ("ui/promo") at that size in pixels; null when there is none.
    virtual PicturePtr art(std::string_view name, int width, int height) = 0;
    /// What a region of the canvas shows at this moment.
    virtual PicturePtr capture(const Rect& canvasRegion) = 0;
};

}  // namespace solvary
