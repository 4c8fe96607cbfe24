/*
 * Holds the wording of dialogs, buttons and headings as compile-time constants, so nothing here
 * runs or keeps state. General messages sit in the outer struct, and nested structs group the
 * rest, so a use reads like Texts::PolicyContents::hideTitle. A title, its body and its button
 * labels are separate constants tied together by name alone; the code that shows them has to pair
 * them.
 */
#pragma once

namespace solvary {

/// Fixed texts that the player reads. "xxx" stands for a number that the dialog fills in.
struct Texts {
    // Only this text and the next carry the placeholder. With a limit of 3 this one becomes
    // "Minimum 3 characters", so an edit must keep "xxx" exactly or the number has no place to go.
    static constexpr const char* inputDlgMinSizeErrorMsg = "Minimum xxx characters";
    static constexpr const char* inputDlgMaxSizeErrorMsg = "Name should not have more than xxx characters";
    static constexpr const char* inputDlgInvalidErrorMsg = "This value is invalid";
    static constexpr const char* welcome = "Welcome";
    static constexpr const char* welcomeBack = "Welcome back";
    static constexpr const char* lbFbLoginMsg = "Login with Facebook to see your Friend's Leaderboard.";
    static constexpr const char* serverBusyMsg = "Server is Busy at the Moment :(\n Please, try after a few Minutes.";
    static constexpr const char* noInternetMsg =
        "There Seems to be a Connectivity Issue.\nPlease, check your Internet Connection and try again.";
    static constexpr const char* fbLoginTitle = "FACEBOOK LOGIN";
    static constexpr const char* fbLoginFailTitle = "FACEBOOK LOGIN FAILED";
    static constexpr const char* fbLoginFailMsg = "Oops! Something went wrong :( \n Please, try again.";
    static constexpr const char* errorTitle = "ERROR";
    static constexpr const char* loaderTitle = "LOADING...";
    static constexpr const char* shareTextStart = "Checkout my new Best Score.";
    // Speaks of a link below, so the link has to come after it. NativeShareOlder::imageShare puts
    // a line break of its own before the link, so a text that ends with this one gets an empty
    // line there.
    static constexpr const char* shareTextGame = "My New Best Game. Install from Below Link & Lets Play Free NOW!\n";
    // The two leading breaks leave an empty line after the text before it. The game's name is
    // spelled out here and in requestMailSubject, not taken from Constants::AppName, so a new name
    // has to be entered in each place.
    static constexpr const char* shareTextEnd = "\n\nDownload  Solvary now. Available on AppStore and PlayStore.";
    static constexpr const char* shareTextTitleGame = "My New Best Score";
    // PolicyContents has a noDataTitle of its own with other words. Inside that struct the plain
    // name means the inner one, so this one needs Texts:: in front there.
    static constexpr const char* noDataTitle = "INFO";
    static constexpr const char* noData = "No Data available.";
    // One string with commas and no spaces between the names: splitting at the commas leaves
    // nothing to trim, and a new entry has to follow the same form.
    static constexpr const char* euCountriesList = "Brazil,Canada,Veltoria";

    // The privacy dialogs have labels of their own in PolicyContents, which do not follow a change
    // made here.
    struct ButtonsTexts {
        static constexpr const char* save = "Save";
        static constexpr const char* cancel = "Cancel";
        static constexpr const char* ok = "Ok";
        static constexpr const char* fbLogin = "Facebook Login";
        static constexpr const char* leaderboard = "Leaderboard";
        static constexpr const char* yes = "Yes";
        static constexpr const char* no = "No";
        static constexpr const char* exit = "Exit";
        static constexpr const char* help = "Help";
        static constexpr const char* invite = "Invite";
        static constexpr const char* fbLogout = "Logout from FB";
        static constexpr const char* retry = "Retry";
        static constexpr const char* reset = "Reset";
        static constexpr const char* play = "Play";
        static constexpr const char* share = "Share";
        static constexpr const char* loginWithFB = "Login with FB";
    };

    // The capitals are part of the text: helpTitle is "HELP" while ButtonsTexts::help is "Help",
    // so swapping one for the other changes what is shown.
    struct TitlesTexts {
        static constexpr const char* welcomeTitle = "WELCOME";
        static constexpr const char* helpTitle = "HELP";
        static constexpr const char* noLevelTitle = "NO LEVEL";
    };

    // Plain labels without placeholders: whatever shows a rank or a count has to add the figure
    // itself.
    struct ProfileTexts {
        static constexpr const char* title = "PROFILE";
        static constexpr const char* rank = "Rank";
        static constexpr const char* league = "League";
        static constexpr const char* playerStats = "Player Stats";
        static constexpr const char* freePlay = "Free Play";
        static constexpr const char* levelsCompleted = "Levels Completed";
        static constexpr const char* stagesCompleted = "Stages Completed";
        static constexpr const char* friends = "Friends";
        static constexpr const char* challengesPlayed = "Challenges Played";
        static constexpr const char* challengesWon = "Challenges Won";
        static constexpr const char* daily = "Daily";
        static constexpr const char* rookie = "Rookie";
        static constexpr const char* intern = "Intern";
        static constexpr const char* pro = "Pro";
        static constexpr const char* master = "Master";
        static constexpr const char* name = "Name";
        static constexpr const char* enterName = "Enter Name";
    };

    // For request, delete, hide and show, the names share their first word: hideTitle,
    // hideInfoText, hideYesBtn, hideNoBtn. The consent names vary more, as in consentTurnONTitle
    // and consentStatusTurnONBtn, so look them up instead of deriving them.
    struct PolicyContents {
        static constexpr const char* newPolicyTitle = "Privacy Info";
        static constexpr const char* requestTitle = "Request Your Data";
        static constexpr const char* deleteTitle = "Delete Your Data";
        static constexpr const char* hideTitle = "Hide Your Data";
        static constexpr const char* consentTurnOFFTitle = "Turn Off Ads Consent";
        static constexpr const char* consentTurnONTitle = "Turn On Ads Consent";
        static constexpr const char* consentStatusTitle = "Consent Status";
        static constexpr const char* showTitle = "Show Your Data";
        static constexpr const char* noDataTitle = "NO GAME DATA FOUND";
        static constexpr const char* requestInfoText =
            "Once you confirm, your data will be fetched and exported into a file.\nYou can then easily share it.";
        // Adjacent literals join with nothing between them, so the space before a closing quote is
        // what keeps "be" and "able" apart. Only \n starts a new line for the player; the breaks
        // in the source do not.
        static constexpr const char* deleteInfoText =
            "BEWARE! This will permanently delete all your game data from the game and its servers.\nYou will not be "
            "able to play the game, until you reinstall it. \nPlease, confirm if you want to delete your data "
            "permanently.";
        // Hiding works both ways: the player also loses the view of the scores, which showInfoText
        // promises to give back. Change the two together.
        static constexpr const char* hideInfoText =
            "Your Profile visibility will be hidden from all the game users.\nNeither you nor anyone else will be able "
            "to view your scores in game leaderboards.\nPlease, confirm if you want to hide your data.";
        static constexpr const char* showInfoText =
            "Your Profile will be visible to all users in game Leaderboards.\nYou will also be able to view your "
            "scores in game leaderboards now.\nPlease, confirm if you want to show your data.";
        // Describes the way to the privacy button in words, so it has to change when that button
        // moves or gets another label.
        static constexpr const char* newPolicyText =
            "We have updated our privacy policy to be consistent with data protection laws.\nWe believe firmly that "
            "you should always know what data we collect and have complete control over it.\nTherefore, you may read "
            "the updated privacy policy, view, hide, request or delete your game data by going to the profile and "
            "tapping the privacy button.\nThank You!";
        static constexpr const char* noDataText =
            "Your game data has been deleted permanently as per your request.\nIn order to play the game again, please "
            "un-install and re-install the game.\nThank You.";
        // The confirming labels read alike but are separate, so one dialog can be reworded without
        // touching the others.
        static constexpr const char* requestYesBtn = "Confirm";
        static constexpr const char* deleteYesBtn = "Confirm";
        static constexpr const char* hideYesBtn = "Confirm";
        static constexpr const char* consentStatusTurnONBtn = "Confirm";
        static constexpr const char* consentStatusTurnOFFBtn = "Confirm";
        static constexpr const char* showYesBtn = "Confirm";
        static constexpr const char* newPolicyBtn = "OK";
        static constexpr const char* requestNoBtn = "Cancel";
        static constexpr const char* deleteNoBtn = "Cancel";
        static constexpr const char* hideNoBtn = "Cancel";
        static constexpr const char* showNoBtn = "Cancel";
        static constexpr const char* requestMailSubject = "Request for  Solvary Game Data";
        static constexpr const char* requestMailText = "Kindly, E-mail me my game data.";
        static constexpr const char* hideSuccessText =
            "Visibility disabled!\n\nYour Profile and Game Data are No longer visible to anyone now!\nYour Name will "
            "No longer appear in leaderboards.";
        static constexpr const char* showSuccessText =
            "Visibility enabled!\n\nYour Profile and Game Data are visible to everyone in the game now.\nYour Name "
            "will be visible in leaderboards now.";
        static constexpr const char* consetONSuccessText =
            "Consent settings turned ON Successfully. You can Turn ON/OFF this feature any time from your settings.";
        static constexpr const char* consetOFFSuccessText =
            "Consent settings turned OFF Successfully. You can Turn ON/OFF this feature any time from your settings.";
        static constexpr const char* consentTurnONInfoText =
            "Any Data shared with 3rd party (such as an ad quality controller or an advertiser) is to ensure you "
            "receive high quality content that is relevant to you.";
        // Opens with the whole of consentTurnONInfoText, copied, so an edit of that sentence has
        // to be made in both. The question and the note after it concern switching off only.
        static constexpr const char* consentTurnOFFInfoText =
            "Any Data shared with 3rd party (such as an ad quality controller or an advertiser) is to ensure you "
            "receive high quality content that is relevant to you. Do you realy want to turn it OFF?\nNote: Consent "
            "status does not affect the number of advertisements you will see, only content.\nThank You.";
    };

    // Headings alone, without the explanations that go under them.
    struct HelpContents {
        static constexpr const char* scoringTitleText = "SCORING";
        static constexpr const char* powerupsTitleText = "POWERUPS";
        static constexpr const char* playTitleText = "HOW TO PLAY";
    };
};

}  // namespace solvary
