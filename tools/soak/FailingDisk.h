#pragma once

namespace solvary::soak {

/// While it lives, SQLite's writes meet a disk without space.
class FailingDisk {
public:
    /// Lets `goodWrites` through and then fails that many.
    FailingDisk(int goodWrites, int badWrites);
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    ~FailingDisk();

    bool hasFailed() const;
};

}  // namespace solvary::soak
