/*
 * Gathers constants under struct names that serve only as scopes; no object of them is needed. The
 * numbers and texts are what leaves the program, so a constant may be renamed freely, but a
 * changed value no longer matches what was written before.
 */
#pragma once

namespace solvary {

// Codes that are stored, sent or reported as they stand, and so are plain numbers and texts.

struct Status {
    // All three codes are non-zero and so count as true in a condition, NO included. Compare with
    // the constant instead of testing the number.
    static constexpr int YES = 100;
    static constexpr int UNLIMITED = 99;
    static constexpr int NO = -100;
};

struct PowerUpTypes {
    // Zero means none, so a number that was merely zero-initialised reads as no power-up.
    static constexpr int Non = 0;
    static constexpr int HAMMER = 100;
    static constexpr int BOMB = 200;
    static constexpr int UNDO = 300;
    static constexpr int DELETE = 400;
    static constexpr int SWAP = 500;
    static constexpr int SHUFFLE = 600;
    static constexpr int BLOCK_2X = 700;
    static constexpr int OOM_BPU = 800;  ///< The missile offered when no move is left.
};

struct LoginTypes {
    // No login is the text "NA", not an empty one, so a test for emptiness does not find it. These
    // are character pointers: comparing two of them with == compares addresses, so put one side in
    // a string or string_view first.
    static constexpr const char* Non = "NA";
    static constexpr const char* Facebook = "FB";
    static constexpr const char* Apple = "APPLE";
    static constexpr const char* Google = "GOOGLE";
};

struct AdPlacements {
    // Many of these texts are shorter than their names or differ from them, such as "DR" for
    // DailyReward, so search reports for the text and not for the name.
    static constexpr const char* HomeScreen = "Home";
    static constexpr const char* GameScreen = "GameScreen";
    static constexpr const char* PausedScreen = "PausedScreen";
    static constexpr const char* Shop = "Shop";
    static constexpr const char* OnAdBreak = "AdBreak";
    static constexpr const char* BlockSelection = "BlockSelection";
    static constexpr const char* ReturnFromBG = "BG";
    static constexpr const char* Wheel = "Wheel";
    static constexpr const char* OnGameOver = "GameOver";
    static constexpr const char* DailyReward = "DR";
    static constexpr const char* OnGameReset = "GameReset";
    // The double-up placements do not share a beginning: two start with "DU_" and the third is
    // "BlockDU". A filter on the prefix would miss the last.
    static constexpr const char* BlockDoubleUp_max = "DU_Max";
    static constexpr const char* NewBlockOpen = "NewBlockOpen";
    static constexpr const char* BlockDoubleUp_pre = "DU_Pre";
    // "GameOver" is the beginning of this text too, so placements have to be matched whole.
    static constexpr const char* OnGameOverPU = "GameOverPU";
    static constexpr const char* BlockDoubleUp = "BlockDU";
};

/// Names of the places where the player can be.
struct SceneTypes {
    static constexpr const char* HOME = "HOME";
    static constexpr const char* LEVEL_BROWSER = "LEVEL_BROWSER";
    static constexpr const char* FRIEND_CHALLENGE = "FRIEND_CHALLENGE";
    // This text also begins that of its leaderboard, as FRIEND_CHALLENGE does, so compare whole
    // names here as well.
    static constexpr const char* DAILY_CHALLENGE = "DAILY_CHALLENGE";
    static constexpr const char* GAME_PACKS = "GAME_PACKS";
    static constexpr const char* USER_PROFILE = "USER_PROFILE";
    static constexpr const char* FRIEND_PROFILE = "FRIEND_PROFILE";
    static constexpr const char* INBOX = "INBOX";
    static constexpr const char* SETTINGS = "SETTINGS";
    static constexpr const char* SHOP = "SHOP";
    static constexpr const char* MORE_GAMES = "MORE_GAMES";
    static constexpr const char* STAGE_LEADERBOARD = "STAGE_LEADERBOARD";
    static constexpr const char* LEVEL_LEADERBOARD = "LEVEL_LEADERBOARD";
    static constexpr const char* DAILY_CHALLENGE_LEADERBOARD = "DAILY_CHALLENGE_LEADERBOARD";
    static constexpr const char* FRIEND_CHALLENGE_LEADERBOARD = "FRIEND_CHALLENGE_LEADERBOARD";
    static constexpr const char* SPLASH = "SPLASH";
    static constexpr const char* FRIEND_STANDINGS = "FRIEND_STANDINGS";
    static constexpr const char* GIFTS_INBOX = "GIFTS_INBOX";
    static constexpr const char* GIFTS_SEND = "GIFTS_SEND";
    static constexpr const char* GIFTS_REQUEST = "GIFTS_REQUEST";
    static constexpr const char* DAILY_REWARD = "DAILY_REWARD";
    static constexpr const char* ABOUT = "ABOUT";
    static constexpr const char* WEEKLY_LEADERBOARD = "WEEKLY_LEADERBOARD";
    static constexpr const char* LAST_WEEK_LEADERBOARD = "LAST_WEEK_LEADERBOARD";
    static constexpr const char* DAILY_LEADERBOARD = "DAILY_LEADERBOARD";
    static constexpr const char* GAME_UI = "GAME_UI";
    static constexpr const char* TOURNAMENT = "TOURNAMENT";
    // The only place here whose text differs from its constant's name: stored or reported data has
    // GAME_COMPLETED.
    static constexpr const char* STAGE_COMPLETED = "GAME_COMPLETED";
    static constexpr const char* GAME_END = "GAME_END";
};

}  // namespace solvary
