/*
 * Binds the shared options to the fields of LaunchOptions, and runs a program so that parsing and
 * running report their failures in the same way.
 */
#include "platform/desktop/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <iostream>

#include "platform/Text.h"

namespace solvary {

// The options keep references to the fields, so this object must stay in place until parsing is
// over.
void LaunchOptions::addTo(CLI::App& commandLine) {
    commandLine.add_option("--data", dataFolder, "The data folder")->type_name("DIR");
    commandLine.add_option("--settings", settingsFile, "JSON laid over the default settings")->type_name("FILE");
    commandLine.add_option("--cloud", cloud, "A shared document file, or the hosted backend")->type_name("PATH|URL");
    const auto setSize = [this](const std::string& text) {
        size = Viewport::parse(text);
        if (!size) throw CLI::ValidationError("--size", "expected a size such as 540x960");
    };
    commandLine.add_option_function<std::string>("--size", setSize, "The window in pixels")->type_name("WxH");
}

int runProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& program) {
    try {
        commandLine.parse(argc, argv);
        return program();
    } catch (const CLI::Success& helpOrVersion) {
        return commandLine.exit(helpOrVersion);
    } catch (const std::exception& error) {
        // Line breaks become spaces to keep the report on one line.
        std::cerr << commandLine.get_name() << ": " << text::replaced(error.what(), "\n", " ") << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace solvary
