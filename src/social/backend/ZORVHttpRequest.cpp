#include "social/backend/ZORVHttpRequest.h"

#include "foundation/records/Codes.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/util/Utillites.h"
#include "platform/AppSettings.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/services/FacebookSdk.h"

namespace solvary {
namespace {

using Form = std::vector<std::pair<std::string, std::string>>;

constexpr double timeoutSeconds = 20;
constexpr const char* appId = "lphmgdh9";

Form apiForm(const std::string& APISubType, const std::string& data) {
    const Globals& state = globals();
    const UserProfile& profile = state.userProfile;
    const auto ofProfile = [&](const std::string& value) -> std::string {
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
    if (server.empty()) return std::nullopt;

    std::string body;
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + name + "=" + urlEncoded(value);
    return post(server + APIName, "application/x-www-form-urlencoded", body);
}

std::optional<HttpRequest> upload(const std::string& path, const std::string& name) {
    const std::string server = Constants::ZORVContentServer();
    if (server.empty()) return std::nullopt;
    const PicturePtr picture = Utillites::LoadPNG(path);
    if (!picture) {
        log::error("Texture is Nullable File Path incorrect");
        return std::nullopt;
    }

    const std::string boundary = effectsChance().guid();
    std::string body;
    const auto addPart = [&](std::string_view field, std::string_view content, std::string_view fileHeaders = {}) {
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"{}\r\n\r\n{}\r\n", boundary, field,
                            fileHeaders, content);
    };
    addPart("action", "upload");
    addPart("file", "file");
    addPart("file", Pictures::instance().encodePng(*picture),
            fmt::format("; filename=\"{}.png\"\r\nContent-Type: image/png", files::safeName(name)));
    if (globals().hasUserProfile()) addPart("userId", globals().userProfile.userId);
    return post(server, "multipart/form-data; boundary=" + boundary, body + "--" + boundary + "--\r\n");
}

}  // namespace

ZORVHttpRequest::ZORVHttpRequest(CallBackDelegate<BackendResult> callback, int callBackType, const std::string& APIName,
                                 const std::string& APISubType, const std::string& data)
    : callBackMethod(std::move(callback)), callBackType(callBackType) {
    std::optional<HttpRequest> request;
    if (Utillites::isInternetAvailable() && globals().IsAppInFG) {
        request = APIName == "UploadFile" ? upload(APISubType, data) : apiCall(APIName, apiForm(APISubType, data));
    }
    if (request) {
        Http::instance().send(std::move(*request), [*this](const HttpResponse& response) { OnSuccess(response); });
    } else {
        callBackMethod(Constants::Failure, {});
    }
}

void ZORVHttpRequest::OnSuccess(const HttpResponse& response) const {
    if (response.status == 0) {
        if (!response.timedOut) log::error("Request Finished with Error! {}", response.error);
        return callBackMethod(Constants::Failure, {});
    }

    std::optional<BackendResult> resObj;
    try {
        const auto reply = ZORVResponse::parse(response.body);
        if (reply.status == Constants::Success) resObj = handleReply(callBackType, reply);
    } catch (const std::exception& exception) {
        log::error("{}", exception.what());
    }
    if (!resObj) log::error("Unable to DeserializeObject to ServerResponse Object:{}", response.body);
    callBackMethod(resObj ? Constants::Success : Constants::Failure, resObj.value_or(BackendResult()));
}

}  // namespace solvary
