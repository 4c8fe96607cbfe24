#pragma once

#include "foundation/records/UserProfile.h"
#include "platform/Singleton.h"

namespace solvary {

/// Why the profile is written to the cloud. Only `Daily` waits for 24 hours to pass.
enum class UserUpdateEndPoint { FirstInstall = 0, Logout = 1, LB = 2, Daily = 3 };

/// Stores the profile on the device and in the cloud. The stored profile becomes the current one.
class ProfileWriter : public Singleton<ProfileWriter> {
public:
    virtual ~ProfileWriter() = default;

    /// Stores the profile on the device at once, and asks for the daily cloud write. Never throws: false when the
    /// device could not store it. It is the current profile even then, and goes along with the next save.
    virtual bool updateUserProfile(const UserProfile& userProfile, bool forceUpdate) = 0;
    virtual void saveUserProfile(const UserProfile& userProfile, UserUpdateEndPoint endPoint) = 0;

    /// Also switches the debug log on for a developer.
    virtual bool isDeveloper() = 0;
    virtual bool isPrivacyApplied() = 0;
};

}  // namespace solvary
