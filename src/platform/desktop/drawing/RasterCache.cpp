#include "platform/desktop/drawing/RasterCache.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/Text.h"
#include "platform/desktop/drawing/Pixels.h"

namespace solvary {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view magic = "SOLVRST2";
/// Beyond this the folder is emptied at the next start, rather than tracking what was used when.
constexpr std::uintmax_t mostBytes = 64 << 20;
constexpr int largestSide = 8192;

/// The boxes are those of the padded picture, which follows.
struct Header {
    char magic[8];
    std::uint32_t width;
    std::uint32_t height;
    SDL_Rect opaque;
    SDL_Rect inked;
    SDL_Rect clear;
};

/// A box empty both ways says that there is none; written so that no sum can overflow.
bool isWithin(const SDL_Rect& box, int width, int height) {
    if (box.w <= 0 && box.h <= 0) return true;
    return box.w > 0 && box.h > 0 && box.x >= 0 && box.y >= 0 && box.x <= width && box.y <= height &&
           box.w <= width - box.x && box.h <= height - box.y;
}

/// Two threads of one process may keep the same raster at once.
std::atomic<unsigned> drafts{0};

struct Closer {
    int descriptor;
    ~Closer() { ::close(descriptor); }
};

bool readWhole(int descriptor, void* into, std::size_t size) {
    auto* at = static_cast<char*>(into);
    while (size > 0) {
        const ssize_t count = ::read(descriptor, at, size);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        at += count;
        size -= static_cast<std::size_t>(count);
    }
    return true;
}

void emptyIfOverfull(const std::string& folder) {
    std::error_code error;
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(folder, error)) bytes += entry.file_size(error);
    if (bytes <= mostBytes) return;
    for (const auto& entry : fs::directory_iterator(folder, error)) fs::remove(entry.path(), error);
}

}  // namespace

RasterCache::RasterCache(std::string folder) : folder(std::move(folder)) {
    if (this->folder.empty()) return;
    std::error_code error;
    fs::create_directories(this->folder, error);
    if (error) {
        this->folder.clear();
        return;
    }
    emptyIfOverfull(this->folder);
}

std::string RasterCache::defaultFolder() {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome && *cacheHome == '/') return fs::path(cacheHome) / "solvary/art";
    const char* home = std::getenv("HOME");
    return home && *home == '/' ? fs::path(home) / ".cache/solvary/art" : "";
}

std::string RasterCache::pathOf(std::string_view source, unsigned ink, int width, int height,
                                bool premultiplied) const {
    return fmt::format("{}/{:016x}-{:06x}-{}x{}{}", folder, text::fingerprint(source), ink, width, height,
                       premultiplied ? "-p" : "");
}

std::optional<pixels::Prepared> RasterCache::find(std::string_view source, unsigned ink, int width, int height,
                                                  bool premultiplied) const {
    if (folder.empty() || width <= 0 || height <= 0 || width > largestSide || height > largestSide) return std::nullopt;
    const int paddedWidth = width + 2;
    const int paddedHeight = height + 2;
    const std::size_t size = std::size_t(paddedWidth) * std::size_t(paddedHeight) * pixels::channels;
    // Read straight into the picture: the first frame reads many rasters, and each copy of one would cost its time
    // again in fresh memory.
    const int descriptor =
        ::open(pathOf(source, ink, width, height, premultiplied).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return std::nullopt;
    const Closer closer{descriptor};
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) != sizeof(Header) + size) {
        return std::nullopt;
    }
    Header header{};
    if (!readWhole(descriptor, &header, sizeof header) ||
        std::string_view(header.magic, sizeof header.magic) != magic ||
        header.width != static_cast<std::uint32_t>(width) || header.height != static_cast<std::uint32_t>(height)) {
        return std::nullopt;
    }
    // A box beyond its picture would have the renderer take the art as opaque, clear or inked where it is not.
    for (const SDL_Rect& box : {header.opaque, header.inked, header.clear}) {
        if (!isWithin(box, paddedWidth, paddedHeight)) return std::nullopt;
    }
    pixels::Prepared raster{
        {paddedWidth, paddedHeight, std::vector<std::uint8_t>(size)}, header.opaque, header.inked, header.clear};
    if (!readWhole(descriptor, raster.padded.pixels.data(), size)) return std::nullopt;
    return raster;
}

void RasterCache::keep(std::string_view source, unsigned ink, bool premultiplied,
                       const pixels::Prepared& raster) const {
    const Picture& picture = raster.padded;
    const std::size_t size = std::size_t(picture.width) * std::size_t(picture.height) * pixels::channels;
    if (folder.empty() || picture.width < 3 || picture.height < 3 || picture.pixels.size() != size) return;
    const int width = picture.width - 2;
    const int height = picture.height - 2;
    Header header{
        {},          static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), raster.opaque, raster.inked,
        raster.clear};
    std::memcpy(header.magic, magic.data(), sizeof header.magic);

    // Written aside and renamed, so that a reader never meets half a file.
    const std::string path = pathOf(source, ink, width, height, premultiplied);
    const std::string draft = fmt::format("{}.{}.{}.part", path, ::getpid(), drafts++);
    {
        std::ofstream out(draft, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(picture.pixels.data()), static_cast<std::streamsize>(size));
        if (!out) {
            out.close();
            std::remove(draft.c_str());
            return;
        }
    }
    if (std::rename(draft.c_str(), path.c_str()) != 0) std::remove(draft.c_str());
}

}  // namespace solvary
