#pragma once

#include "foundation/kit/Kit.h"
#include "shell/screens/Screen.h"
#include "shell/screens/data/MetaScreenData.h"

namespace solvary {

class DotsLoaderController;

/// Asks for one to five stars. Five lead to the store, fewer to a feedback form. Built anew for each asking.
class ReviewUsScreen : public ScreenOf<ReviewUsScreenData> {
public:
    void OnBtnBack() override;
    void onPause(bool paused) override;

protected:
    void build() override;
    void onOpen() override;

private:
    enum class DialogState { defualt, review, thanks };

    kit::Dialog& addPanel(std::string title);
    void addStars(Node& panel, const std::function<Handler(int)>& handlerFor);
    void enableDialog(kit::Dialog& panel);

    void onBtnDefultStarsClick(int startNo);
    void onBtnReviewStarsClick(int startNo);
    void onBtnReviewSubmitClick();
    void showRating();
    void initLoader();
    /// Starts the dots unless they run.
    void showLoader();
    /// Once per screen.
    void showThanksDialog();

    kit::Dialog* defaultRateDialog = nullptr;
    kit::Dialog* reviewDialog = nullptr;
    kit::Dialog* loaderDialog = nullptr;
    kit::Dialog* thanksDialog = nullptr;
    /// Both rows of five, one after the other.
    std::vector<Image*> starImages;
    Image* smilyImage = nullptr;
    TextField* userInput = nullptr;
    DotsLoaderController* dots = nullptr;

    DialogState dialogState = DialogState::defualt;
    int currentStars = -1;
    /// The store's review or page has been opened.
    bool isWaitingForDialog = false;
    bool isThanksDialogShown = false;
    bool isScreenLoaderStarted = false;
};

}  // namespace solvary
