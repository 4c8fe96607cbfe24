#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/records/UserProfile.h"
#include "platform/Owner.h"
#include "platform/engine/Sprite.h"

/// Players' pictures. Ids, addresses and avatar numbers may come from other players' documents: none is trusted.
namespace solvary::player_pictures {

inline constexpr int avatarCount = 12;
inline constexpr auto placeholder = "avatars/unknown";

/// The index that a profile's `avatar` names: 0 when it is no number, -1 when there is no such avatar.
int avatarIndex(std::string_view avatar);
/// That avatar; the placeholder for an empty text or an index out of range.
Sprite avatar(std::string_view avatar);
/// The flag of a country as profiles name it; a globe for any other name.
Sprite getUserFlag(std::string_view country);

/// The Graph path of the social picture, else the web address of the profile's own, else empty. The rows ask for
/// the social picture as by default, the profile screen with "height=128&width=128".
std::string address(const std::string& storedFacebookId, const std::string& userImgUrl,
                    std::string_view size = "width=128&height=128");

/// The profile's own picture link (`getNewImageUrl`). The social id in it is encoded: it may come from a cloud
/// document, and a "/" or "?" in it would ask the network for another path with the player's token.
std::string ownAddress(const BaseProfile& profile);

/// The web address of the social picture on the network's own host; empty without a social id.
std::string webAddress(const std::string& storedFacebookId);

/// Fetches a Graph path ("/ID/picture?...") or an http(s) address, and answers with a small round portrait.
/// Social pictures are kept on disk, and answered from there without the network. A failure is never answered, nor
/// is a web answer or a kept file of no more than a stand-in's size; the Graph's own answers are taken at any size.
/// Pictures are decoded, shrunk, kept and cut on a worker, and answered in a later frame.
void load(const Owner& owner, const std::string& address, std::function<void(PicturePtr)> onLoaded);
/// The same, waiting for the answer, which a Graph path gets from the network's web host; null for a failure.
/// It holds up the thread that calls it, and nothing in the game does.
PicturePtr loadNow(const std::string& address);

}  // namespace solvary::player_pictures
