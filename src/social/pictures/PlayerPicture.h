#pragma once

#include <string>

#include "platform/engine/Image.h"
#include "social/pictures/PlayerPictures.h"

namespace solvary {

/// An image that may have to be fetched. What arrives late for something that it showed before is not shown.
class PlayerPicture : public Image {
public:
    PlayerPicture() : Image(player_pictures::placeholder) {}

    /// Shows the placeholder until the picture at the address has come. Without an address it shows the sprite.
    void show(const std::string& address, const Sprite& otherwise = {}) {
        request.dropPending();
        setSprite(address.empty() && otherwise ? otherwise : Sprite(player_pictures::placeholder));
        player_pictures::load(request, address, [this](PicturePtr picture) { setSprite(std::move(picture)); });
    }

    /// The same at once, holding up the frame until the picture has come: nothing calls it.
    bool showNow(const std::string& address) {
        request.dropPending();
        PicturePtr picture = address.empty() ? nullptr : player_pictures::loadNow(address);
        if (picture) setSprite(std::move(picture));
        return picture != nullptr;
    }

private:
    Owner request;
};

}  // namespace solvary
