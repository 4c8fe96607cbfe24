// The envelope of every reply of the game's own backend, and what each kind of reply stores.
#include "drive/SampleInputs.h"
#include "foundation/database/DatabaseManager.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/state/RequestCodes.h"
#include "fuzz/FuzzGame.h"
#include "social/backend/BackendResult.h"

namespace solvary::fuzz {
namespace {

/// The requests whose replies are read. The first byte of an input picks one.
constexpr int codes[] = {RequestCodes::GetUserProfile,     RequestCodes::GetFrndsProfile,
                         RequestCodes::SaveUserProfile,    RequestCodes::GetLeaderBoard,
                         RequestCodes::GetOwnLeaderBoard,  RequestCodes::GetSqlsDef,
                         RequestCodes::GetUserDailyReward, RequestCodes::GetSysGift,
                         RequestCodes::GetConfigs,         RequestCodes::UploadImageToCloud};

std::string envelope(const std::string& data) {
    return R"({"status":100,"statusMsg":"","errorCode":0,"errorMsg":"","http_status":200,"data":)" + data + "}";
}

}  // namespace

std::vector<std::string> seeds(FuzzGame&) {
    const std::string profile = toJson(globals().userProfile);
    const LeaderBoard row{.userId = "u-1", .firstName = "Ada", .score = "1200", .rank = 1, .type = 10};
    const std::pair<int, std::string> replies[] = {
        {0, "[" + profile + "]"},
        {1, "[" + profile + "," + profile + "]"},
        {2, profile},
        {3, listToJson(std::vector(2, row))},
        {4, listToJson(std::vector(1, row))},
        {5, R"([{"id":"1","sqlText":"UPDATE UserProfile SET stars = 0","status":1}])"},
        {6, R"([{"id":1,"itemQty":20,"msg":"Hello","isActive":1}])"},
        {7, "20"},
        {8, sample_inputs::remoteFeatureRows()},
        {9, R"("https://example.com/picture.png")"}};
    std::vector<std::string> seeds;
    for (const auto& [code, data] : replies) seeds.push_back(char(code) + envelope(data));
    return seeds;
}

void readInput(FuzzGame& game, std::string_view input) {
    if (input.empty()) return;
    const int code = codes[static_cast<unsigned char>(input[0]) % std::size(codes)];
    const UserProfile own = globals().userProfile;
    // As the request reads its answer: a reply that cannot be read is a failed request.
    try {
        const auto reply = ZORVResponse::parse(input.substr(1));
        if (reply.status == Constants::Success) handleReply(code, reply);
    } catch (const std::exception&) {
    }
    // Whatever was stored can be read at the next start.
    if (code == RequestCodes::SaveUserProfile || code == RequestCodes::GetSqlsDef || code == RequestCodes::GetConfigs) {
        const auto stored = database().GetUserProfile();
        require(stored.has_value(), "the profile is gone");
        require(fromUntrustedJson<UserProfile>(toJson(*stored)).has_value(), "the stored profile cannot be read");
        database().GetSqlsWithMaxTs();
        if (*stored != own) {
            require(database().SyncUserDetailAsPerCloudProfile(own), "the own profile cannot be stored again");
        }
    }
    game.check();
}

}  // namespace solvary::fuzz
