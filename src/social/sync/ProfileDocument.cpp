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
    for (const char* key : {"blocks", "totScore", "fbAccessToken"}) object.erase(key);
    return object.dump();
}

UserProfile read(const Document& document) {
    UserProfile profile = fromUntrustedJson<UserProfile>(document).value_or(UserProfile{});
    profile.score = soundScore(profile.score);
    profile.maxScore = soundScore(profile.maxScore);
    profile.firstName = soundName(profile.firstName);
    if (!isWebAddress(profile.userImgUrl)) profile.userImgUrl.clear();
    profile.stars = std::max(profile.stars, 0);
    for (int* block : {&profile.exp, &profile.maxExp}) *block = std::clamp(*block, 0, Constants::infinityExp);
    // Far enough below the limit of an int to be counted on from.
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
