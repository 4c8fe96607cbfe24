/*
 * Turns links and shares into entries of the shared Reports list, where they wait for the next
 * take().
 */
#include "drive/platform/VirtualDevice.h"

#include "drive/platform/Reports.h"

namespace solvary {

void VirtualDevice::openUrl(const std::string& url) {
    // An empty address leaves no report.
    if (!url.empty()) Reports::instance().add({"link", url});
}

void VirtualDevice::share(const ShareRequest& request) {
    // The text is both the report's name and one of its values.
    Reports::instance().add(
        {"share",
         request.text,
         {{"title", request.title}, {"subject", request.subject}, {"text", request.text}, {"path", request.path}}});
}

}  // namespace solvary
