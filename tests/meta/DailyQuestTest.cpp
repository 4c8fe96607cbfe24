/*
 * Checks the daily quests on two levels. The first two tests call the quest rules directly on a
 * DailyQuest value, without the app. The fixture's tests run the app: progress goes in through the
 * quest manager, is stored as JSON under dailyQuestDataKey and is read back after a restart or by
 * init(). From there claim() takes a reward from its button on the quest screen, through the info
 * dialog, to the balance.
 */
#include "MetaTest.h"
#include "meta/quests/DailyQuestManager.h"

namespace solvary {
namespace {

using quest_rules::questOfType;
using Types = DailyQuestTypes;

TEST(QuestRulesTest, TheBlockQuestAimsAboveTheHighestBlock) {
    // On day 1 a highest block of 8 gives the target 14, but 9 gives 13, and 996 still gets 1000.
    // On day 0 a highest block of 996 disables the block quest, so the all-quest asks for three
    // quests instead of four.
    const struct {
        int dayOfWeek, maxBlock, blockTarget, allTarget;
    } cases[] = {{1, 8, 14, 4}, {1, 9, 13, 4}, {6, 9, 15, 4}, {1, 996, 1000, 4}, {0, 996, 6, 3}};
    for (const auto& each : cases) {
        DailyQuest day = quest_rules::questsFor(each.dayOfWeek, each.maxBlock);
        EXPECT_EQ(questOfType(day, Types::Block).target, each.blockTarget);
        EXPECT_EQ(questOfType(day, Types::Block).status == DailyQuestStatus::Disable, each.allTarget == 3);
        EXPECT_EQ(questOfType(day, Types::All).target, each.allTarget);
    }
}

TEST(QuestRulesTest, ProgressStopsAtTheTargetAndAHeadStartReopensTheBlockQuest) {
    DailyQuest day = quest_rules::questsFor(1, 1);
    // Merges add up but stop at the target: 150 + 300 + 300 would be 750, and the progress reads
    // 400.
    for (const int merged : {150, 300, 300}) quest_rules::report(day, Types::Merge, merged);
    // A block report replaces the one before it, so 9 after 12 leaves 9, neither the sum nor the
    // higher of the two.
    for (const int exp : {12, 9}) quest_rules::report(day, Types::Block, exp);
    EXPECT_EQ(questOfType(day, Types::Merge).progress, 400);
    EXPECT_EQ(questOfType(day, Types::Block).progress, 9);

    quest_rules::report(day, Types::Block, 14);
    EXPECT_EQ(questOfType(day, Types::All).progress, 2);
    // A head start at 20 sets a new target of 24 with no progress, and takes the finished block
    // quest back out of the all-quest's count, from 2 to 1.
    quest_rules::rearmBlockQuest(day, 20);
    EXPECT_EQ(questOfType(day, Types::All).progress, 1);
    EXPECT_EQ(questOfType(day, Types::Block), (DailyQuestData{Types::Block, 24, 100, 0, 0, "Create the block"}));

    // Claims on the screen's own credit, which no report counted.
    for (const int completed : {0, -1}) {
        // Setting the status by hand bypasses report(), so nothing was added to the all-quest.
        // Each rearming still takes one off, from 1 to 0 and then to -1.
        questOfType(day, Types::Block).status = DailyQuestStatus::Collected;
        quest_rules::rearmBlockQuest(day, 20);
        EXPECT_EQ(questOfType(day, Types::All).progress, completed);
    }
}

class DailyQuestTest : public MetaTest {
protected:
    // The type picks the button, as it is the argument after the colon. The last check makes sure
    // that a claimed quest cannot be claimed again.
    void claim(int type, int reward) {
        const int before = diamonds();
        const std::string button = "onClaimClick:" + std::to_string(type);
        tap(button);
        waitForScreen("InfoDialog");
        EXPECT_TRUE(shows("rewarded with " + std::to_string(reward) + " Diamonds."));
        tap("onBtnOk");
        EXPECT_EQ(diamonds(), before + reward);
        EXPECT_FALSE(canTap(button));
    }
};

TEST_F(DailyQuestTest, EachCompletedQuestPaysOnceAndThenTheAllQuestDoes) {
    startWithClearHome();
    Quests::instance().updateDailyQuestData(Types::Merge, 400);
    Quests::instance().updateDailyQuestData(Types::powerups, 2);
    Quests::instance().updateDailyQuestData(Types::Video, 2);
    // The claims below rest on stored progress, since all three reports were made before this
    // restart.
    restart();
    startWithClearHome();
    // The block quest gets no report at all; the screen credits it from the exp in the profile.
    globals().userProfile.exp = 14;
    open("DailyQuestScreen");

    EXPECT_FALSE(canTap("onClaimClick:10"));
    // The all-quest comes last because it needs the others. Together they pay 4 x 100 + 150 = 550.
    for (const int type : {Types::Block, Types::Merge, Types::powerups, Types::Video}) claim(type, 100);
    claim(Types::All, 150);
}

TEST_F(DailyQuestTest, QuestsLastForTheirDay) {
    startWithClearHome();
    Quests::instance().updateDailyQuestData(Types::Merge, 37);
    Quests::instance().saveDailyQuestData();
    const auto stored = [this] { return run("pref dailyQuestDataKey")["value"].get<std::string>(); };
    // Compared as raw text, so the names and the order of the fields in the stored form are fixed
    // as well.
    const std::string merge =
        R"({"type":20,"target":400,"reward":100,"progress":37,"status":0,"title":"Merge 400 blocks"})";
    EXPECT_THAT(stored(), AllOf(testing::StartsWith(R"({"DailyQuestDataList":[)"), testing::HasSubstr(merge)));

    restart(60);
    EXPECT_THAT(stored(), testing::HasSubstr(merge));
    // Two days on, the progress of 37 is gone from storage and a fresh set of quests has taken its
    // place.
    restart(2 * 24 * 60 * 60);
    EXPECT_THAT(stored(), AllOf(Not(testing::HasSubstr(merge)), testing::HasSubstr("Watch a video")));
}

TEST_F(DailyQuestTest, AMadeBlockIsClaimableOnlyWhileTheGameHoldsIt) {
    startWithClearHome();
    // Credited on an earlier visit, then a new game began below the target.
    run(R"(pref dailyQuestDataKey text {"DailyQuestDataList":[{"type":30,"target":14,"reward":100,"progress":14,"status":0}]})");
    Quests::instance().init(1);
    // Both passes show 1/1, because the progress of 14 is stored. The claim goes by the exp of the
    // current game: refused at 13, allowed at 14.
    for (const auto& [exp, isClaimable] : {std::pair{13, false}, {14, true}}) {
        globals().userProfile.exp = exp;
        open("DailyQuestScreen");
        EXPECT_EQ(canTap("onClaimClick:30"), isClaimable) << exp;
        EXPECT_TRUE(shows("1/1"));
        back();
    }
}

TEST_F(DailyQuestTest, ASpoiltRewardTakesNothingAway) {
    startWithClearHome();
    run(R"(pref dailyQuestDataKey text {"DailyQuestDataList":[{"type":20,"target":400,"reward":-50,"progress":400,"status":100}]})");
    Quests::instance().init(1);
    open("DailyQuestScreen");
    // A stored reward of -50 pays 0, so the dialog names 0 diamonds and the balance stays as it
    // was.
    claim(Types::Merge, 0);
}

TEST_F(DailyQuestTest, UnreadableQuestsAreReportedAndDisturbNothing) {
    // One case breaks the quest JSON and the other the stored date, so both ways of failing to
    // load are covered.
    for (const char* spoilt : {"pref dailyQuestDataKey text {broken", "pref dailyQuestDt text yesterday"}) {
        startWithClearHome();
        run(spoilt);
        // A new process, which loads nothing.
        restart();
        // Drops what the start itself reported, so the crash reports counted below come from the
        // three calls that follow.
        forgetReports();
        Quests::instance().updateDailyQuestData(Types::Merge, 3);
        Quests::instance().resetMaxBlock(10);
        solvary::screens().pushScreen(ScreenType::DailyQuestScreen, DailyQuestScreenData{});
        waitForScreen("InfoDialog");
        EXPECT_TRUE(shows("ERROR")) << spoilt;
        EXPECT_THAT(reports("crash"), testing::SizeIs(testing::Ge(3))) << spoilt;
        back();
        back();
    }
}

}  // namespace
}  // namespace solvary
