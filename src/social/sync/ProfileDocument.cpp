#include "social/sync/ProfileDocument.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "foundation/format/AbbreviationUtility.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "platform/Http.h"
#include "platform/Text.h"

namespace solvary::profile_document {
namespace {

std::string soundScore(const std::string& score) {
    const bool isNumber = score.size() <= AbbreviationUtility::storedScoreLength &&
                          score.find_first_not_of("0123456789") == std::string::npos;
    const std::string digits = isNumber ? score : "";
    return std::string(AbbreviationUtility::storedScoreLength - digits.size(), '0') + digits;
}

std::string soundName(const std::string& name) {
    constexpr std::size_t longestName = 100;
    const auto breaksLayout = [](char32_t c) {
        const bool isControl = c < U' ' || (c >= 0x7F && c <= 0x9F);
        const bool isSeparatorOrOverride = (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
        return isControl || isSeparatorOrOverride;
    };
    std::u32string letters = text::decode(name);
    std::erase_if(letters, breaksLayout);
    return text::encode(letters.substr(0, longestName));
}

}  // namespace

Document write(UserProfile profile) {
    profile.currentOS = Globals::os;
    profile.appVersion = globals().AppVersionNumeric;

    auto object = nlohmann::json::parse(toJson(std::move(profile)));
    for (const char* key : {"blocks", "fbAccessToken"}) object.erase(key);
    // A value is never carried; without one the field goes as null.
    if (globals().userProfile.totScore.empty()) {
        object["totScore"] = nullptr;
    } else {
        object.erase("totScore");
    }
    return object.dump();
}

UserProfile read(const Document& document) {
    UserProfile profile = fromUntrustedJson<UserProfile>(document).value_or(UserProfile{});
    profile.score = soundScore(profile.score);
    profile.maxScore = soundScore(profile.maxScore);
    profile.firstName = soundName(profile.firstName);
    // A "file:" or other address would have the picture loader read this machine's files.
    if (!isWebAddress(profile.userImgUrl)) profile.userImgUrl.clear();
    // The game adds one to the profile's block, which overflows at the limit of an int; no block is past the infinite.
    for (int* block : {&profile.exp, &profile.maxExp}) *block = std::clamp(*block, 0, Constants::infinityExp);
    // Counters are only ever counted up: one at the limit of an int would overflow at its next use. Diamonds may go
    // below nothing, as charges have no floor.
    constexpr int largestCount = 1'000'000'000;
    for (int* count : {&profile.drCount, &profile.bnr, &profile.ints, &profile.rv, &profile.shuf, &profile.swap,
                       &profile.hammer, &profile.delete_, &profile.undo, &profile.du, &profile.bomb, &profile.x2}) {
        *count = std::clamp(*count, 0, largestCount);
    }
    return profile;
}

std::optional<UserProfile> furthest(const std::vector<Document>& documents) {
    std::optional<UserProfile> best;
    for (const Document& document : documents) {
        UserProfile profile = read(document);
        if (!profile.userId.empty() && (!best || profile.maxExp > best->maxExp)) best = std::move(profile);
    }
    return best;
}

}  // namespace solvary::profile_document
