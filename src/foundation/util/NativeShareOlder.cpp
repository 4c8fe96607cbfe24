/*
 * Hands texts and pictures to the device's share sheet, and prepares the game's own picture as a
 * file, since a picture is shared by its path.
 */
#include "foundation/util/NativeShareOlder.h"

#include "foundation/state/Constants.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Picture.h"

namespace solvary::NativeShareOlder {

void imageShare(const std::string& shareText, const std::string& imagePath) {
    device().share(
        {.title = Constants::AppName, .text = shareText + '\n' + Constants::storeRedirectUrl(), .path = imagePath});
}

void textShare(const std::string& shareText, const std::string& subject) {
    device().share({.subject = subject, .text = shareText});
}

std::string promotionalPicture() {
    constexpr int width = 1200, height = 630;
    std::string path = dataPath("shareImage.jpg");
    if (files::exists(path)) return path;
    Pictures& pictures = Pictures::instance();
    // Without the artwork nothing is written and the next call tries again. The path is returned
    // either way, so it does not prove that the file exists.
    if (const PicturePtr promo = pictures.art("ui/promo", width, height))
        files::write(path, pictures.encodeJpeg(*promo));
    return path;
}

}  // namespace solvary::NativeShareOlder
