/*
 * Builds a dimmed plate with animated dots, then lets each opening schedule what a long wait adds
 * to it: the text after 3 seconds, a second text after 10 and an error dialog after 30. The last
 * two depend on flags in the opening's data. The plate is measured again whenever the words appear
 * or change.
 */
#include "shell/dialogs/Loader.h"

#include <algorithm>

#include "foundation/state/Texts.h"
#include "shell/dialogs/InfoDialog.h"
#include "shell/screens/ScreensManager.h"

namespace solvary {
namespace {

constexpr float textDelay = 3;
constexpr float secondTextDelay = 10;
constexpr float errorDelay = 30;
constexpr float bottomBarHeight = 170;
constexpr Vec2 plateSize{480, 190};
constexpr float platePadding = kit::space::m;

std::string textOr(const std::string& text, const char* fallback) {
    return text.empty() ? fallback : text;
}

}  // namespace

void Loader::build() {
    bgImage = &add();
    bgImage->add<kit::Dimmer>();
    plate = &kit::sliced(*this, "ui/panel", 64, {}, plateSize);
    // The dots alone fill the plate; once words join them, they all stand on it in a column.
    content = &kit::column(*plate, kit::space::s);
    Node& dotsRow = content->addAt({}, {plateSize.x, plateSize.y - 2 * platePadding});
    dots = &dotsRow.add<DotsLoaderController>(60.f, 4, 0.2f);
    text = &kit::message(*content);
}

// The content is laid out first, since its size decides the result. Each axis grows on its own and
// never falls below 480 by 190.
void Loader::fitPlate() {
    content->onChildChange();
    const Vec2 held = content->size() + Vec2{2 * platePadding, 2 * platePadding};
    plate->setSize({std::max(held.x, plateSize.x), std::max(held.y, plateSize.y)});
}

void Loader::onOpen() {
    bgImage->fillParent({.bottom = data.showBottomBar ? bottomBarHeight : 0});
    bgImage->setClips(data.showBottomBar);
    text->setText(textOr(data.txt, "PLEASE WAIT!\nData is being fetched"));
    text->setActive(false);
    fitPlate();
    dots->showLoader();

    tween::after(opening, textDelay, [this] { showText(); });
    if (data.showSecondText) {
        // The label has been visible since second 3, so only its words change here, and the plate
        // is fitted to them.
        tween::after(opening, secondTextDelay, [this] {
            text->setText(textOr(data.secondText, "Sorry for inconvenience.\nData is being fetched"));
            fitPlate();
        });
    }
    if (data.showErrorScreen) tween::after(opening, errorDelay, [this] { showErrorScreen(); });
}

void Loader::showText() {
    text->setActive(true);
    fitPlate();
}

void Loader::showErrorScreen() {
    // The back handler is bound to this opening, not to the loader as a whole.
    showInfo(Texts::errorTitle, Texts::noInternetMsg, opening.guarded([this] { OnBtnBack(); }));
}

void closeLoader() {
    screens().popScreen(ScreenType::Loader);
}

}  // namespace solvary
