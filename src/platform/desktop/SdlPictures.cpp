/*
 * Turns picture files into pixels and back through SDL_image, and gives out drawn art and
 * photographs of the canvas. Decoding first reads type and size from the leading bytes, and only a
 * PNG or JPEG within the limits goes on to the decoder. `decodeSmall` does this on a worker
 * thread, shrinks the result and answers through the main queue. A picture that comes out empty is
 * handed on as null, while failed encoding throws.
 */
#include "platform/desktop/SdlPictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <optional>

#include "platform/desktop/drawing/Art.h"
#include "platform/desktop/drawing/Pixels.h"

namespace solvary {
namespace {

constexpr std::size_t maxSide = 8192;
// A second limit beside the sides: 8192 x 8192 passes `maxSide` but has four times too many
// pixels, while 8192 x 2048 just fits.
constexpr std::size_t maxPixels = std::size_t{4096} * 4096;
// 33,554,432 bytes, so a size that passes also fits the `int` that SDL takes.
constexpr std::size_t maxFileBytes = 32 << 20;
constexpr int jpegQuality = 90;

/// What a file says of itself, read before the decoder sets memory aside on the strength of it.
struct Header {
    const char* type;
    std::size_t width;
    std::size_t height;
};

/// Reads as 0 beyond the end.
struct Bytes {
    std::string_view data;

    // Without the cast to unsigned, a `char` of 0xFF could widen to a huge number and never equal
    // a marker byte.
    std::size_t operator[](std::size_t at) const { return at < data.size() ? static_cast<std::uint8_t>(data[at]) : 0; }
    // The high byte comes first: 0x01 0x40 reads as 320.
    std::size_t big16(std::size_t at) const { return (*this)[at] << 8 | (*this)[at + 1]; }
    std::size_t big32(std::size_t at) const { return big16(at) << 16 | big16(at + 2); }
};

std::optional<Header> jpegHeader(Bytes bytes) {
    constexpr std::size_t mark = 0xFF, baselineFrame = 0xC0, progressiveFrame = 0xC2, huffmanTable = 0xC4;
    // Starts behind the two bytes that open the file. A segment's length counts itself but not its
    // marker, hence the extra 2: length 16 at offset 2 leads to 20. Beyond the end the bytes read
    // as 0, which ends the loop.
    for (std::size_t at = 2; bytes[at] == mark; at += 2 + bytes.big16(at + 2)) {
        const std::size_t segment = bytes[at + 1];
        if (segment >= baselineFrame && segment <= progressiveFrame) {
            // Marker, length and one byte of sample precision take five bytes; then come height
            // and width, in that order.
            return Header{"JPG", bytes.big16(at + 7), bytes.big16(at + 5)};
        }
        // Only tables, comments and application data may come before the frame.
        if (segment != huffmanTable && (segment < 0xDB || segment == mark)) break;
    }
    return std::nullopt;
}

/// No other format is let in: the GIF decoder, for one, sets gigabytes aside for a spoilt file of a few bytes.
std::optional<Header> headerOf(std::string_view data) {
    const Bytes bytes{data};
    // Eight bytes of signature and four of chunk length put "IHDR" at 12, with width and height
    // right behind it.
    if (data.starts_with("\x89PNG") && data.find("IHDR") == 12) return Header{"PNG", bytes.big32(16), bytes.big32(20)};
    if (data.starts_with("\xFF\xD8")) return jpegHeader(bytes);
    return std::nullopt;
}

PicturePtr sharedUnlessEmpty(Picture picture) {
    return picture.pixels.empty() ? nullptr : std::make_shared<const Picture>(std::move(picture));
}

template <class Save>
std::string encoded(const Picture& picture, Save save) {
    std::string bytes;
    // A stream made by hand that appends to `bytes`. It lives on this stack and has no close
    // function, so `save` must not ask SDL to free it; both encoders pass 0 for that.
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return 0; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    const sdl::Surface surface = pixels::viewOf(picture);
    if (picture.pixels.empty() || save(surface.get(), &stream) != 0) sdl::fail("cannot encode the picture");
    return bytes;
}

}  // namespace

PicturePtr SdlPictures::decode(std::string_view bytes) {
    const auto header = headerOf(bytes);
    // The sides are checked before they are multiplied, so the product stays at or below 8192 *
    // 8192 and cannot overflow.
    if (!header || bytes.size() > maxFileBytes || header->width > maxSide || header->height > maxSide) return nullptr;
    const std::size_t pixelCount = header->width * header->height;
    if (pixelCount == 0 || pixelCount > maxPixels) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return sharedUnlessEmpty(pixels::copyOf(sdl::Surface(IMG_LoadTyped_RW(stream, /*freesrc=*/1, header->type))));
}

void SdlPictures::decodeSmall(std::string bytes, int shorterSide, PictureWork then,
                              std::function<void(PicturePtr)> onDecoded) {
    if (!worker) worker.emplace();
    // The task owns its bytes and callbacks, as it outlives this call. It is `mutable` so that
    // `onDecoded` can be moved on.
    worker->run([this, bytes = std::move(bytes), shorterSide, then = std::move(then),
                 onDecoded = std::move(onDecoded)]() mutable {
        PicturePtr small;
        try {
            // Named in full: during destruction a virtual call would race with the destructor.
            if (const PicturePtr picture = SdlPictures::decode(bytes)) {
                // With a `shorterSide` of 200, 1200 x 800 becomes 300 x 200. A picture already
                // that small is passed on as it is, never enlarged.
                const int shorter = std::min(picture->width, picture->height);
                small = shorter <= shorterSide ? picture
                                               : std::make_shared<const Picture>(
                                                     pixels::shrunk(*picture, picture->width * shorterSide / shorter,
                                                                    picture->height * shorterSide / shorter));
            }
            // `then` runs here on the worker thread, and only for a picture that was decoded.
            if (small && then) small = then(small);
        } catch (const std::exception&) {
            small = nullptr;
        }
        // Posted for failures too, with null, so the caller learns of them.
        MainQueue::instance().post([small, onDecoded = std::move(onDecoded)] { onDecoded(small); });
    });
}

std::string SdlPictures::encodePng(const Picture& picture) {
    return encoded(picture, [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SavePNG_RW(surface, to, 0); });
}

std::string SdlPictures::encodeJpeg(const Picture& picture) {
    return encoded(picture,
                   [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SaveJPG_RW(surface, to, 0, jpegQuality); });
}

PicturePtr SdlPictures::art(std::string_view name, int width, int height) {
    return sharedUnlessEmpty(art::rasterise(name, Color::white().rgb(), width, height));
}

PicturePtr SdlPictures::capture(const Rect& canvasRegion) {
    return sharedUnlessEmpty(camera(canvasRegion));
}

}  // namespace solvary
