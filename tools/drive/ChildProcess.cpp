/*
 * Forks a child whose stdout the parent reads line by line through a pipe. A command is run by the
 * same fork, with `execvp` in its body. `succeeded` reads what is left, waits for the end and
 * keeps the status; the destructor kills the child first, so that it does not wait for one that
 * runs on.
 */
#include "drive/ChildProcess.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <system_error>

namespace solvary {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

[[noreturn]] void become(std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    ::execvp(arguments[0], arguments.data());
    fail("cannot run " + command[0]);
}

}  // namespace

ChildProcess::ChildProcess(const Action& body) {
    std::array<int, 2> pipe{};
    // Text still buffered would be copied by the fork and could be printed twice.
    std::fflush(nullptr);
    if (::pipe(pipe.data()) != 0 || (id = ::fork()) < 0) fail("cannot start a process");
    if (id != 0) {
        ::close(pipe[1]);
        output = ::fdopen(pipe[0], "r");
        return;
    }
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::dup2(pipe[1], STDOUT_FILENO);
    // The parent sees the end of the output only once the write ends are closed, so the child
    // keeps none but its stdout.
    for (const int end : pipe) ::close(end);
    int result = EXIT_SUCCESS;
    try {
        body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        result = EXIT_FAILURE;
    }
    // Not a return: the objects on the stack are the parent's to clean up.
    std::exit(result);
}

ChildProcess::ChildProcess(std::vector<std::string> command) : ChildProcess([&command] { become(command); }) {}

ChildProcess::~ChildProcess() {
    kill();
    succeeded();
    std::fclose(output);
}

std::optional<std::string> ChildProcess::readLine() {
    std::string line;
    for (int c = std::fgetc(output); c != EOF; c = std::fgetc(output)) {
        if (c == '\n') return line;
        line += static_cast<char>(c);
    }
    return std::nullopt;
}

void ChildProcess::kill() {
    // Once the child has been waited for, its id may belong to another process.
    if (!status) ::kill(id, SIGKILL);
}

bool ChildProcess::succeeded() {
    while (readLine()) {
    }
    // The -1 stands as a failure if the wait fails, and a set status keeps later calls from
    // waiting again.
    if (!status) ::waitpid(id, &status.emplace(-1), 0);
    return *status == 0;
}

}  // namespace solvary
