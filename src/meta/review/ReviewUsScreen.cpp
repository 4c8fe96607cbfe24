/*
 * Asks for a star rating through four panels that are built together and shown one at a time. Five
 * stars lead to the store or the in-app review, fewer to a feedback form that opens a mail. Both
 * ways end in the thanks panel, which an event, a timer, a pause or a submitted form can bring up;
 * the first to come wins. Star taps, cancelling and feedback are reported along the way.
 */
#include "meta/review/ReviewUsScreen.h"

#include "foundation/events/EventBusManager.h"
#include "foundation/util/Utillites.h"
#include "foundation/widgets/DotsLoaderController.h"
#include "meta/review/FeedbackMail.h"
#include "platform/Device.h"
#include "platform/Text.h"
#include "services/prompts/InAppReviewAndroid.h"
#include "shell/PopupRules.h"
#include "shell/ports/Analytics.h"
#include "social/sync/ProfileSync.h"

namespace solvary {
namespace {

constexpr int mostStars = 5;
// From this many stars the face on the feedback panel is happy.
constexpr int fewestHappyStars = 4;
constexpr std::size_t shortestFeedback = 5;
constexpr float mailDelay = 0.2f;
constexpr float thanksAfterStorePage = 1;
constexpr float thanksAfterStoreReview = 3;

bool isAndroid() {
    return device().info().os == OsKind::Android;
}

}  // namespace

void ReviewUsScreen::build() {
    using namespace kit;
    defaultRateDialog = &addPanel("RATE US");
    icon(*defaultRateDialog, "ui/app_icon", 260);
    message(*defaultRateDialog, "Enjoying Solvary?\nTap a star to tell us how we are doing.");
    addStars(*defaultRateDialog, [this](int stars) { return HANDLER_WITH(onBtnDefultStarsClick, stars); });

    reviewDialog = &addPanel("FEEDBACK");
    smilyImage = &icon(*reviewDialog, "icons/face_sad", 180);
    addStars(*reviewDialog, [this](int stars) { return HANDLER_WITH(onBtnReviewStarsClick, stars); });
    message(*reviewDialog, "Please leave your opinion.\nIt will help us make the game better!");
    userInput = &textField(*reviewDialog, {space::dialog, 280});
    userInput->placeholder().setText("Write here...");
    button(*reviewDialog, "SUBMIT", HANDLER(onBtnReviewSubmitClick));

    loaderDialog = &addPanel("RATE US");
    icon(*loaderDialog, "icons/star", 220);
    message(*loaderDialog,
            fmt::format("Please rate us on {} store.\nIt helps us a lot!", isAndroid() ? "play" : "apple"));
    dots = &loaderDialog->add<DotsLoaderController>(44.f);

    thanksDialog = &addPanel("THANK YOU!");
    Node& picture = area(*thanksDialog, 320);
    icon(halo(picture, 460), "icons/face_happy", 240);
    message(*thanksDialog, "Thanks for your feedback!");
    button(*thanksDialog, "OK", HANDLER(OnBtnBack), palette::green, space::halfButton);
}

kit::Dialog& ReviewUsScreen::addPanel(std::string title) {
    return kit::dialog(*this, std::move(title), HANDLER(OnBtnBack));
}

// Called once for each of the two star panels, and both rows go into `starImages`: indices 0 to 4
// for the first panel, 5 to 9 for the feedback panel.
void ReviewUsScreen::addStars(Node& panel, const std::function<Handler(int)>& handlerFor) {
    constexpr float side = 132;
    Node& row = kit::row(panel, kit::space::xs);
    for (int stars = 1; stars <= mostStars; ++stars) {
        starImages.push_back(
            &kit::icon(row.addAt<Button>({}, {side, side}, handlerFor(stars)), "icons/star_empty", side));
    }
}

void ReviewUsScreen::enableDialog(kit::Dialog& panel) {
    // A panel's layer also holds its dimmer.
    for (const auto& layer : children()) layer->setActive(layer.get() == panel.frame().parent());
    // Leaving the feedback panel takes the focus off the text field, which would otherwise stay in
    // a hidden panel.
    if (&panel != reviewDialog) userInput->blur();
}

void ReviewUsScreen::onOpen() {
    // Set before any star can be tapped, since the popup rules are handed this object on each tap
    // and on cancelling.
    data.popupObj.PopUpType = PopUpType::APP_REVIEW;
    enableDialog(*defaultRateDialog);
    const auto onNateveRateDone = [this] { showThanksDialog(); };
    EventBusManager::subscribe(EvtType::NativeRatePop, opening, onNateveRateDone);
    Analytics::instance().logAnalyticsEvents("NativeRate_Show", true);
}

void ReviewUsScreen::onBtnDefultStarsClick(int startNo) {
    // Paints the choice on both rows, so the feedback panel opens with the same stars. Five stars
    // have already started the rating by the time this returns, and opening the feedback panel
    // would cover it.
    onBtnReviewStarsClick(startNo);
    if (startNo == mostStars) return;
    dialogState = DialogState::review;
    enableDialog(*reviewDialog);
}

void ReviewUsScreen::onBtnReviewStarsClick(int startNo) {
    playClick();
    PopupRules::instance().onNativeRatePopUpShown(data.popupObj, startNo);
    currentStars = startNo;
    for (int i = 0; i < std::ssize(starImages); ++i) {
        // The remainder maps both rows to the same positions: three stars fill indices 0 to 2 and
        // 5 to 7.
        starImages[i]->setSprite(i % mostStars < startNo ? "icons/star" : "icons/star_empty");
    }
    smilyImage->setSprite(startNo < fewestHappyStars ? "icons/face_sad" : "icons/face_happy");
    // Applies to the feedback panel too, so raising the choice to five there also starts the
    // rating.
    if (startNo == mostStars) showRating();
}

void ReviewUsScreen::showRating() {
    // Set before the store or review appears, because the pause this may cause is acted on only
    // when the flag is set.
    isWaitingForDialog = true;
    // Android with `isNative` shows the loader and the in-app review, with thanks after 3 seconds.
    // Android without it opens the store page with no loader, and other systems open it over the
    // loader, both with thanks after 1 second.
    const bool isInApp = isAndroid() && data.isNative;
    if (isInApp || !isAndroid()) initLoader();
    if (isInApp) {
        InAppReviewAndroid::instance().showNativeDialog();
    } else {
        Utillites::openStorePage();
    }
    tween::after(opening, isInApp ? thanksAfterStoreReview : thanksAfterStorePage, [this] { showThanksDialog(); });
}

void ReviewUsScreen::initLoader() {
    enableDialog(*loaderDialog);
    showLoader();
}

void ReviewUsScreen::showLoader() {
    // Keeps the dots from being started twice; the flag is cleared when the thanks panel comes up.
    if (std::exchange(isScreenLoaderStarted, true)) return;
    dots->showLoader();
}

void ReviewUsScreen::showThanksDialog() {
    // Several triggers can fire for one rating, such as the pause and then the timer, and only the
    // first gets past this line.
    if (std::exchange(isThanksDialogShown, true)) return;
    // From here on, closing the screen no longer counts as cancelling.
    dialogState = DialogState::thanks;
    isScreenLoaderStarted = false;
    dots->hideLoader();
    enableDialog(*thanksDialog);
}

void ReviewUsScreen::onPause(bool paused) {
    // The thanks panel is put up while the app is in the background, so it is there when the
    // player returns from the store.
    if (paused && isWaitingForDialog) showThanksDialog();
}

void ReviewUsScreen::onBtnReviewSubmitClick() {
    playClick();
    const std::string feedback = userInput->text();
    // Length is counted in UTF-16 units, so "Good" has 4 and closes the screen without a mail or a
    // log entry.
    if (text::utf16Length(feedback) < shortestFeedback) return OnBtnBack();

    // The link is built now and moved into the callback, so the delayed call does not read the
    // text field again.
    tween::after(*this, mailDelay, [mail = feedbackMailLink(feedback)] { device().openUrl(mail); });
    showThanksDialog();
    ProfileSync::instance().logUserReview(feedback, currentStars);
}

// Serves as the close handler of all four panels and as the OK button. The event name carries the
// last choice, such as NativeRate_3, and only leaving before the state has changed is reported as
// a cancel.
void ReviewUsScreen::OnBtnBack() {
    playClick();
    Analytics::instance().logAnalyticsEvents("NativeRate_" + std::to_string(currentStars), true);
    if (dialogState == DialogState::defualt) PopupRules::instance().onNativeRatePopUpCancel(data.popupObj);
    finish();
}

}  // namespace solvary
