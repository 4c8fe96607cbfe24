/*
 * Checks the rules by which screens open, cover one another and close, and which of their
 * callbacks run. A screen is pushed with a record in a std::any, and the callbacks in these
 * records append names to the fixture's list, so a test sees both which ran and in what order.
 * Screens take time to slide in and out, so many checks depend on the moment at which they are
 * made.
 */
#include "foundation/state/Texts.h"
#include "platform/engine/Stage.h"
#include "shell/dialogs/InfoDialog.h"
#include "shell/screens/ScreensManager.h"
#include "support/GameTest.h"

namespace solvary {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScreenStack : public GameTest {
protected:
    ScreenStack() { startAtHome(); }

    static ScreensManager& stack() { return ScreensManager::instance(); }
    void push(ScreenType type, const std::any& data) {
        stack().pushScreen(type, data);
        // Lets the screen finish opening, so that the next step meets a settled stack.
        wait(1.1);
    }
    Action record(const std::string& name) {
        // The action keeps its own copy of the name but points at the fixture, so it may run only
        // while the test lives.
        return [this, name] { calls.push_back(name); };
    }

    std::vector<std::string> calls;
};

TEST_F(ScreenStack, BackClosesTheTopAndAnOpenScreenKeepsItsRecord) {
    push(ScreenType::HelpScreen, HelpScreenData{.onPop = record("help")});
    push(ScreenType::Loader, LoaderData{.onPop = record("loader")});
    showInfo("FIRST", "", record("first"));
    // The dialog is already open, so this second call changes nothing: closing it later runs
    // "first", and "second" is not heard of.
    showInfo("SECOND", "", record("second"));
    EXPECT_FALSE(canTap("OnBtnPlayClick"));

    // Takes the loader out from between the two others. Its onPop does not run, which is why
    // "loader" is missing from the calls below.
    stack().popScreen(ScreenType::Loader);
    EXPECT_THAT(screens(), ElementsAre("HelpScreen", "InfoDialog"));
    // Two screens are left for three presses; the last one finds nothing to close and runs no
    // callback.
    for (int press = 0; press < 3; ++press) back();
    EXPECT_THAT(calls, ElementsAre("first", "help"));
    EXPECT_TRUE(canTap("OnBtnPlayClick"));
}

TEST_F(ScreenStack, AScreensContractIsFoundOnlyThroughAnInterface) {
    push(ScreenType::Loader, LoaderData{});
    Screen& loader = *stack().openScreens().back();
    EXPECT_EQ(ScreensManager::getInterface<IScreen>(loader), &loader);
    EXPECT_EQ(ScreensManager::getInterface<IScreen>(stage().scene()), nullptr);
    // Asking for a type that is no interface is an error of the caller and throws, whereas an
    // object that merely lacks the interface, like the scene above, gives null.
    EXPECT_THAT([&] { ScreensManager::getInterfaces<Node>(loader); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("Specified type is not an interface!")));
}

TEST_F(ScreenStack, WhileLockedNothingOpensOrCloses) {
    push(ScreenType::Loader, LoaderData{});
    stack().isScreenLocked = true;
    // Each of the three attempts is refused without an error, and the loader stays the only
    // screen.
    showInfo("LOST", "");
    stack().popScreen(ScreenType::Loader);
    back();
    EXPECT_THAT(screens(), ElementsAre("Loader"));
}

TEST_F(ScreenStack, AFullScreenHidesWhatIsBelowItUntilItLeaves) {
    push(ScreenType::HelpScreen, HelpScreenData{"BELOW"});
    push(ScreenType::Loader, LoaderData{});
    // The loader does not cover the help screen's text, but the settings do, so hiding depends on
    // the kind of screen and not on its place in the stack.
    EXPECT_TRUE(shows("BELOW"));
    open("Settings");
    EXPECT_FALSE(shows("BELOW"));
    back();
    EXPECT_TRUE(shows("BELOW"));
}

TEST_F(ScreenStack, AScreenTakesNoTapWhileItSlidesOut) {
    open("Settings");
    back();
    // There is no wait after back(), so the buttons are still on the stage while the screen moves
    // away.
    EXPECT_FALSE(canTap("onSettingsItemClick:Music")) << "a second tap would flip the music back";
}

TEST_F(ScreenStack, TheLoaderExplainsItselfAndThenGivesUp) {
    const LoaderData patient{.onPop = record("gave up"), .showSecondText = true, .showErrorScreen = true};
    push(ScreenType::Loader, patient);
    // The push has already taken 1.1 seconds. The later checks fall at about 3.1, 10.1 and 30.6
    // seconds after the opening.
    EXPECT_FALSE(shows("PLEASE WAIT!"));
    wait(2);
    EXPECT_TRUE(shows("PLEASE WAIT!"));
    wait(7);
    EXPECT_TRUE(shows("Sorry for inconvenience."));
    wait(20.5);
    EXPECT_TRUE(shows(Texts::noInternetMsg));
    tap("onBtnOk");
    EXPECT_THAT(calls, ElementsAre("gave up"));

    push(ScreenType::Loader, patient);
    wait(2);
    back();
    // Goes past the moment at which the loader would have given up, so a timer that survived its
    // screen would put up a dialog here.
    wait(31);
    EXPECT_THAT(screens(), IsEmpty());
}

TEST_F(ScreenStack, TheInputDialogRefusesUntilTheTextFits) {
    push(ScreenType::InputDialogSmall,
         InputDialogData{
             .minCharLimit = 3, .maxCharLimit = 4, .invalidVals = {"none"}, .onSave = [this](const std::string& t) {
                 // The answer comes while the dialog is still open.
                 if (stack().isOpen(ScreenType::InputDialogSmall)) calls.push_back(t);
             }});
    for (const auto& [text, error] : {std::pair{"a b", "Minimum 3 characters"},
                                      {"😀😀a", "Name should not have more than 4 characters"},
                                      {"none", "This value is invalid"}}) {
        type(text);
        // Typing takes away the message of the round before, so the error seen after the tap is a
        // new one.
        EXPECT_FALSE(shows("characters")) << text;
        tap("onBtnOkClick");
        EXPECT_TRUE(shows(error)) << text;
    }
    // The list of invalid values is compared with the blanks left in, so this text passes where
    // "none" did not, and it is saved untrimmed.
    type(" none ");
    push(ScreenType::Loader, LoaderData{});
    // While the loader lies on top, Enter must not reach the dialog below it.
    stage().input().key(Key::Enter);
    EXPECT_THAT(calls, IsEmpty());
    back();
    tap("onBtnOkClick");
    EXPECT_THAT(calls, ElementsAre(" none "));
    EXPECT_THAT(screens(), IsEmpty());
}

TEST_F(ScreenStack, AChoiceRunsItsButtonsCallbackAndOnlyBackRunsOnPop) {
    ChoiceDialogSmallTwoBtnsData choice{.buttonTexts = {"YES", "NO"},
                                        .buttonColors = {ButtonColor::Red, ButtonColor::Green},
                                        .buttonCallbacks = {record("yes"), {}},
                                        .onPop = record("back")};
    for (const char* button : {"onBtn1Click", "onBtn2Click"}) {
        push(ScreenType::ChoiceDialogSmallTwoBtns, choice);
        tap(button);
    }
    // Two texts with one colour make a record that does not fit together, so no button is offered
    // and only back is left, which runs onPop.
    choice.buttonColors.pop_back();
    push(ScreenType::ChoiceDialogSmallTwoBtns, choice);
    EXPECT_FALSE(canTap("onBtn1Click"));
    back();
    push(ScreenType::ChoiceDialogSmallTwoBtns,
         ChoiceDialogSmallTwoBtnsData{
             .buttonTexts = {"A"}, .buttonColors = {ButtonColor::Red}, .buttonCallbacks = {{}}});
    // This record has no onPop, so back adds nothing to the calls.
    back();
    push(ScreenType::ChoiceDialogSmallTwoBtns, InfoData{});  // The wrong record shows no button of the last one.
    EXPECT_FALSE(canTap("onBtn1Click"));
    back();
    EXPECT_THAT(calls, ElementsAre("yes", "back"));
}

TEST_F(ScreenStack, AScenesToastIsShownOnceAndFades) {
    stack().showInGameNoti("first toast");
    // Asked for while the first is showing, the second toast is dropped and not queued: after two
    // seconds no toast is visible.
    stack().showInGameNoti("second toast");
    wait(1);
    EXPECT_TRUE(shows("first toast"));
    wait(1);
    EXPECT_FALSE(shows("toast"));
}

}  // namespace
}  // namespace solvary
