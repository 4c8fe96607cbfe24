#include "soak/FailingDisk.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/MainQueue.h"
#include "soak/Soak.h"

namespace solvary::soak {
namespace {

// A system call has no place for a context.
std::atomic<int> goodLeft;
std::atomic<int> badLeft;

ssize_t failingWrite(int file, const void* bytes, std::size_t count, off64_t offset) {
    if (goodLeft-- > 0 || badLeft-- <= 0) return ::pwrite64(file, bytes, count, offset);
    // As on a real disk, some of it still fits.
    const ssize_t ignored [[maybe_unused]] = ::pwrite64(file, bytes, count / 2, offset);
    errno = ENOSPC;
    return -1;
}

/// Null restores the system's own.
bool replaceWrite(sqlite3_syscall_ptr replacement) {
    if (auto* queue = MainQueue::find()) queue->waitForWork();
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    return files->xSetSystemCall(files, "pwrite64", replacement) == SQLITE_OK;
}

}  // namespace

FailingDisk::FailingDisk(int goodWrites, int badWrites) {
    require(replaceWrite(reinterpret_cast<sqlite3_syscall_ptr>(failingWrite)), "SQLite's writes cannot be intercepted");
    goodLeft = goodWrites;
    badLeft = badWrites;
}

FailingDisk::~FailingDisk() {
    replaceWrite(nullptr);
}

bool FailingDisk::hasFailed() const {
    return goodLeft < 0;
}

}  // namespace solvary::soak
