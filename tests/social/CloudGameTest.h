#pragma once

#include "foundation/format/AbbreviationUtility.h"
#include "foundation/state/Globals.h"
#include "shell/Economy.h"
#include "support/GameTest.h"

namespace solvary {

/// A game whose cloud the test reads and writes behind its back.
class CloudGameTest : public GameTest {
protected:
    static UserProfile& profile() { return globals().userProfile; }
    static std::string padded(std::int64_t score) { return AbbreviationUtility::ScoreBigIntToString(score); }
    static void earn(int diamonds) { Economy::instance().giveCurrency(diamonds); }

    Json document(const std::string& collection, const std::string& id) {
        return run("doc get " + collection + " " + id)["value"];
    }
    Json ownDocument() { return document("UserProfile", profile().userId); }
    void putProfile(const Json& fields) {
        run("doc put UserProfile " + fields["userId"].get<std::string>() + " " + fields.dump());
    }

    /// From the profile screen, up to the dialog that tells how it went. `provider` is "facebook", "google" or "apple".
    void signIn(const std::string& provider, const std::string& account) {
        run("service " + provider + " " + account);
        if (topScreen() != "Profile") tap("onBtnProfileClick");
        tap(provider == "facebook" ? "onBtnFbLoginClick"
            : provider == "google" ? "onBtnGoogleSignInClick"
                                   : "onBtnAppleLoginClick");
        waitForScreen("InfoDialog");
    }

    void closeScreens() {
        for (wait(1); !screens().empty(); wait(1)) back();
    }
};

}  // namespace solvary
