#include "shell/dialogs/Loader.h"

#include "foundation/state/Texts.h"
#include "shell/dialogs/InfoDialog.h"
#include "shell/screens/ScreensManager.h"

namespace solvary {
namespace {

constexpr float textDelay = 3;
constexpr float secondTextDelay = 10;
constexpr float errorDelay = 30;
constexpr float bottomBarHeight = 170;

std::string textOr(const std::string& text, const char* fallback) {
    return text.empty() ? fallback : text;
}

}  // namespace

void Loader::build() {
    bgImage = &add();
    bgImage->add<kit::Dimmer>();
    auto& plate = kit::sliced(*this, "ui/panel", 64, {}, {480, 190});
    dots = &plate.add<DotsLoaderController>(60.f, 4, 0.2f);
    text = &kit::message(*this, "", kit::type::body.outlined(kit::palette::ink));
    text->setY(-200);
    btnCancel = &kit::linkButton(*this, Texts::ButtonsTexts::cancel, HANDLER(onBtnCancelClick));
    btnCancel->setY(-370);
}

void Loader::onOpen() {
    bgImage->fillParent({.bottom = data.showBottomBar ? bottomBarHeight : 0});
    bgImage->setClips(data.showBottomBar);
    text->setText(textOr(data.txt, "PLEASE WAIT!\nData is being fetched"));
    text->setActive(false);
    btnCancel->setActive(false);
    dots->showLoader();

    tween::after(opening, textDelay, [this] { showText(); });
    if (data.showSecondText) {
        tween::after(opening, secondTextDelay, [this] {
            text->setText(textOr(data.secondText, "Sorry for inconvenience.\nData is being fetched"));
        });
    }
    if (data.showErrorScreen) tween::after(opening, errorDelay, [this] { showErrorScreen(); });
}

void Loader::showText() {
    text->setActive(true);
    // A window shows no back key, so a long wait offers one.
    btnCancel->setActive(!screens().isScreenLocked);
}

void Loader::onBtnCancelClick() {
    screens().onBackKey();
}

void Loader::showErrorScreen() {
    showInfo(Texts::errorTitle, Texts::noInternetMsg, opening.guarded([this] { OnBtnBack(); }));
}

void closeLoader() {
    screens().popScreen(ScreenType::Loader);
}

}  // namespace solvary
