#pragma once

#include "platform/engine/Image.h"
#include "platform/engine/Label.h"

namespace solvary {

/// The toast: a strip with a short message that fades in over whatever is on screen.
class Notification2 : public Node {
public:
    Notification2();

    /// Stays until `hide`.
    void show(const std::string& notification);
    /// Fades out after that many seconds.
    void show(const std::string& notification, float time);
    void hide();

private:
    Image* bgImage;
    Label* msgText;
};

}  // namespace solvary
