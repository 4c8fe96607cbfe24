#include "foundation/util/NativeShareOlder.h"

#include "foundation/state/Constants.h"
#include "platform/Device.h"

namespace solvary::NativeShareOlder {

void imageShare(const std::string& shareText, const std::string& imagePath) {
    device().share(
        {.title = Constants::AppName, .text = shareText + '\n' + Constants::storeRedirectUrl(), .path = imagePath});
}

void textShare(const std::string& shareText, const std::string& subject) {
    device().share({.subject = subject, .text = shareText});
}

}  // namespace solvary::NativeShareOlder
