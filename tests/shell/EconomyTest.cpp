/*
 * Checks prices, rewards and the saved game through the economy object. Prices depend on the
 * install version, the test group and remote rows, and are fixed when the price table is built.
 * Payments and rewards change the balance in the stored profile, which is compared with the one in
 * memory where the two can differ. The expected sums start from 100 diamonds unless a case sets
 * its own balance.
 */
#include <limits>
#include <span>

#include "foundation/database/DatabaseManager.h"
#include "foundation/records/Codes.h"
#include "foundation/records/DailyQuestData.h"
#include "foundation/records/RecordJson.h"
#include "foundation/state/Globals.h"
#include "platform/Preferences.h"
#include "shell/Economy.h"
#include "shell/rules/Prices.h"
#include "support/GameTest.h"

namespace solvary {
namespace {

using namespace testing;

class EconomyTest : public GameTest {
protected:
    void SetUp() override { startAtHome(); }

    static Economy& economy() { return Economy::instance(); }
    static UserProfile& profile() { return globals().userProfile; }
    // Reads the saved row afresh on each call, unlike profile(), which is the copy in memory. It
    // throws if there is no row.
    static UserProfile stored() { return database().GetUserProfile().value(); }
};

// The number after the plus sign is the one replaced, wherever it stands as a whole number: "+20"
// and "all 20" change, but 200 does not. Without a plus sign the number in the text is taken. With
// nothing to replace, the message stays as it was.
TEST(Prices, RewardMessageNamesTheTrueAmount) {
    const struct {
        const char* message;
        int amount;
        const char* expected;
    } cases[] = {
        {"+250 Diamonds", 262, "+262 Diamonds"},    {"+20 Diamonds", 32, "+32 Diamonds"},
        {"+1000 Diamonds", 1012, "+1012 Diamonds"}, {"Day 200: +20! Enjoy all 20", 9, "Day 200: +9! Enjoy all 9"},
        {"+xxx Diamonds", 20, "+20 Diamonds"},      {"You won 50 Diamonds", 61, "You won 61 Diamonds"},
        {"Well done +", 5, "Well done +"},          {"", 5, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(prices::withAmount(c.message, c.amount), c.expected);
}

// A row counts only where it is higher: 10 is ignored against 50, 90 replaces the cheaper swap but
// not the old 250, and "dear" is no number, so that price stays. Version 253 gets the old prices
// through its test group.
TEST_F(EconomyTest, PricesFollowTheInstallAndRemoteRowsOnlyRaiseThem) {
    database().SaveFeaturesConfig({.type = FeaturesTypes::PowerUpCosts, .tag1 = "10", .tag2 = "90", .tag3 = "dear"});
    const struct {
        int installVersion;
        const char* group;
        bool isOld;
    } cases[] = {{240, "default", true}, {241, "default", false}, {253, "ABTest_android_v242_A", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.installVersion);
        profile().installVersion = c.installVersion;
        profile().abTestId = c.group;
        // Reads the version and the group from the profile, so both must be set before it. The
        // head start list is then cut by the same distinction: 75 becomes 37, half rounded down,
        // or 15, a fifth, and -1 is left as it is.
        economy().buildPriceTable();
        economy().setHeadStartCostList({-1, 100, 75});

        const auto& table = globals().gameEconmy;
        const auto milestone = economy().getMileStoneDef(12).value();
        EXPECT_THAT(
            (std::vector{table.costPUHammer, table.costPUSwap, table.costPUOOM, table.rewardRv.hints, table.rewardPush,
                         table.dailyRewards.back().itemQty, milestone.reward, milestone.duCost}),
            c.isOld ? ElementsAre(250, 250, 500, 100, 250, 150, 25, 500)
                    : ElementsAre(50, 90, 100, 20, 25, 30, 5, 120));
        EXPECT_THAT(table.headStartCostList, c.isOld ? ElementsAre(-1, 50, 37) : ElementsAre(-1, 20, 15));
    }
}

// A power-up of 300 takes 100 down to 0, while the other purchases go on to -200. An offer that is
// declined costs nothing. A reward that would pass the largest int stops there, and a debt of 50
// is paid off in part, to -30, not lifted to zero first.
TEST_F(EconomyTest, OnlyPowerUpsStopTheBalanceAtZeroAndNothingWrapsRound) {
    constexpr int most = std::numeric_limits<int>::max();
    const struct {
        int balance;
        Action change;
        int expected;
    } cases[] = {
        {100, [] { economy().PowerUpUsed(300, PowerUpTypes::HAMMER, false); }, 0},
        {100, [] { economy().StartUpPowerUpUsed(300, 12); }, -200},
        {100, [] { economy().SecondLastMAXExpDUAvailed(300, true); }, -200},
        {100, [] { economy().SecondLastMAXExpDUAvailed(300, false); }, 100},
        {100, [] { economy().MileStoneOffered({.blockExp = 12, .offers = 1, .duCost = 300}, true); }, -200},
        {100, [] { economy().MileStoneOffered({.blockExp = 12, .reward = most}, true); }, most},
        {100, [] { economy().giveCurrency(most); }, most},
        {-50, [] { economy().giveCurrency(20); }, -30},
        {-50, [] { economy().availDailyQuestReward(20, DailyQuestTypes::Merge); }, -30},
    };
    for (const auto& c : cases) {
        profile().stars = c.balance;
        // Both copies get the balance, since some of these methods work from the stored row and
        // others from the one in memory.
        database().SaveUserProfile(profile());
        c.change();
        EXPECT_EQ(stored().stars, c.expected);
    }
}

TEST_F(EconomyTest, PowerUpsAreCountedChargedAndReported) {
    economy().PowerUpUsed(30, PowerUpTypes::DELETE, false);
    // A power-up earned by a video costs 0 and has its own counter, with _RV at the end, but it is
    // still reported as a spend, hence two of them.
    economy().PowerUpUsed(0, PowerUpTypes::OOM_BPU, true);

    EXPECT_EQ(stored().stars, 70);
    EXPECT_EQ(stored().delete_, 1);
    EXPECT_EQ(prefs().getInt("ARROWMISSIL_RV"), 1);
    EXPECT_FALSE(prefs().hasKey("ARROWMISSIL"));
    const auto missile = reports("attribution").back();
    EXPECT_EQ(missile.name, "OOM_BPU");
    EXPECT_EQ(missile.values["dis"], "game end");
    EXPECT_THAT(reportNames("analytics"), Contains("spend_virtual_currency").Times(2));
}

// At block 12 the reward of 20 grows by 12, and the message is rewritten to match. Asking with
// getReward pays nothing, and a type without a row gives no reward. The balance is thus 100 + 32 +
// 8 = 140.
TEST_F(EconomyTest, RewardsGrowWithTheBlockAndAQuestRewardGoesToTheStoredProfile) {
    database().SaveFeaturesConfig(
        {.type = FeaturesTypes::RewardDef, .tag1 = R"([{"type":40,"hints":20,"msg":"+20!"}])"});
    profile().exp = 8;
    EXPECT_EQ(economy().getReward(RewardTypes::VIDEOAD)->hints, 20);
    EXPECT_FALSE(economy().giveReward(RewardTypes::SHARE));
    profile().exp = 12;
    EXPECT_EQ(economy().giveReward(RewardTypes::VIDEOAD)->msg, "+32!");

    // The grant reads the stored row, so what was never stored is not carried along.
    const std::string storedScore = stored().score;
    profile().score = "777";
    economy().availDailyQuestReward(8, DailyQuestTypes::All);
    EXPECT_EQ(stored().stars, 140);
    EXPECT_EQ(stored().score, storedScore);
    EXPECT_EQ(profile().stars, 140);
    EXPECT_THAT(reportNames("attribution"), Contains("DailyQuest"));

    // A row that cannot be read throws before anything is paid, so the balance remains 140.
    database().SaveFeaturesConfig({.type = FeaturesTypes::RewardDef, .tag1 = "{"});
    EXPECT_THROW(economy().giveReward(RewardTypes::VIDEOAD), JsonError);
    EXPECT_EQ(stored().stars, 140);
}

TEST_F(EconomyTest, AMilestoneIsRewardedOnceAndOfferedForDoublingOnce) {
    economy().MileStoneOffered(economy().getMileStoneDef(12).value(), true);
    EXPECT_EQ(stored().stars, 115);
    EXPECT_FALSE(economy().getMileStoneDef(12));

    // Asking also uses the offer up, which is why the second call at 13 is refused. The refusal at
    // 14 does not use it up. The offer for block 12 stands only while the player's best is one
    // above it.
    const auto offered = [] {
        auto row = economy().getSecondLastMAXExpDUDef(12).value();
        return economy().doShowSecondLastMAXExpDUOffer(row);
    };
    profile().exp = 14;
    EXPECT_FALSE(offered());
    profile().exp = 13;
    EXPECT_TRUE(offered());
    EXPECT_FALSE(offered());

    economy().MileStoneOffered(economy().getSecondLastMAXExpDUDef(12).value(), true);
    EXPECT_EQ(stored().du, 1);
    EXPECT_FALSE(economy().getMileStoneDef(13)) << "the doubled block is not celebrated";
}

// The smallest new block is six below the highest, but at least 1: 5 gives 1, 8 gives 2 and 20
// gives 14. Of the 44 tiles, one is the highest, 14 lie in the four values from that minimum, and
// 29 are empty.
TEST_F(EconomyTest, GeneratesAndDeletesTheSavedGame) {
    for (const auto& [highest, winMin] : {std::pair{5, 1}, {8, 2}, {20, 14}}) {
        economy().generateSaveGame(highest);
        const auto game = fromJson<SavedGame>(stored().savedGame);
        const std::span tiles(game.blocksList);
        ASSERT_EQ(tiles.size(), 44u);
        EXPECT_EQ(tiles[0], highest);
        for (const int exp : tiles.subspan(1, 14)) EXPECT_THAT(exp, AllOf(Ge(winMin), Lt(winMin + 4)));
        EXPECT_EQ(std::ranges::count(tiles, 0), 29);
        EXPECT_THAT((std::vector{game.winMin, game.winMax, game.newBlockExp1, game.newBlockExp2}),
                    ElementsAre(winMin, winMin + 4, winMin, winMin + 1));
    }

    // Written only so that its removal can be seen; deleting the game has to clear the locked
    // tiles along with the board.
    prefs().setString("lockTilesList_save", "{}");
    economy().deleteSavedGame();
    EXPECT_EQ(stored().savedGame, "");
    EXPECT_EQ(stored().exp, 1);
    EXPECT_EQ(stored().score, std::string(64, '0'));
    EXPECT_EQ(prefs().getInt("noOfLifes"), 1);
    EXPECT_FALSE(prefs().hasKey("lockTilesList_save"));
}

}  // namespace
}  // namespace solvary
