/*
 * Turns the command line into RunOptions, starts one Driver with them and feeds it standard input
 * line by line until the input ends or the game asks to quit.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

#include "drive/Driver.h"
#include "platform/Text.h"

int main(int argc, char** argv) {
    using namespace solvary;

    CLI::App commandLine("Plays Solvary without a window: a command per line in, a line of JSON out.", "solvary-drive");
    RunOptions options;
    options.addTo(commandLine);
    // In a CLI11 check a returned text is the error, and an empty one means the value is accepted.
    commandLine.get_option("--data")->required()->check(
        [](const std::string& folder) { return folder.empty() ? "the folder's name is empty" : ""; });
    const auto* seed = commandLine.add_option("--seed", options.seed, "By default made from the data folder's name");
    const auto setNow = [&options](const std::string& text) {
        const auto now = DateTime::parse(text);
        if (!now) throw CLI::ValidationError("--now", "expected a time such as \"2026-03-02 10:00:00\"");
        options.now = *now;
    };
    commandLine.add_option_function<std::string>("--now", setNow, "The clock at the start")->type_name("TIME");

    return runProgram(commandLine, argc, argv, [&] {
        // With these signals ignored, a write to a closed pipe or past the file size limit fails
        // with an error instead of killing the process.
        for (const int failedWrite : {SIGPIPE, SIGXFSZ}) std::signal(failedWrite, SIG_IGN);
        // Two installs that share a cloud must not draw the same ids.
        if (seed->empty()) options.seed = text::fingerprint(options.dataFolder);

        Driver driver(options);
        // quitAsked is tested first, so after a quit the loop does not wait for another line.
        for (std::string line; !driver.platform.device.quitAsked && std::getline(std::cin, line);) {
            // Bytes that are not UTF-8 are replaced, since dump() would otherwise throw on them.
            // endl flushes, so a program waiting for the answer gets it at once.
            std::cout << driver.run(line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        }
        return EXIT_SUCCESS;
    });
}
