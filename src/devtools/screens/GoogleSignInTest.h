#pragma once

#include "devtools/DevScreen.h"

namespace solvary {

/// Tries the Google sign-in with either of two client ids, without touching the profile.
class GoogleSignInTest : public DevScreen<DevDialogsTestScreenData> {
private:
    void build() override;
    void key1();
    void key2();
    void signIn(const std::string& webClientId);
    void SignOut();
    void AddStatusText(const std::string& text);

    Label* statusText = nullptr;
    std::vector<std::string> messages;
};

}  // namespace solvary
