/*
 * Requests one picture per country and writes each that arrives to the target folder as a PNG.
 * getAllFlags sends all requests without waiting for answers, so store may run in any order, once
 * per response. A failed country is logged and does not stop the others.
 */
#include "devtools/DownloadFlags.h"

#include "foundation/state/Countries.h"
#include "platform/AppSettings.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Picture.h"

namespace solvary {
namespace {

constexpr const char* fileOnHost = "64.png";

}  // namespace

DownloadFlags::DownloadFlags(std::string target) : folder(std::move(target)) {
    // The table keeps each name beside its code: both lists have its length.
    for (int list = 0; list < 2; ++list) log::debug("nameCountrylist.Length: {}", countries().size());
}

void DownloadFlags::getAllFlags() {
    const std::string host = setting("developer.flagHost");
    for (int index = 0; const Country& country : countries()) {
        const std::string code(country.code);
        HttpRequest request;
        request.url = fmt::format("{}/{}/flat/{}", host, code, fileOnHost);
        request.isDownload = true;
        // The callback holds its own copies of code and index, since the loop has moved on when
        // the answer comes. The index serves only the log.
        Http::instance().send(std::move(request), guarded([this, code, index](const HttpResponse& response) {
                                  store(code, index, response);
                              }));
        ++index;
    }
}

void DownloadFlags::store(const std::string& code, int index, const HttpResponse& response) const {
    if (!response.ok()) {
        // Status 0 means that no HTTP answer came, so the transport's own text is logged; a 404
        // becomes "HTTP 404".
        const std::string error = response.status == 0 ? response.error : fmt::format("HTTP {}", response.status);
        log::error("Error index:{},{}, {}: Error: {}", code, index, fileOnHost, error);
    } else if (const auto flag = Pictures::instance().decode(response.body)) {
        // Decoding first keeps a body that is not a picture off the disk, and encoding again makes
        // the content match the .png name.
        files::write(fmt::format("{}/{}.png", folder, code), Pictures::instance().encodePng(*flag));
    } else {
        log::error("No flag for index:{},{}", code, index);
    }
}

}  // namespace solvary
