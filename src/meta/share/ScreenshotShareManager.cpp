#include "meta/share/ScreenshotShareManager.h"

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
#include "platform/services/FacebookSdk.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/DialogData.h"
#include "social/pictures/PlayerPicture.h"

namespace solvary {
namespace {

void HandleResult(const FacebookSdk::Reply& reply) {
    log::debug("Share result: {}{}", reply.error, reply.body);
}

}  // namespace

void ScreenshotShareManager::onCreate() {
    using namespace kit;
    sharePanel = &image(*this, ThemeManager::getBGSprite(), {}, {1000, 1000});
    halo(*sharePanel, 760, {0, 130});
    nextBlock = &sharePanel->add<BlockDummy>(400.f);
    nextBlock->setY(130);

    Node& speech = card(*sharePanel, {0, -330}, {920, 250});
    profileImage = &speech.addAt<PlayerPicture>({-340, 4}, {160, 160});
    msgText =
        &label(speech, "", type::heading.sized(52).wrapped().aligned(TextAnchor::MiddleLeft), {100, 4}, {650, 200});
    sharePanel->setActive(false);
}

void ScreenshotShareManager::loadUserImage() {
    if (facebook().isLoggedIn()) profileImage->show(player_pictures::address(globals().userProfile.facebookId, ""));
}

void ScreenshotShareManager::shareImage(int newBlockExp) {
    NativeShareOlder::imageShare(Texts::shareTextGame, captureScreenShot(newBlockExp));
}

void ScreenshotShareManager::shareImageToFB(int newBlockExp) {
    captureScreenShot(newBlockExp);
    screens().pushScreen(ScreenType::Loader, LoaderData{});
}

void ScreenshotShareManager::uploadImageCallback(int status) {
    screens().popScreen(ScreenType::Loader);
    const std::string url = setting("share.pictureUrl");
    if (status != Constants::Success || url.empty()) return;
    facebook().shareLink(url + pictureName() + ".png", HandleResult);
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
    sharePanel->setWorldPosition({});
    sharePanel->setActive(true);
    PicturePtr screenshotTex = Pictures::instance().capture(sharePanel->worldRect());
    sharePanel->setActive(false);
    return screenshotTex;
}

std::string ScreenshotShareManager::pictureName() const {
    // The id may have come from a cloud document.
    return files::safeName(globals().userProfile.userId) + '_' + std::to_string(nextBlock->ValueExp);
}

}  // namespace solvary
