#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/Owner.h"

namespace solvary {

/// A forked process whose standard output is read line by line. Start it only while no other thread runs.
class ChildProcess {
public:
    /// An exception is printed and gives status 1.
    explicit ChildProcess(const Action& body);
    /// Runs a program, found on the PATH.
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Nothing once its output has ended.
    std::optional<std::string> readLine();
    void kill();
    /// Skips the rest of its output and waits for its end. True for status 0.
    bool succeeded();

private:
    pid_t id = 0;
    std::FILE* output = nullptr;
    std::optional<int> status;
};

}  // namespace solvary
