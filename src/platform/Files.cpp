/*
 * Builds paths below the data and asset folders, and reads, replaces and appends to files. Reads,
 * appends and drafts open through openPlain, which turns away all but regular files. A write fills
 * a draft beside the target, flushes it to disk, renames it over the target and then syncs the
 * folder; in that order an interruption leaves the old file or the new one, not a mixture.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/Http.h"
#include "platform/Text.h"

namespace solvary {

std::string dataPath(std::string_view relative) {
    return fmt::format("{}/{}", Folders::instance().data, relative);
}

std::string assetPath(std::string_view relative) {
    return fmt::format("{}/{}", Folders::instance().assets, relative);
}

namespace files {
namespace {

namespace fs = std::filesystem;

/// Well below the 255 bytes that file systems allow, leaving room for a suffix.
constexpr std::size_t maxNameLength = 180;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

/// The game makes every file of the data folder itself, so a link there is none of its own.
bool isOwn(const std::string& path) {
    // While there is no Folders instance, no path counts as own. The added slash keeps /a/database
    // from matching a data folder /a/data.
    const Folders* folders = Folders::find();
    return folders && path.starts_with(folders->data + "/");
}

/// Opens without waiting on a pipe or a device, and hands on only a plain file.
File openPlain(const std::string& path, int flags, const char* mode) {
    // Without O_NONBLOCK, opening a pipe to read would wait for a writer. O_NOFOLLOW concerns only
    // the last part of the path; links among its folders are still followed.
    flags |= O_CLOEXEC | O_NONBLOCK | (isOwn(path) ? O_NOFOLLOW : 0);
    const int descriptor = ::open(path.c_str(), flags, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return nullptr;
    // Checks the open descriptor, not the path, so that nothing can take the file's place between
    // check and use.
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return nullptr;
    }
    File file(::fdopen(descriptor, mode));
    // Once fdopen succeeds, the stream owns the descriptor and CloseFile closes both.
    if (!file) ::close(descriptor);
    return file;
}

bool writeDurably(const std::string& path, std::string_view bytes) {
    // Whatever stands in the draft's place is no draft of this write.
    std::remove(path.c_str());
    const File file = openPlain(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, "wb");
    // fflush empties the stream's buffer into the kernel before fsync sends it to the disk, so
    // their order matters. Empty content skips fwrite, which would return 0 and look like a
    // failure.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
}

/// A rename lasts only once its folder has reached the disk.
void syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // By now the rename has taken place, so a folder that cannot be opened is no reason to fail
    // the write.
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

bool exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> read(const std::string& path) {
    const File file = openPlain(path, O_RDONLY, "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> block{};
    while (const auto count = std::fread(block.data(), 1, block.size(), file.get())) bytes.append(block.data(), count);
    // fread returns 0 at the end and on an error alike; this keeps a partial read from passing for
    // the whole file.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

void write(const std::string& path, std::string_view bytes) {
    // A bare name such as a.txt has an empty parent path, hence the absolute form.
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);
    // The draft shares the target's folder because rename cannot cross file systems.
    const std::string draft = path + ".part";
    if (!writeDurably(draft, bytes) || std::rename(draft.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        std::remove(draft.c_str());
        throw std::system_error(reason, std::generic_category(), "cannot write " + path);
    }
    syncFolder(folder);
}

std::FILE* openToAppend(const std::string& path) {
    // The caller owns the released stream and must close it.
    return openPlain(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, "a").release();
}

void refuseUnlessPlain(const std::string& path) {
    struct stat status {};
    // lstat looks at a link itself instead of its target. A missing path passes, so the file can
    // still be created.
    if (::lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return;
    const char* kind = S_ISLNK(status.st_mode)    ? "a link"
                       : S_ISDIR(status.st_mode)  ? "a folder"
                       : S_ISFIFO(status.st_mode) ? "a pipe"
                                                  : "a device or socket";
    throw std::runtime_error(fmt::format(
        "{} is {}, not a plain file, and the game neither follows nor opens one in place of its own: move it away",
        path, kind));
}

std::string safeName(std::string_view text) {
    std::string name = urlEncoded(text);
    // Encoded text has two hex digits after each percent sign, so a lone one can only mean the
    // empty text.
    if (name.empty()) return "%";
    // Dots pass urlEncoded unchanged, so "." and ".." would name folders; ".." becomes "%2E.".
    if (name.front() == '.') name.replace(0, 1, "%2E");
    if (name.size() <= maxNameLength) return name;
    // A plus never occurs in encoded text, so a shortened name cannot equal a full one; the
    // fingerprint of the whole text tells apart long texts that begin alike.
    return fmt::format("{}+{:016x}", name.substr(0, maxNameLength), text::fingerprint(text));
}

}  // namespace files
}  // namespace solvary
