/*
 * Sends one POST to the backend and turns whatever comes of it into a call of the callback with
 * Success or Failure. The constructor builds either a URL-encoded API form or a multipart picture
 * upload and hands it to Http. OnSuccess then passes the answer through two steps,
 * ZORVResponse::parse for the envelope and handleReply for the payload, and trouble in either ends
 * as Failure.
 */
#include "social/backend/ZORVHttpRequest.h"

#include "foundation/records/Codes.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/util/Utillites.h"
#include "platform/AppSettings.h"
#include "platform/Files.h"
#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/StackTrace.h"
#include "platform/services/FacebookSdk.h"

namespace solvary {
namespace {

using Form = std::vector<std::pair<std::string, std::string>>;

constexpr double timeoutSeconds = 20;
constexpr const char* appId = "lphmgdh9";

// Builds the fields that go with an API call: the caller's data and sub-type first, then who the
// player is, taken from the global profile at the time of the call.
Form apiForm(const std::string& APISubType, const std::string& data) {
    const Globals& state = globals();
    const UserProfile& profile = state.userProfile;
    const auto ofProfile = [&](const std::string& value) -> std::string {
        // Tells a missing profile from a missing value: without a profile each field reads "NA",
        // with a profile whose country is empty the country reads "null", and a filled value goes
        // out unchanged.
        return !state.hasUserProfile() ? "NA" : value.empty() ? "null" : value;
    };

    Form form{{"data", data}, {"apiSubType", APISubType}, {"userId", ofProfile(profile.userId)}};
    const auto add = [&](const Form& more) { form.insert(form.end(), more.begin(), more.end()); };
    if (state.hasUserProfile()) add({{"firstName", ofProfile(profile.firstName)}});
    add({{"country", ofProfile(profile.country)},
         {"pushDeviceToken", ofProfile(profile.pushDeviceToken)},
         {"appVersion", std::to_string(state.AppVersionNumeric)},
         {"os", Globals::os}});

    const std::string emailId = ofProfile(profile.emailId);
    // A live Facebook login outranks the login type kept in the profile, and its user id is sent
    // with it. The access token's field goes out empty in both branches.
    if (const auto token = facebook().accessToken()) {
        add({{"loginType", LoginTypes::Facebook},
             {"fbAccessToken", ""},
             {"facebookId", token->userId},
             {"emailId", emailId}});
    } else {
        add({{"loginType", ofProfile(profile.loginType)},
             {"emailId", emailId},
             {"fbAccessToken", ""},
             {"facebookId", ""}});
    }
    form.emplace_back("appId", appId);
    return form;
}

HttpRequest post(std::string url, std::string contentType, std::string body) {
    return {.url = std::move(url),
            .method = "POST",
            .headers = {{"Content-Type", std::move(contentType)}},
            .body = std::move(body),
            .connectTimeoutSeconds = timeoutSeconds,
            .timeoutSeconds = timeoutSeconds};
}

std::optional<HttpRequest> apiCall(const std::string& APIName, const Form& form) {
    const std::string server = setting("backend.ZORVAPIServerURL");
    // No request at all tells the constructor to answer Failure at once.
    if (server.empty()) return std::nullopt;

    std::string body;
    // Pairs are joined with "&" from the second one on, so a=1 and b=2 give "a=1&b=2". Only the
    // values are encoded; a value of "x&y" becomes "x%26y" and cannot split the form, but the
    // names must be plain.
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + name + "=" + urlEncoded(value);
    return post(server + APIName, "application/x-www-form-urlencoded", body);
}

std::optional<HttpRequest> upload(const Picture& picture, const std::string& name) {
    const std::string server = Constants::ZORVContentServer();
    if (server.empty()) return std::nullopt;

    // The boundary separates the parts and must not occur inside them, the picture's bytes
    // included; a fresh GUID makes that very unlikely.
    const std::string boundary = effectsChance().guid();
    std::string body;
    const auto addPart = [&](std::string_view field, std::string_view content, std::string_view fileHeaders = {}) {
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"{}\r\n\r\n{}\r\n", boundary, field,
                            fileHeaders, content);
    };
    addPart("action", "upload");
    addPart("file", "file");
    addPart("file", Pictures::instance().encodePng(picture),
            fmt::format("; filename=\"{}.png\"\r\nContent-Type: image/png", files::safeName(name)));
    // Unlike apiForm, an upload without a profile leaves the user id out instead of sending "NA".
    if (globals().hasUserProfile()) addPart("userId", globals().userProfile.userId);
    // Two dashes after the last boundary close the multipart body; without them the body is
    // incomplete.
    return post(server, "multipart/form-data; boundary=" + boundary, body + "--" + boundary + "--\r\n");
}

}  // namespace

ZORVHttpRequest::ZORVHttpRequest(CallBackDelegate<BackendResult> callback, int callBackType, const std::string& APIName,
                                 const std::string& APISubType, const std::string& data)
    : callBackMethod(std::move(callback)), callBackType(callBackType) {
    // Offline or in the background the callback runs before the constructor returns, so a caller
    // must be ready for the answer by the time it creates the request.
    if (!Utillites::isInternetAvailable() || !globals().IsAppInFG) {
        callBackMethod(Constants::Failure, {});
        return;
    }

    std::optional<HttpRequest> request;
    if (APIName == "UploadFile") {
        const PicturePtr picture = Utillites::LoadPNG(APISubType);
        // Left unanswered; nothing in the game uploads, so nobody waits.
        if (!picture) {
            log::error("Texture is Nullable File Path incorrect");
            return;
        }
        request = upload(*picture, data);
    } else {
        request = apiCall(APIName, apiForm(APISubType, data));
    }
    if (!request) {
        callBackMethod(Constants::Failure, {});
        return;
    }
    // The lambda holds a copy of this object, with its callback and code, because the request may
    // be a temporary that is gone when the answer comes.
    Http::instance().send(std::move(*request), [*this](const HttpResponse& response) { OnSuccess(response); });
}

void ZORVHttpRequest::OnSuccess(const HttpResponse& response) const {
    // Status 0 means that no HTTP answer came. Any other HTTP status, an error included, goes on
    // to be judged by the envelope in its body.
    if (response.status == 0) {
        // A time-out or a cancellation ends otherwise than in the error state, and is not written down.
        if (!response.timedOut) {
            log::error("Request Finished with Error! {}",
                       response.error.empty() ? "No Exception" : response.error + "\n" + stackTrace());
        }
        return callBackMethod(Constants::Failure, {});
    }

    std::optional<ZORVResponse> reply;
    try {
        reply = ZORVResponse::parse(response.body);
    } catch (const JsonError&) {
    }
    // A body that is not a readable envelope and a readable one that reports no success are logged
    // and answered alike.
    if (!reply || reply->status != Constants::Success) {
        log::error("Unable to DeserializeObject to ServerResponse Object:{}", response.body);
        return callBackMethod(Constants::Failure, {});
    }
    try {
        // A payload that handleReply cannot read throws, and is answered as Failure below although
        // the envelope reported success.
        const BackendResult resObj = handleReply(callBackType, *reply);
        callBackMethod(Constants::Success, resObj);
    } catch (const std::exception& exception) {
        log::error("{}\n{}", exception.what(), stackTrace());
        callBackMethod(Constants::Failure, {});
    }
}

}  // namespace solvary
