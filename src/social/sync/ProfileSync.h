#pragma once

#include <optional>

#include "platform/Owner.h"
#include "shell/ports/ProfileWriter.h"
#include "social/Callbacks.h"

namespace solvary {

class DocumentStore;

/// The way from a changed profile to its row and its cloud document, and the player's other dealings with the cloud.
/// Requests that cannot be made fail before they return; all others are answered in a later frame.
class ProfileSync : public ProfileWriter, private Owner {
public:
    static ProfileSync& instance() { return static_cast<ProfileSync&>(ProfileWriter::instance()); }

    bool updateUserProfile(const UserProfile& userProfile, bool forceUpdate) override;
    void saveUserProfile(const UserProfile& userProfile, UserUpdateEndPoint endPoint) override;
    /// Writes the stored profile's document at once, whenever the last write was, and tells whether the cloud has it.
    void writeDocument(StatusCallBackDelegate onWritten = {});

    /// Deletes the player's document. Once that has succeeded, nothing writes it again.
    void removeMyData(StatusCallBackDelegate callBackMethod);
    void logUserReview(const std::string& review, int stars);

    void getPlayerProfile(const std::string& userId, CallBackDelegate<std::optional<UserProfile>> callBackMethod);
    void GetUserProfileFromCloud(std::function<void(const std::optional<UserProfile>&)> callBackMethod);

    bool isDeveloper() override;
    bool isPrivacyApplied() override;

private:
    void noteUpdate(bool forceUpdate);
    void updateLastAPICallDate(int fcType);
    /// The cloud database, if the player's document may be written to it.
    DocumentStore* writableCloud() const;

    int removalsUnderWay = 0;
};

}  // namespace solvary
