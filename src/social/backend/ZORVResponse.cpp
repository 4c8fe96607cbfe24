/*
 * Reads a reply's envelope in two passes over the same text: first the fixed header fields, where
 * a mismatch throws, then the payload, whose JSON type varies.
 */
#include "social/backend/ZORVResponse.h"

#include <nlohmann/json.hpp>

#include "foundation/records/RecordJson.h"
#include "platform/JsonText.h"

namespace solvary {

ZORVResponse ZORVResponse::parse(std::string_view body) {
    ZORVResponse reply;
    const Fields header{{"status", &reply.status},
                        {"statusMsg", &reply.statusMsg},
                        {"errorCode", &reply.errorCode},
                        {"errorMsg", &reply.errorMsg},
                        {"http_status", &reply.http_status}};
    record_json::read(body, header, OnMismatch::Throw);

    const auto payload = parseJson(body)["data"];
    // The JSON string "abc" gives abc without quotes, and the array [1, 2] gives its compact JSON
    // text.
    if (!payload.is_null()) reply.data = payload.is_string() ? payload.get<std::string>() : compactJson(payload);
    return reply;
}

}  // namespace solvary
