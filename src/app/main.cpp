#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "platform/desktop/FrameLoop.h"
#include "platform/desktop/WindowPlatform.h"
#include "platform/engine/Stage.h"
#include "shell/dialogs/Notification2.h"

int main(int argc, char** argv) {
    using namespace solvary;
    constexpr float noticeSeconds = 4;
    // Low on the screen, under the dialog whose button led here and above the banner.
    constexpr float noticeY = -690;

    CLI::App commandLine("Solvary, a hex number-merge puzzle.", "solvary");
    commandLine.set_version_flag("--version", DeviceInfo().appVersion);
    LaunchOptions options;
    options.addTo(commandLine);

    return runProgram(commandLine, argc, argv, [&options] {
        FrameLoop::catchSignals();
        WindowPlatform platform(options);
        const Application application(platform.display.viewport().pixels(), options.cloud);
        auto& toast = stage().overlay().add<Notification2>();
        toast.setY(noticeY);
        platform.device.showNotice =
            toast.guarded([&toast](const std::string& text) { toast.show(text, noticeSeconds); });
        FrameLoop(stage(), platform.display, platform.audio).run();
        stage().notifyQuit();
        return EXIT_SUCCESS;
    });
}
