#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "platform/desktop/FrameLoop.h"
#include "platform/desktop/WindowPlatform.h"
#include "platform/engine/Stage.h"
#include "platform/local/Later.h"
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
        // The system's own notice: leaving a scene cancels the game's tweens, which may cut its fading short, but not
        // the device's clock, on which it goes in any case.
        constexpr double fadesSeconds = 1.3;
        int notices = 0;
        platform.device.showNotice = toast.guarded([&toast, &notices](const std::string& text) {
            toast.show(text, noticeSeconds);
            later(toast, noticeSeconds + fadesSeconds, [&toast, &notices, shown = ++notices] {
                if (shown == notices) toast.hide();
            });
        });
        FrameLoop(stage(), platform.display, platform.audio).run();
        stage().notifyQuit();
        return EXIT_SUCCESS;
    });
}
