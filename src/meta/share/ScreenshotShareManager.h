#pragma once

#include "platform/Picture.h"
#include "platform/engine/Label.h"

namespace solvary {

class BlockDummy;
class PlayerPicture;

/// Shares a picture of a newly made block. Add it to a screen; its panel is in sight only for the photograph.
class ScreenshotShareManager : public Node {
public:
    /// Through the system's share sheet.
    void shareImage(int newBlockExp);
    /// Takes the picture and waits, behind the loader, for `uploadImageCallback`.
    void shareImageToFB(int newBlockExp);
    void uploadImageCallback(int status);

    /// "∞" from 1000 up, else the value in short.
    static std::string getValueString(int valueExp);

    void onCreate() override;
    void start() override { loadUserImage(); }

private:
    void loadUserImage();
    /// Returns the path of the JPEG file.
    std::string captureScreenShot(int newBlockExp);
    PicturePtr takeScreenshot();
    /// Without an extension.
    std::string pictureName() const;

    Node* sharePanel = nullptr;
    /// The part of the panel that the picture shows.
    Node* targetArea = nullptr;
    BlockDummy* nextBlock = nullptr;
    Label* msgText = nullptr;
    PlayerPicture* profileImage = nullptr;
};

}  // namespace solvary
