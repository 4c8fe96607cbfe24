/*
 * Shows one short message at a time on a strip sized to its text, by fading the whole node. Both
 * forms of `show` start from the hidden state, and the timed one adds a fade-out that ends in
 * `hide`.
 */
#include "shell/dialogs/Notification2.h"

#include "foundation/kit/Kit.h"

namespace solvary {
namespace {

constexpr float fadeInSeconds = 0.5f;
constexpr float fadeOutSeconds = 0.8f;
constexpr float passingOpacity = 0.8f;
constexpr float widestText = 860;

}  // namespace

Notification2::Notification2()
    : bgImage(&kit::sliced(*this, "ui/round", 56, {}, {})),
      msgText(&kit::label(*this, "", kit::type::body.wrapped().plain(), {}, {widestText, 0})) {
    auto& rim = kit::sliced(*bgImage, "ui/ring", 56, {}, {});
    rim.setColor(kit::palette::muted.faded(0.5f));
    rim.fillParent();
    hide();
}

void Notification2::show(const std::string& notification) {
    msgText->setText(notification);
    bgImage->setColor(kit::palette::dimmer.withAlpha(1));
    bgImage->setSize(msgText->preferredSize(widestText) + Vec2{2 * kit::space::l, 2 * kit::space::m});
    // Cancels the tweens of an earlier message, whose pending fade-out would otherwise take this
    // one away too.
    hide();
    setActive(true);
    tween::alpha(*this, 1, fadeInSeconds);
}

void Notification2::show(const std::string& notification, float time) {
    show(notification);
    bgImage->setColorAlpha(passingOpacity);
    // The delay includes the fade-in: with a time of 2, fading starts after 2.5 seconds and ends
    // at 3.3.
    tween::alpha(*this, 0, fadeOutSeconds).delay(fadeInSeconds + time).then([this] { hide(); });
}

void Notification2::hide() {
    tween::cancel(*this);
    setAlpha(0);
    setActive(false);
}

}  // namespace solvary
