#include "social/signin/FacebookSession.h"

#include "foundation/records/Codes.h"
#include "foundation/state/Globals.h"
#include "platform/engine/Stage.h"
#include "platform/services/FacebookSdk.h"

namespace solvary {
namespace {

/// A quit in the middle of a sign-in leaves the provider signed in and the profile unlinked. The game would call
/// that profile synced, and a logout would leave it in the cloud under no account.
void dropUnfinishedSignIn() {
    const bool isUnlinked = globals().hasUserProfile() && globals().userProfile.loginType != LoginTypes::Facebook;
    if (isUnlinked && facebook().isLoggedIn()) facebook().logOut();
}

}  // namespace

bool FacebookSession::isInitialized() const {
    return facebook().isInitialized();
}

void FacebookSession::init(Action onComplete) {
    facebook().init(guarded([onComplete] {
                        dropUnfinishedSignIn();
                        onComplete();
                    }),
                    [](bool isGameShown) { stage().timeScale = isGameShown ? 1 : 0; });
}

void FacebookSession::activateApp() {
    facebook().activateApp();
}

}  // namespace solvary
