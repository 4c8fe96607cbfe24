/*
 * Simulates push messaging on the device. The permission comes from the scripted answer, else from
 * the remembered decision, else from a sheet whose answer is written to a file. Messages arrive
 * only through `deliver` and go to the latest subscriber.
 */
#include "platform/local/LocalPush.h"

#include <fmt/format.h>

#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/local/Later.h"
#include "platform/local/Sheet.h"

namespace solvary {
namespace {

constexpr const char* decisionFile = "notification_permission";
constexpr const char* allowedMark = "allowed";

}  // namespace

void LocalPush::requestPermission(std::function<void(bool allowed)> onDecided) {
    later(*this, [this, onDecided] {
        // Not written to the file, so clearing the script brings the remembered decision back.
        if (scriptedAnswer) return onDecided(*scriptedAnswer);
        // Any content but the mark means denied, even an empty file. Only when nothing can be read
        // does the sheet appear.
        if (const auto decision = files::read(dataPath(decisionFile))) return onDecided(*decision == allowedMark);
        ask(onDecided);
    });
}

void LocalPush::ask(const std::function<void(bool)>& onDecided) {
    const auto answer = [&](bool allowed) {
        return guarded([onDecided, allowed](const std::string&) {
            onDecided(allowed);
            files::write(dataPath(decisionFile), allowed ? allowedMark : "denied");
        });
    };
    Sheet::open({
        .icon = "icons/bell",
        .title = "Allow notifications?",
        .message = "On a phone, the system would ask you here. This build never sends any.",
        .choices = {{"sheetDeny", "Don't allow", answer(false)}, {"sheetAllow", "Allow", answer(true)}},
    });
}

void LocalPush::subscribe(TextCallback onToken, TextCallback onMessage) {
    messageListener = std::move(onMessage);
    // The token depends on the device's id alone, so subscribing again yields the same one.
    later(*this,
          [onToken] { onToken(fmt::format("local-{:016x}", text::fingerprint("push" + device().info().uniqueId))); });
}

void LocalPush::deliver(const std::string& sender) {
    later(*this, [this, sender] {
        ++shownNotifications;
        // A message counts as shown even before `subscribe`; calling the empty listener would
        // throw.
        if (messageListener) messageListener(sender);
    });
}

}  // namespace solvary
