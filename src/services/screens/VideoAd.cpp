/*
 * Runs one rewarded video behind a loader and finishes with `isVideoCompleted` as the answer.
 * `onOpen` schedules the request and a time-out; the statuses then arrive in `videoAdCallBack`,
 * which ends the screen or shows the error. The music setting is switched off just before the
 * request and kept in `musicStatus` until it is restored. Timers belong to `opening`, but the
 * advert's callback belongs to `request`, so it can still arrive after this screen has closed.
 */
#include "services/screens/VideoAd.h"

#include "foundation/events/EventBusManager.h"
#include "foundation/records/DailyQuestData.h"
#include "foundation/state/Constants.h"
#include "foundation/state/Globals.h"
#include "platform/engine/Tween.h"
#include "shell/ports/Adverts.h"
#include "shell/ports/Quests.h"
#include "shell/screens/ScreensManager.h"
#include "shell/screens/data/DialogData.h"

namespace solvary {
namespace {

constexpr float requestDelay = 0.5f;
// Counted from the opening, not from the request, so the advert really has 8 - 0.5 = 7.5 seconds
// to start.
constexpr float startTimeout = 8;
constexpr float closeDelayAfterError = 0.2f;

void setMusic(bool on) {
    // The setting changes before the event goes out, so that a listener reading it finds the new
    // value.
    globals().gameSettings.music = on;
    EventBusManager::publishEvent(EvtType::MusicSettingChange);
}

}  // namespace

void VideoAd::onOpen() {
    resetVariables();
    screens().pushScreen(ScreenType::Loader, LoaderData{.onPop = opening.guarded([this] { onLoaderPop(); })});

    tween::after(opening, requestDelay, [this] { showVideoAd(); });
    tween::after(opening, startTimeout, [this] {
        // Any status sets this flag, a failure included, so the time-out never adds a second error
        // dialog to one already shown.
        if (isVideoStarted) return;
        showVideoInfoPanelOnTop = true;
        showVideoError();
    });
}

void VideoAd::resetVariables() {
    // Drops the callbacks of an earlier request, whose late status would otherwise be taken for
    // this opening's.
    request.dropPending();
    isVideoCompleted = isVideoStarted = showVideoInfoPanelOnTop = false;
}

void VideoAd::showVideoAd() {
    silenceMusic();
    Adverts::instance().showRewardBaseAd(request.guarded([this](int status) { videoAdCallBack(status); }),
                                         data.adPlacement);
}

void VideoAd::videoAdCallBack(int status) {
    isVideoStarted = true;
    if (status == Constants::VideoPlayStarts) {
        // The video started after the time-out, so the error dialog is in its way. Only the
        // time-out sets this flag, and the exchange makes the dialog go once.
        if (std::exchange(showVideoInfoPanelOnTop, false)) screens().popScreen(ScreenType::InfoDialog);
        return;
    }
    // Stands below the start branch on purpose: a late start must still remove the dialog after
    // closing, but a late result has no screen left to finish.
    if (!isOpen()) return;
    if (status == Constants::Failure) return showVideoError();
    isVideoCompleted = status == Constants::Success;
    // Closed without a reward: the sound service reads the settings back a little later.
    if (!isVideoCompleted) musicStatus.reset();
    // After a success `musicStatus` still holds the player's setting, and `onClose` puts it back.
    popWithLoader();
}

void VideoAd::showVideoError() {
    restoreMusic();
    screens().pushScreen(ScreenType::InfoDialog,
                         InfoData{
                             .title = "VIDEO AD",
                             .infoText = "Video is unavailable at the moment.\nPlease try later.",
                             .showOppsImage = true,
                             .textAlignment = TextAnchor::LowerCenter,
                             .onPop = request.guarded([this] {
                                 // A video that starts late must not take some other dialog away.
                                 showVideoInfoPanelOnTop = false;
                                 // The timer below has usually closed this screen long before the
                                 // player dismisses the dialog.
                                 if (isOpen()) pop();
                             }),
                         });
    // Closes the loader and this screen but leaves the dialog standing, which is why the dialog's
    // callback is tied to `request` and not to `opening`.
    tween::after(opening, closeDelayAfterError, [this] { popWithLoader(); });
}

void VideoAd::popWithLoader() {
    screens().popScreen(ScreenType::Loader);
    pop();
}

void VideoAd::OnBtnBack() {
    playClick();
    pop();
}

void VideoAd::testCase(int state) {
    videoAdCallBack(state);
    Quests::instance().updateDailyQuestData(DailyQuestTypes::Video, 1);
}

void VideoAd::silenceMusic() {
    musicStatus = globals().gameSettings.music;
    setMusic(false);
}

void VideoAd::restoreMusic() {
    // Taking the value out makes repeated calls harmless: after an error has restored the music,
    // `onClose` and `onDestroy` find nothing to do.
    if (const auto wanted = std::exchange(musicStatus, std::nullopt)) setMusic(*wanted);
}

}  // namespace solvary
