#include "meta/share/ScreenshotShareManager.h"

#include <cmath>

#include "foundation/format/AbbreviationUtility.h"
#include "foundation/kit/Kit.h"
#include "foundation/kit/ThemeManager.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "foundation/state/Texts.h"
#include "foundation/util/NativeShareOlder.h"
#include "foundation/widgets/BlockDummy.h"
#include "platform/AppSettings.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/engine/Stage.h"
#include "platform/services/FacebookSdk.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/DialogData.h"
#include "social/pictures/PlayerPicture.h"

namespace solvary {
namespace {

constexpr Vec2 panelSize{1000, 1000};
/// Where the panel waits between photographs.
constexpr Vec2 outOfSight{3500, 0};

void HandleResult(const FacebookSdk::Reply& reply) {
    log::debug("Share result: {}{}", reply.error, reply.body);
}

/// The window's pixels that show an area of size `area` standing at height `y` in the centred panel, counted from
/// the bottom left. The height follows the reference canvas's height, as the art was laid out on it.
struct Crop {
    int left, bottom, width, height;
};

Crop cropOf(Vec2 window, float scale, Vec2 area, float y) {
    constexpr float referenceHeight = 1920;
    // Where the area's lower edge stands on the window, as seen from its own centre.
    const float lowerEdge = window.y / 2 - area.y / 2 * scale;
    const float bottom = std::abs(window.y / referenceHeight * y + (window.y - lowerEdge) - area.y * scale);
    return {.left = static_cast<int>((window.x - area.x * scale) * 0.5f),
            .bottom = static_cast<int>(bottom),
            .width = static_cast<int>(area.x * scale),
            .height = static_cast<int>(area.y * scale)};
}

}  // namespace

void ScreenshotShareManager::onCreate() {
    using namespace kit;
    sharePanel = &image(*this, ThemeManager::getBGSprite(), {}, panelSize);
    targetArea = &sharePanel->addAt({}, panelSize);
    halo(*sharePanel, 760, {0, 130});
    nextBlock = &sharePanel->add<BlockDummy>(400.f);
    nextBlock->setY(130);

    Node& speech = card(*sharePanel, {0, -330}, {920, 250});
    profileImage = &speech.addAt<PlayerPicture>({-340, 4}, {160, 160});
    msgText =
        &label(speech, "", type::heading.sized(52).wrapped().aligned(TextAnchor::MiddleLeft), {100, 4}, {650, 200});
    sharePanel->setPosition(outOfSight);
}

void ScreenshotShareManager::loadUserImage() {
    // Over the web, where a tiny answer is a stand-in for a missing picture.
    const std::string address = player_pictures::webAddress(globals().userProfile.facebookId);
    if (facebook().isLoggedIn() && !address.empty()) profileImage->show(address);
}

void ScreenshotShareManager::shareImage(int newBlockExp) {
    NativeShareOlder::imageShare(Texts::shareTextGame, captureScreenShot(newBlockExp));
    sharePanel->setPosition(outOfSight);
}

void ScreenshotShareManager::shareImageToFB(int newBlockExp) {
    captureScreenShot(newBlockExp);
    screens().pushScreen(ScreenType::Loader, LoaderData{});
    sharePanel->setPosition(outOfSight);
}

void ScreenshotShareManager::uploadImageCallback(int status) {
    screens().popScreen(ScreenType::Loader);
    if (status != Constants::Success) return;
    facebook().shareLink(setting("share.pictureUrl") + pictureName() + ".png", HandleResult);
}

std::string ScreenshotShareManager::captureScreenShot(int newBlockExp) {
    nextBlock->Set(newBlockExp);
    msgText->setText(fmt::format("I just created {} in Numora Rerori, Can you unlock this Block ? ", newBlockExp));

    const PicturePtr picture = takeScreenshot();

    const std::string path = dataPath(pictureName() + ".jpg");
    if (picture) files::write(path, Pictures::instance().encodeJpeg(*picture));
    return path;
}

PicturePtr ScreenshotShareManager::takeScreenshot() {
    bringToFront();
    sharePanel->setPosition({});
    const Stage& canvas = stage();
    const float scale = canvas.pixelsPerUnit();
    const Vec2 window = canvas.windowSize();
    const Crop crop = cropOf(window, scale, targetArea->size(), targetArea->position().y);
    PicturePtr screenshotTex;
    if (crop.width > 0 && crop.height > 0) {
        // From window pixels, counted from the bottom left, back to the canvas.
        const Vec2 min =
            Vec2{static_cast<float>(crop.left), static_cast<float>(crop.bottom)} / scale - window / scale / 2;
        const Vec2 size = Vec2{static_cast<float>(crop.width), static_cast<float>(crop.height)} / scale;
        screenshotTex = Pictures::instance().capture({min, min + size});
    }
    return screenshotTex;
}

std::string ScreenshotShareManager::getValueString(int valueExp) {
    constexpr int infinite = 1000;
    return valueExp >= infinite ? "∞" : AbbreviationUtility::AbbreviateNumber(std::exp2(valueExp));
}

std::string ScreenshotShareManager::pictureName() const {
    // The id may have come from a cloud document.
    return files::safeName(globals().userProfile.userId) + '_' + std::to_string(nextBlock->ValueExp);
}

}  // namespace solvary
