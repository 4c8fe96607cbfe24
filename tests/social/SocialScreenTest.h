#pragma once

#include "platform/Preferences.h"
#include "shell/ports/ProfileWriter.h"
#include "social/CloudGameTest.h"

namespace solvary {

/// For the screens that show the player among others.
class SocialScreenTest : public CloudGameTest {
protected:
    /// Also keeps the nickname prompt out of the way.
    void setBestScore(int score) {
        profile().maxScore = padded(score);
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
                      {"maxScore", padded(score)}};
        document.update(fields);
        putProfile(document);
    }

    void tapAndWait(const std::string& button, double seconds = 1.5) {
        tap(button);
        wait(seconds);
    }
};

}  // namespace solvary
