#pragma once

#include "foundation/format/AbbreviationUtility.h"
#include "foundation/state/Globals.h"
#include "platform/Preferences.h"
#include "shell/ports/ProfileWriter.h"
#include "support/GameTest.h"

namespace solvary {

/// For the screens that show the player among others.
class SocialScreenTest : public GameTest {
protected:
    static UserProfile& profile() { return globals().userProfile; }

    /// Also keeps the nickname prompt out of the way.
    void setBestScore(int score) {
        profile().maxScore = AbbreviationUtility::ScoreBigIntToString(score);
        ProfileWriter::instance().updateUserProfile(profile(), false);
        prefs().setDate("NameChangerPopupDt", now());
    }

    /// A visible American from another league, unless `fields` says otherwise.
    void addPlayer(const std::string& id, int score, const Json& fields = Json::object()) {
        Json document{{"userId", id},
                      {"firstName", id},
                      {"country", "United States"},
                      {"hideMe", -100},
                      {"appVersion", 253},
                      {"installDt", "2020-01-01 00:00:00"},
                      {"maxScore", AbbreviationUtility::ScoreBigIntToString(score)}};
        document.update(fields);
        run("doc put UserProfile " + id + " " + document.dump());
    }

    Json ownDocument() { return run("doc get UserProfile " + profile().userId)["value"]; }

    void tapAndWait(const std::string& button, double seconds = 1.5) {
        tap(button);
        wait(seconds);
    }
};

}  // namespace solvary
