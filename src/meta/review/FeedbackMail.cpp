/*
 * Builds a mailto link whose subject carries the app version, the user id and a platform code.
 */
#include "meta/review/FeedbackMail.h"

#include <fmt/core.h>

#include "foundation/state/Globals.h"
#include "platform/AppSettings.h"
#include "platform/Device.h"
#include "platform/Http.h"

namespace solvary {

std::string feedbackMailLink(const std::string& feedback) {
    const std::string address = setting("links.supportMail");
    // Every system other than Android gets 200.
    const int platformCode = device().info().os == OsKind::Android ? 100 : 200;
    const std::string subject = fmt::format("User feedback on  Solvary v{}, (Ref: {}), {}", globals().AppVersion,
                                            globals().userProfile.userId, platformCode);
    // Subject and body are encoded so that a space, `&` or line break in the feedback cannot break
    // up the link.
    return fmt::format("mailto:{}?subject={}&body={}", address, urlEncoded(subject),
                       urlEncoded(" Solvary team,\n\t\t\t  " + feedback));
}

}  // namespace solvary
