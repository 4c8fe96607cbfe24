/*
 * Feeds spoilt inputs to the places where the game reads stored or received data, and checks that
 * it keeps working. A target takes a sound sample, has it mutated, puts it in place and, where the
 * game reads it only later, restarts or visits the screens that do. attempt() runs one target once
 * and, when something throws, adds the inputs used to the message. All inputs of a trial share one
 * installation and one random sequence, so an input depends on those before it.
 */
#include "drive/Journeys.h"
#include "drive/SampleInputs.h"
#include "foundation/database/DatabaseManager.h"
#include "foundation/records/LockTile.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/Globals.h"
#include "foundation/state/RequestCodes.h"
#include "platform/engine/Label.h"
#include "platform/engine/Stage.h"
#include "platform/services/DocumentStore.h"
#include "soak/Installation.h"
#include "soak/Mutator.h"
#include "social/backend/BackendResult.h"
#include "social/leaderboard/LeaderboardCache.h"
#include "social/sync/ProfileDocument.h"

namespace solvary::soak {
namespace {

/// Each target puts a spoilt input where the game will find it, and then plays through whatever reads it.
class Fuzzer {
public:
    explicit Fuzzer(const Trial& trial) : installation(trial), random(trial.seed) {}

    void savedGame() {
        install();
        SavedGame game = journeys::gameAt(9);
        // Draws below zero become 0, so -4 and 0 give the same tile and 0 comes up far more often
        // than any other value.
        for (int& exp : game.blocksList) exp = std::max(0, random.range(-6, 9));
        game.newBlockExp1 = random.range(1, 6);
        // A saved game can be read from two places, the rescue copy in the preferences or the
        // profile in the database; each input spoils one of them.
        if (random.range(0, 4) == 0) {
            prefs().setString(SavedGame::rescueKey, spoil(toJson(game)));
        } else {
            globals().userProfile.savedGame = spoil(toJson(game));
            database().SaveUserProfile(globals().userProfile);
        }
        restart();
        play();
    }

    void locks() {
        install();
        const char* sound = R"({"tiles":[{"type":10,"cost":0,"tileIndex":23},{"type":20,"cost":30,"tileIndex":14}]})";
        prefs().setString(LockTileSave::listKey, spoil(sound));
        restart();
        play();
        // Taps the two tiles that the sound sample locks, in case its locks have survived the
        // mutation.
        visit({"tap-tile 14", "tap-tile 23"});
    }

    void quests() {
        constexpr const char* key = "dailyQuestDataKey";
        install();
        // The game has to write its quests itself before there is a sound text to spoil. It then
        // quits, because spoilPreference() opens the preferences file on its own, and the next
        // start reads the result.
        restart();
        require(prefs().hasKey(key), "there are no quests to spoil");
        installation.quit();
        spoilPreference(key);
        restart();
        visit({"open DailyQuestScreen"});
        play();
    }

    void leaderboards() {
        install();
        visit({"open LeaderBoard"});
        restart();
        for (const int type : {LeaderBoardTypes::GROUP, LeaderBoardTypes::GLOBAL, LeaderBoardTypes::COUNTRY}) {
            const std::string sound = listToJson(std::vector(5, row(type)), LeaderboardList::key);
            prefs().setString(leaderboards::listKey(type), spoil(sound));
            prefs().setString(leaderboards::ownRowKey(type), spoil(sound));
        }
        // Without this check the target could pass while the game never looked at the spoilt
        // lists.
        require(leaderboards::isOfflineLBApplied(), "the cached leaderboards would not be read");
        visitLeaderboards();
    }

    void remoteConfig() {
        install();
        const Json config{{"Android_FeatureConfig_Live", spoil(sample_inputs::remoteFeatureRows())},
                          {"Android_PreDoubleUpTest", "{}"}};
        // A mutation can break the UTF-8, on which dump() would throw by default; the replacing
        // handler writes a substitute character, so the file can still be made.
        files::write(dataPath("remote_config.json"), config.dump(-1, ' ', false, Json::error_handler_t::replace));
        installation.run("background 100000");
        installation.run("wait 3");
        restart();
        visit({"open ShopManager", "open DailyRewardManager"});
        play();
    }

    void cloudDocuments() {
        install();
        const std::string player = globals().userProfile.userId;
        visit({"service facebook ada", "tap onBtnProfileClick", "tap onBtnFbLoginClick"});
        // Has to be taken before the second install, which replaces the player in the globals. The
        // id noted above is needed for the same reason: both documents go under the old player's
        // id.
        const std::string sound = profile_document::write(globals().userProfile);
        // This device forgets the player, so that signing in fetches the spoilt profile.
        install(/*keepCloud=*/true);
        put("UserProfile", player, spoil(sound));
        put("UserDataRestore", player, spoil(R"({"coins":500,"maxExp":20,"isAddFree":100,"gameRestore":100})"));
        visitLeaderboards();
        visit({"service facebook ada", "tap onBtnProfileClick", "tap onBtnFbLoginClick", "wait 2"});
        visit({"tap onBtnProfileClick", "tap onBtnGiftClick"});
        play();
    }

    void backendReplies() {
        installOnce();
        const std::string profile = toJson(globals().userProfile);
        const std::pair<int, std::string> replies[] = {
            {RequestCodes::GetFrndsProfile, "[" + profile + "]"},
            {RequestCodes::SaveUserProfile, profile},
            {RequestCodes::GetLeaderBoard, listToJson(std::vector(2, row(LeaderBoardTypes::GLOBAL)))},
            {RequestCodes::GetSqlsDef, R"([{"id":"1","sqlText":"DROP TABLE UserProfile","status":1}])"},
            {RequestCodes::GetUserDailyReward, R"([{"id":1,"itemQty":20,"msg":"Hello"}])"},
            {RequestCodes::GetSysGift, "20"},
            {RequestCodes::GetConfigs, sample_inputs::remoteFeatureRows()}};
        const auto& [code, data] = pick(replies, random);
        const UserProfile player = globals().userProfile;
        try {
            // The envelope is joined to its data before the spoiling, so a mutation can hit the
            // status fields as well as the content.
            handleReply(code, ZORVResponse::parse(spoil(R"({"status":100,"http_status":200,"data":)" + data + "}")));
        } catch (const std::exception&) {
            // This is how a reply is refused.
        }
        // Writing the untouched copy of the profile shows that the database still takes one, and
        // together with the next line it gives the following input the same player, as this target
        // does not install anew.
        require(database().SyncUserDetailAsPerCloudProfile(player), "a reply has broken the database");
        globals().userProfile = player;
    }

    void richText() {
        installOnce();
        const TextStyle style = random.range(0, 2) == 0 ? TextStyle() : TextStyle().wrapped();
        const Vec2 box{random.between(0, 900), random.between(0, 400)};
        const char* sound = "<size=60>12</size><space=0.3em>345\n<indent=15%>Ünïcode ∞ and more words</indent>";
        Label& label = stage().overlay().addAt<Label>({}, box, spoil(sound), style);
        installation.check();
        // Drawing costs a hundred times as much as laying out.
        if (random.range(0, 50) == 0) installation.game().platform.photograph();
        // The installation is reused, so the label is removed and a frame run before the next
        // input adds its own.
        label.destroy();
        installation.game().frame();
    }

    void pictures() {
        installOnce();
        Pictures& codec = Pictures::instance();
        const PicturePtr icon = codec.art("ui/app_icon", 24, 24);
        const std::string sound[] = {codec.encodePng(*icon), codec.encodeJpeg(*icon)};
        // Null is an accepted answer to a spoilt picture. One that does decode must have four
        // bytes for each pixel, 2304 for 24 by 24. Starting the product with 4L keeps it out of
        // int, which a large spoilt width and height could overflow.
        if (const PicturePtr picture = codec.decode(spoil(pick(sound, random)))) {
            require(std::ssize(picture->pixels) == 4L * picture->width * picture->height, "a picture is incomplete");
        }
    }

    void attempt(void (Fuzzer::*target)()) {
        inputs.clear();
        try {
            (this->*target)();
            // Looks once more at the end, since a target's last step may not have been followed by
            // a check.
            installation.check();
        } catch (const std::exception& fault) {
            // The precision cuts the inputs to 4000 characters, so a large one does not flood the
            // message.
            throw std::runtime_error(fmt::format("{}\nafter the input{:.4000}", fault.what(), inputs));
        }
    }

private:
    std::string spoil(const std::string& sound) {
        std::string input = mutated(sound, random);
        inputs += '\n' + input;
        return input;
    }

    void spoilPreference(const char* key) {
        Preferences stored(installation.options.dataFolder + "/preferences.sqlite");
        stored.setString(key, spoil(stored.getString(key)));
    }

    // A text that is no longer a JSON object is not stored, and whatever the cloud held under that
    // id stays. With exceptions turned off, a failed parse gives a discarded value, which is not
    // an object.
    static void put(const std::string& collection, const std::string& id, const std::string& document) {
        if (Json::parse(document, nullptr, false).is_object())
            DocumentStore::instance().backend().set(collection, id, document);
    }

    static LeaderBoard row(int type) { return {"someone", "Ada", "", "1200", 1, "1", "Peru", "1", type}; }

    void install(bool keepCloud = false) {
        // The wipe comes first because it quits the game; emplace() then destroys the old cloud
        // folder, which a running game would still be using. With keepCloud the same cloud meets
        // an empty device.
        installation.wipe();
        if (!keepCloud) installation.options.cloud = cloudFolder.emplace() / "cloud.sqlite";
        restart();
        journeys::storeGame(journeys::gameAt(9));
    }

    void installOnce() {
        // The cloud folder exists from the first install on, so it also tells whether there has
        // been one.
        if (!cloudFolder) install();
    }

    void restart() { journeys::reachHome(installation.start()); }

    void play() {
        journeys::keepPlaying(installation.game(), 3);
        installation.check();
    }

    /// Takes those steps, looking around after each, and comes back.
    void visit(std::initializer_list<const char*> steps) {
        for (const char* step : steps) {
            installation.run(step);
            installation.run("wait 1");
            installation.check();
        }
        journeys::closeScreens(installation.game());
    }

    void visitLeaderboards() {
        visit({"open LeaderBoard", "tap onBtnByCountryClick", "tap onBtnGlobalClick", "tap onBtnUserImageClick"});
    }

    // Declared before the installation and so destroyed after it: the game is gone before the
    // folder with its cloud.
    std::optional<TemporaryFolder> cloudFolder;
    Installation installation;
    Random random;
    std::string inputs;
};

const std::map<std::string, void (Fuzzer::*)()>& targets() {
    static const std::map<std::string, void (Fuzzer::*)()> byName{
        {"saved-game", &Fuzzer::savedGame},
        {"locks", &Fuzzer::locks},
        {"quests", &Fuzzer::quests},
        {"leaderboards", &Fuzzer::leaderboards},
        {"remote-rows", &Fuzzer::remoteConfig},
        {"cloud-documents", &Fuzzer::cloudDocuments},
        {"backend-replies", &Fuzzer::backendReplies},
        {"rich-text", &Fuzzer::richText},
        {"pictures", &Fuzzer::pictures},
    };
    return byName;
}

}  // namespace

// The names come out in the map's alphabetical order, from backend-replies to saved-game.
std::vector<std::string> fuzzTargets() {
    std::vector<std::string> names;
    for (const auto& target : targets()) names.push_back(target.first);
    return names;
}

void fuzz(const std::string& target, const Trial& trial) {
    Fuzzer fuzzer(trial);
    // at() throws for an unknown target, and outside attempt(), so that error carries no inputs.
    for (int input = 0; input < trial.size; ++input) fuzzer.attempt(targets().at(target));
}

}  // namespace solvary::soak
