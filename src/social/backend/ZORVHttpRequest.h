#pragma once

#include "platform/Http.h"
#include "social/Callbacks.h"
#include "social/backend/BackendResult.h"

namespace solvary {

/// One form POST to the game's own backend. It is sent on construction and answered at most once, whether or not the
/// object is kept: at once when it cannot be sent, otherwise in a later frame. An upload whose picture cannot be
/// read is never answered.
class ZORVHttpRequest {
public:
    /// `callBackType` is one of `RequestCodes`. The API "UploadFile" sends the picture at the path `APISubType`,
    /// under the name `data`.
    ZORVHttpRequest(CallBackDelegate<BackendResult> callBackMethod, int callBackType, const std::string& APIName,
                    const std::string& APISubType, const std::string& data);

private:
    void OnSuccess(const HttpResponse& response) const;

    CallBackDelegate<BackendResult> callBackMethod;
    int callBackType;
};

}  // namespace solvary
