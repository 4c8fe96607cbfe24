#pragma once

#include "platform/Owner.h"
#include "platform/Singleton.h"

namespace solvary {

/// Leads the player to the store's rating dialog, or to the store page when that does not appear. Once per process.
class InAppReviewAndroid : public Singleton<InAppReviewAndroid>, private Owner {
public:
    /// Call ahead of a rating prompt: the dialog can be shown only after the store has answered this.
    void initFlow();
    void showNativeDialog();

private:
    void openStorePage();

    bool requestSend = false;
    /// The store has answered `initFlow`, and no launch has used that answer up.
    bool isPrepared = false;
    /// The dialog took the focus, or the store failed to show it.
    bool isDialogShown = false;
    bool isStorePageOpened = false;
};

}  // namespace solvary
